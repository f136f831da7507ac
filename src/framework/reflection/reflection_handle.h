#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "framework/reflection/type_of.h"

// Typed access by name to the fields, properties and methods of described types, private ones included. A VALUE of
// std::any takes whatever the member holds.
namespace Corvane::ReflectionTools {

template <class T, class VALUE>
class RefFieldInfoHandle;
template <class T, class VALUE>
class RefPropertyInfoHandle;
template <class T>
class RefMethodInfoHandle;

// What a lookup answers: a handle, or none.
template <class T, class VALUE>
using IRefField = std::optional<RefFieldInfoHandle<T, VALUE>>;
template <class T, class VALUE>
using IRefProperty = std::optional<RefPropertyInfoHandle<T, VALUE>>;
template <class T>
using IRefMethod = std::optional<RefMethodInfoHandle<T>>;

// One object, or the statics of one type. ObjectView says what a lookup finds.
template <class T>
class RefHandle {
 public:
  // The statics of T.
  RefHandle() : view_{.type = &TypeOf<T>()} {}

  explicit RefHandle(std::shared_ptr<T> target) : target_(std::move(target)) {
    if (!target_) throw engine::AbsentObject();
    view_ = RuntimeViewOf(*target_);
    if constexpr (std::is_polymorphic_v<T>) watched_ = dynamic_cast<engine::Object*>(target_.get());
  }

  bool IsStatic() const { return !target_; }
  const TypeInfo* TargetType() const { return view_.type; }
  // Raises when the target was an engine object and is gone.
  T* Target() const {
    ExpectAlive();
    return target_.get();
  }
  void ExpectAlive() const {
    if (watched_.Identity() && !watched_) throw engine::AbsentObject();
  }

  template <class VALUE = std::any>
  IRefField<T, VALUE> GetFieldInfoHandle(std::string_view fieldInfoName, bool findParent = false) const {
    return Wrap<RefFieldInfoHandle<T, VALUE>>(View().FindField(fieldInfoName, findParent));
  }

  template <class VALUE = std::any>
  IRefProperty<T, VALUE> GetPropertyInfoHandle(std::string_view propertyInfoName, bool findParent = false) const {
    return Wrap<RefPropertyInfoHandle<T, VALUE>>(View().FindProperty(propertyInfoName, findParent));
  }

  IRefMethod<T> GetMethodInfoHandle(std::string_view methodInfoName, const ParameterTypes& paramTypes = std::nullopt,
                                    bool findParent = false) const {
    return Wrap<RefMethodInfoHandle<T>>(View().FindMethod(methodInfoName, paramTypes, findParent));
  }

 private:
  const ObjectView& View() const {
    ExpectAlive();
    return view_;
  }

  template <class Handle, class Found>
  std::optional<Handle> Wrap(const std::optional<Found>& found) const {
    return found ? std::optional(Handle(*this, *found)) : std::nullopt;
  }

  std::shared_ptr<T> target_;
  engine::Ref<engine::Object> watched_;
  ObjectView view_;
};

namespace detail {

template <class T, class Found>
class MemberHandle {
 public:
  MemberHandle(ReflectionTools::RefHandle<T> owner, Found member) : owner_(std::move(owner)), member_(member) {}

  const ReflectionTools::RefHandle<T>& RefHandle() const { return owner_; }

 protected:
  const Found& Member() const {
    owner_.ExpectAlive();
    return member_;
  }

 private:
  ReflectionTools::RefHandle<T> owner_;
  Found member_;
};

template <class VALUE>
VALUE ValueOrDefault(const std::any& boxed) {
  const VALUE* value = Unbox<VALUE>(boxed);
  return value ? *value : VALUE{};
}

}  // namespace detail

// Reading a field of another type than VALUE gives VALUE's default; writing one raises ReflectionError.
template <class T, class VALUE>
class RefFieldInfoHandle : public detail::MemberHandle<T, BoundField> {
 public:
  using detail::MemberHandle<T, BoundField>::MemberHandle;

  const ReflectionTools::FieldInfo& FieldInfo() const { return *this->Member().info; }
  VALUE GetValue() const { return detail::ValueOrDefault<VALUE>(this->Member().Get()); }

  const RefFieldInfoHandle* GetValue(VALUE& data) const {
    data = GetValue();
    return this;
  }

  const RefFieldInfoHandle* SetValue(const VALUE& value) const {
    this->Member().Set(value);
    return this;
  }
};

// The chaining calls answer null when the property lacks the getter or setter that they need.
template <class T, class VALUE>
class RefPropertyInfoHandle : public detail::MemberHandle<T, PropertyInfo> {
 public:
  using detail::MemberHandle<T, ReflectionTools::PropertyInfo>::MemberHandle;

  const ReflectionTools::PropertyInfo& PropertyInfo() const { return this->Member(); }

  VALUE GetValue() const {
    return PropertyInfo().getter ? detail::ValueOrDefault<VALUE>(PropertyInfo().getter->Invoke()) : VALUE{};
  }

  const RefPropertyInfoHandle* GetValue(VALUE& data) const {
    data = GetValue();
    return PropertyInfo().getter ? this : nullptr;
  }

  const RefPropertyInfoHandle* SetValue(const VALUE& value) const {
    if (!PropertyInfo().setter) return nullptr;
    PropertyInfo().setter->Invoke(std::vector<std::any>(1, std::any(value)));
    return this;
  }
};

// Arguments that the method does not accept raise ReflectionError.
template <class T>
class RefMethodInfoHandle : public detail::MemberHandle<T, BoundMethod> {
 public:
  using detail::MemberHandle<T, BoundMethod>::MemberHandle;

  const ReflectionTools::MethodInfo& MethodInfo() const { return *this->Member().info; }
  std::any Invoke(std::vector<std::any> paramObjs = {}) const { return this->Member().Invoke(std::move(paramObjs)); }

  const RefMethodInfoHandle* Invoke(std::any& data, std::vector<std::any> paramObjs) const {
    data = Invoke(std::move(paramObjs));
    return this;
  }
};

namespace ReflectionHandle {

// The handle, and those made from it, keep the target alive. Raises for null.
template <class T>
RefHandle<T> GetRefHandle(std::shared_ptr<T> target) {
  return RefHandle<T>(std::move(target));
}

// For a target that someone else owns. Unless it is an engine object, it must outlive the handles.
template <class T>
RefHandle<T> GetRefHandle(T* target) {
  return RefHandle<T>(std::shared_ptr<T>(std::shared_ptr<void>(), target));
}

template <class T>
RefHandle<T> GetStaticRefHandle() {
  return {};
}

// None for null.
inline std::optional<RefHandle<IReflected>> GetRefHandleObj(IReflected* target) {
  return target ? std::optional(GetRefHandle(target)) : std::nullopt;
}

}  // namespace ReflectionHandle
}  // namespace Corvane::ReflectionTools
