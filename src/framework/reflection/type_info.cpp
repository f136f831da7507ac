/*
 * Finds described members by name and uses them on an object. Each Find method makes a predicate
 * and hands it to Search, which tries the view itself and then, if asked, its bases. For each view
 * tried, Collect gathers the matches and binds them to that view's address. The results point into
 * the TypeInfo tables and at the object, so they are valid only as long as both exist.
 */
#include "framework/reflection/type_info.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Corvane::ReflectionTools {
namespace {

// A base part may lie at an offset within the object, so each base gets its own address. Null
// stays null, which keeps the bases of a static view static.
std::vector<ObjectView> BasesOf(const ObjectView& view) {
  std::vector<ObjectView> bases;
  for (const TypeInfo::Base& base : view.type->bases) bases.push_back({base.type, base.upcast(view.address)});
  return bases;
}

// The matching members of the type or, when it declares none, those that it inherits.
template <class Bound, class Info, class Matches>
std::vector<Bound> Collect(const ObjectView& view, std::vector<Info> TypeInfo::*members, const Matches& matches,
                           bool inherited = false) {
  std::vector<Bound> found;
  for (const Info& member : view.type->*members) {
    if (inherited && (member.isPrivate || member.isStatic)) continue;
    // A view without an address takes only statics, and one with an address only instance members.
    // Together with the test above, a static view therefore inherits nothing.
    if (member.isStatic == !view.address && matches(member)) found.push_back({&member, view.address});
  }
  for (const ObjectView& base : BasesOf(view)) {
    // The first base with a match ends the climb, and a match in the type itself hides the bases.
    // If a type declares Add(int) and its base Add(double), the bare name finds only Add(int),
    // while asking for a double parameter still reaches the base.
    if (found.empty()) found = Collect<Bound>(base, members, matches, true);
  }
  return found;
}

template <class Lookup>
std::invoke_result_t<Lookup, ObjectView> Search(const ObjectView& view, bool findParent, const Lookup& lookup) {
  if (!view.type) return std::nullopt;
  auto found = lookup(view);
  for (const ObjectView& base : BasesOf(view)) {
    // Each base is searched as a starting point of its own, not as inherited, which is what opens
    // its private and static members. The order is depth first: the first base and its ancestors
    // come before the second base.
    if (!found && findParent) found = Search(base, true, lookup);
  }
  return found;
}

template <class Bound>
std::optional<Bound> First(const std::vector<Bound>& found) {
  return found.empty() ? std::nullopt : std::optional(found.front());
}

}  // namespace

// A differing number of arguments fails too. The invoke functions dereference their unboxed
// arguments without a test, so this must hold before one is called.
bool MethodInfo::Accepts(std::span<const std::any> arguments) const {
  return std::ranges::equal(parameterTypes, arguments, [](std::type_index type, const std::any& argument) {
    return type == typeid(std::any) || type == argument.type();
  });
}

void BoundField::Set(const std::any& value) const {
  if (!info->set(object, value)) throw ReflectionError(fmt::format("the field {} cannot take this value", info->name));
}

std::any BoundMethod::Invoke(std::vector<std::any> arguments) const {
  if (!info->Accepts(arguments)) throw ReflectionError(fmt::format("{} cannot take these arguments", info->name));
  // The callee works on this call's own list: it may move values out of it, and what it writes
  // through a reference parameter ends up there.
  return info->invoke(object, arguments);
}

std::optional<BoundField> ObjectView::FindField(std::string_view name, bool findParent) const {
  const auto matches = [&](const FieldInfo& field) { return field.name == name; };
  return Search(*this, findParent,
                [&](const ObjectView& view) { return First(Collect<BoundField>(view, &TypeInfo::fields, matches)); });
}

std::optional<PropertyInfo> ObjectView::FindProperty(std::string_view name, bool findParent) const {
  const auto isGetter = [&](const MethodInfo& method) {
    return (method.name == name || method.name == fmt::format("Get{}", name)) && method.parameterTypes.empty() &&
           method.returnType != typeid(void);
  };
  const auto isSetter = [&](const MethodInfo& method) {
    return method.name == fmt::format("Set{}", name) && method.parameterTypes.size() == 1;
  };
  return Search(*this, findParent, [&](const ObjectView& view) {
    // The two halves are collected separately, so a setter declared here pairs with a getter
    // inherited from a base. Either half alone ends the search. When several methods fit one half,
    // the first described is taken.
    const PropertyInfo property{First(Collect<BoundMethod>(view, &TypeInfo::methods, isGetter)),
                                First(Collect<BoundMethod>(view, &TypeInfo::methods, isSetter))};
    return property.getter || property.setter ? std::optional(property) : std::nullopt;
  });
}

std::optional<BoundMethod> ObjectView::FindMethod(std::string_view name, const ParameterTypes& paramTypes,
                                                  bool findParent) const {
  const auto matches = [&](const MethodInfo& method) {
    return method.name == name && (!paramTypes || method.parameterTypes == *paramTypes);
  };
  return Search(*this, findParent, [&](const ObjectView& view) -> std::optional<BoundMethod> {
    const auto overloads = Collect<BoundMethod>(view, &TypeInfo::methods, matches);
    // An ambiguous name yields none, so with findParent the search still goes on to the bases
    // after the error is logged.
    if (paramTypes || overloads.size() <= 1) return First(overloads);
    engine::LogError("{} has several methods named {}", view.type->fullName, name);
    return std::nullopt;
  });
}

}  // namespace Corvane::ReflectionTools
