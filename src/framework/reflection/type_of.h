/*
 * Turns a Boost.Describe description into the TypeInfo table that lookups read. TypeOf builds the
 * table on first use; Describe fills it with the public bases and then the members, each wrapped
 * by Member in plain functions that take the object as a void*. Those functions cast the pointer
 * straight back to T*, so an address may only be used with the TypeInfo of the very type it was
 * taken from. ViewOf and the upcast functions keep the two paired. Values travel through std::any
 * by way of Box and Unbox.
 */
#pragma once

#include <boost/callable_traits/args.hpp>
#include <boost/callable_traits/return_type.hpp>
#include <boost/core/demangle.hpp>
#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/reflection/type_info.h"

namespace Corvane::ReflectionTools {

// The members that BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT lists for T; none when T is not described. An overload
// is listed with its signature: `(int(int) const) Add`. Values that cannot be copied read as empty.
template <class T>
const TypeInfo& TypeOf();

// `object` as a T.
template <class T>
ObjectView ViewOf(T& object) {
  return {&TypeOf<T>(), &object};
}

// `object` as what it really is, when it tells; otherwise as a T.
template <class T>
ObjectView RuntimeViewOf(T& object) {
  // dynamic_cast needs a polymorphic source, so for a plain struct this branch must not be
  // compiled at all.
  if constexpr (std::is_polymorphic_v<T>) {
    if (auto* reflected = dynamic_cast<IReflected*>(&object)) return reflected->Reflect();
  }
  return ViewOf(object);
}

namespace detail {

namespace describe = boost::describe;

// Copies what a reference refers to, so changing the box leaves the field untouched. A std::any
// goes through as it is, not wrapped in a second one.
template <class Value>
std::any Box(Value&& value) {
  if constexpr (std::is_copy_constructible_v<std::decay_t<Value>>) {
    return std::forward<Value>(value);
  } else {
    return {};
  }
}

// Null unless the box holds exactly Value; an int is not found as a double. Asking for std::any
// gives the box itself, whatever is in it.
template <class Value, class Any>
auto* Unbox(Any& boxed) {
  if constexpr (std::same_as<Value, std::any>) {
    return &boxed;
  } else {
    return std::any_cast<Value>(&boxed);
  }
}

// One described member of T, static or not.
template <class T, class Described>
struct Member {
  static constexpr bool IsStatic = (Described::modifiers & describe::mod_static) != 0;
  using Pointer = std::remove_const_t<decltype(Described::pointer)>;

  static MemberInfo Info() { return {Described::name, IsStatic, (Described::modifiers & describe::mod_private) != 0}; }

  // Returns a reference, so that Set writes to the member itself. A static member has an ordinary
  // pointer and ignores the object, which may then be null; an instance member has a pointer to
  // member and needs it.
  static auto& Field([[maybe_unused]] void* object) {
    if constexpr (IsStatic) {
      return *Described::pointer;
    } else {
      return static_cast<T*>(object)->*Described::pointer;
    }
  }

  static bool Set([[maybe_unused]] void* object, [[maybe_unused]] const std::any& value) {
    using Value = std::remove_reference_t<decltype(Field(object))>;
    // A const field is not copy-assignable, so the assignment is never compiled for it and the
    // call answers false, which BoundField::Set turns into a ReflectionError.
    if constexpr (std::is_copy_assignable_v<Value>) {
      if (const Value* fitting = Unbox<Value>(value)) {
        Field(object) = *fitting;
        return true;
      }
    }
    return false;
  }

  template <class... Parameters>
  static decltype(auto) Call([[maybe_unused]] void* object, Parameters&&... arguments) {
    if constexpr (IsStatic) {
      return Described::pointer(std::forward<Parameters>(arguments)...);
    } else {
      return std::invoke(Described::pointer, static_cast<T*>(object), std::forward<Parameters>(arguments)...);
    }
  }

  // The tuple pointer is there only to deduce the parameter types and is never read. Index pairs
  // each parameter with its place in the arguments.
  template <class... Parameters, std::size_t... Index>
  static MethodInfo Method(std::tuple<Parameters...>*, std::index_sequence<Index...>) {
    using Result = boost::callable_traits::return_type_t<Pointer>;
    const auto invoke = [](void* object, [[maybe_unused]] std::span<std::any> arguments) -> std::any {
      const auto call = [&]() -> Result {
        // For a parameter int& the cast gives a reference into the box; for a std::string taken by
        // value it gives an rvalue, so the text is moved out of the box. MethodInfo::Accepts must
        // have passed, or Unbox may return null here.
        return Call(object, static_cast<Parameters&&>(*Unbox<std::decay_t<Parameters>>(arguments[Index]))...);
      };
      if constexpr (std::is_void_v<Result>) {
        call();
        return {};
      } else {
        return Box(call());
      }
    };
    // typeid drops references and outer const, so a `const std::string&` is listed as std::string
    // and matches an argument boxed as one.
    return {Info(), typeid(Result), {std::type_index(typeid(Parameters))...}, invoke};
  }

  static void AddTo(TypeInfo& type) {
    if constexpr ((Described::modifiers & describe::mod_function) != 0) {
      // The arguments of a member function begin with the object.
      using Parameters = boost::mp11::mp_drop_c<boost::callable_traits::args_t<Pointer>, IsStatic ? 0 : 1>;
      type.methods.push_back(
          Method(static_cast<Parameters*>(nullptr), std::make_index_sequence<std::tuple_size_v<Parameters>>()));
    } else {
      type.fields.push_back({Info(), [](void* object) { return Box(Field(object)); }, Set});
    }
  }
};

template <class T>
TypeInfo Describe() {
  TypeInfo type{.fullName = boost::core::demangle(typeid(T).name())};
  if constexpr (describe::has_describe_members<T>::value) {
    // Only public bases are listed, since the cast in upcast would not compile for an inaccessible
    // one.
    boost::mp11::mp_for_each<describe::describe_bases<T, describe::mod_public>>([&]<class Described>(Described) {
      using Base = typename Described::type;
      // The step through T* lets the compiler apply the offset of the base part; a void* cast
      // directly to Base* would keep the address of the whole object.
      const auto upcast = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
      type.bases.push_back({&TypeOf<Base>(), upcast});
    });
    // Inherited members are not requested. Collect reaches them through the bases, where the
    // address fits the type that declares them.
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access | describe::mod_any_member>>(
        [&]<class Described>(Described) { Member<T, Described>::AddTo(type); });
  }
  return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  // Built once, on the first call, and never changed or moved afterwards, so the pointers to its
  // fields and methods that bound members hold stay valid.
  static const TypeInfo type = detail::Describe<T>();
  return type;
}

}  // namespace Corvane::ReflectionTools
