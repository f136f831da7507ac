#include "engine/core/ref.h"

namespace engine {

void detail::Anchor::Release(Anchor* anchor) {
  if (anchor && --anchor->holders == 0) delete anchor;
}

void detail::ThrowAbsentObject() { throw AbsentObject(); }

Object::Object() : anchor_(detail::Anchor::Hold(new detail::Anchor{.object = this})) {}

Object::Object(const Object& other)
    : anchor_(detail::Anchor::Hold(other.anchor_->copy ? other.anchor_->copy : new detail::Anchor)) {
  anchor_->object = this;
}

Object::~Object() {
  Expire();
  detail::Anchor::Release(anchor_);
}

}  // namespace engine
