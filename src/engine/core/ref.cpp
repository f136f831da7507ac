/*
 * Counts the holders of each anchor, the object itself among them, so an anchor outlives its
 * object while handles remain.
 */
#include "engine/core/ref.h"

#include "engine/core/census.h"

namespace engine {
namespace {

thread_local std::size_t liveObjects = 0;

}  // namespace

std::size_t LiveObjectCount() { return liveObjects; }

void detail::Anchor::Release(Anchor* anchor) {
  if (anchor && --anchor->holders == 0) delete anchor;
}

void detail::ThrowAbsentObject() { throw AbsentObject(); }

Object::Object() : anchor_(detail::Anchor::Hold(new detail::Anchor{.object = this})) { ++liveObjects; }

// Outside a template copy the new object gets its own anchor, so handles to `other` stay with
// `other`.
Object::Object(const Object& other)
    : anchor_(detail::Anchor::Hold(other.anchor_->copy ? other.anchor_->copy : new detail::Anchor)) {
  anchor_->object = this;
  ++liveObjects;
}

Object::~Object() {
  --liveObjects;
  Expire();
  detail::Anchor::Release(anchor_);
}

}  // namespace engine
