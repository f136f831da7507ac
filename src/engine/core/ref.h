#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

namespace engine {

class Object;

// Raised on reaching through a Ref whose target is absent or gone.
class AbsentObject : public std::logic_error {
 public:
  AbsentObject() : std::logic_error("the object is absent or has been destroyed") {}
};

namespace detail {

// What an object and the handles to it share. It lives until the last of them lets go.
struct Anchor {
  Object* object = nullptr;
  // Set only while a template is copied: the anchor of this object's copy. A handle copied in that time follows it,
  // which re-points every reference inside the template without any code in the components.
  Anchor* copy = nullptr;
  std::uint32_t holders = 0;

  static Anchor* Hold(Anchor* anchor) {
    if (anchor) ++anchor->holders;
    return anchor;
  }
  static Anchor* HoldCopy(Anchor* anchor) { return Hold(anchor && anchor->copy ? anchor->copy : anchor); }
  static void Release(Anchor* anchor);
};

[[noreturn]] void ThrowAbsentObject();

}  // namespace detail

// Anything that a Ref can point at. Nodes and components are objects; a plain class derives from it to own
// subscriptions or to be held safely from a callback. Main thread only.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False from the moment of destruction, although the memory of a scene object lasts until its frame ends.
  bool IsAlive() const { return anchor_->object != nullptr; }

 protected:
  // Makes every handle to this object read as gone.
  void Expire() { anchor_->object = nullptr; }

 private:
  template <class T>
  friend class Ref;
  friend class TemplateCopy;

  detail::Anchor* anchor_;
};

// A handle that owns nothing and knows when its target is gone. It tests false then, and `->` raises AbsentObject.
// Store a Ref; pass a plain reference or pointer, which holds until the end of the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : anchor_(target ? detail::Anchor::Hold(static_cast<const Object*>(target)->anchor_) : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : anchor_(detail::Anchor::HoldCopy(other.anchor_)) {}
  Ref(Ref&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
      : anchor_(detail::Anchor::HoldCopy(other.anchor_)) {}
  ~Ref() { detail::Anchor::Release(anchor_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }

  explicit operator bool() const { return anchor_ && anchor_->object; }
  T* Get() const { return anchor_ ? static_cast<T*>(anchor_->object) : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) detail::ThrowAbsentObject();
    return Get();
  }

  // Handles compare by identity, which outlasts the target, so they can be keys.
  const void* Identity() const { return anchor_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.anchor_ == b.anchor_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class U>
  friend class Ref;

  detail::Anchor* anchor_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return hash<const void*>()(ref.Identity()); }
};
