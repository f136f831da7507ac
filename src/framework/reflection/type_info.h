#pragma once

#include <any>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// What is known of a described type while the game runs. type_of.h makes it from the type's description.
namespace Corvane::ReflectionTools {

// A member refused a value or its arguments.
class ReflectionError : public std::invalid_argument {
 public:
  using invalid_argument::invalid_argument;
};

struct MemberInfo {
  std::string_view name;
  bool isStatic = false;
  bool isPrivate = false;
};

struct FieldInfo : MemberInfo {
  std::any (*get)(void* object);
  bool (*set)(void* object, const std::any& value);  // False for a value of another type, or a constant field.
};

struct MethodInfo : MemberInfo {
  // A parameter of the type std::any takes every argument; any other only one of its very type.
  bool Accepts(std::span<const std::any> arguments) const;

  std::type_index returnType;
  std::vector<std::type_index> parameterTypes;  // Without references and const.
  std::any (*invoke)(void* object, std::span<std::any> arguments);
};

struct TypeInfo {
  struct Base {
    const TypeInfo* type;
    void* (*upcast)(void* object);
  };

  std::string fullName;
  std::vector<Base> bases;
  std::vector<FieldInfo> fields;  // Like the methods, only those that the type itself declares.
  std::vector<MethodInfo> methods;
};

// A member together with the object, or the base part of it, that it is to be used on.
struct BoundField {
  std::any Get() const { return info->get(object); }
  void Set(const std::any& value) const;

  const FieldInfo* info;
  void* object;
};

struct BoundMethod {
  std::any Invoke(std::vector<std::any> arguments = {}) const;

  const MethodInfo* info;
  void* object;
};

// The property "Foo" is the method Foo() or GetFoo(), the method SetFoo(value), or both.
struct PropertyInfo {
  std::optional<BoundMethod> getter;
  std::optional<BoundMethod> setter;
};

using ParameterTypes = std::optional<std::vector<std::type_index>>;

// An object seen through its type or, without an address, the type's statics. It owns nothing.
//
// A lookup finds the members that the type declares, private ones too, and the instance members that it inherits.
// With `findParent` a miss is tried again on each base in turn, which also reaches their private and static members.
struct ObjectView {
  std::optional<BoundField> FindField(std::string_view name, bool findParent) const;
  std::optional<PropertyInfo> FindProperty(std::string_view name, bool findParent) const;
  // Without parameter types, a name that several overloads share is logged as an error and counts as a miss.
  std::optional<BoundMethod> FindMethod(std::string_view name, const ParameterTypes& paramTypes, bool findParent) const;

  const TypeInfo* type = nullptr;
  void* address = nullptr;
};

// Lets an object show its real type to those who hold it by a base: `ObjectView Reflect() override { return
// ViewOf(*this); }`.
class IReflected {
 public:
  virtual ~IReflected() = default;
  virtual ObjectView Reflect() = 0;
};

}  // namespace Corvane::ReflectionTools
