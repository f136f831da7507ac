#pragma once

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/tables/field_text.h"
#include "data/tables/row_type.h"
#include "framework/json/json.h"

// Needed only where row types are added to a RowTypes.
namespace Corvane::Data {

template <class Row, class Member>
RowField DescribeField() {
  using Type = std::remove_cvref_t<decltype(std::declval<Row>().*Member::pointer)>;
  RowField field{Member::name, [](const void* row) { return TextOf(static_cast<const Row*>(row)->*Member::pointer); }};
  if constexpr (std::same_as<Type, std::string>) {
    field.setText = [](void* row, const auto& text) { static_cast<Row*>(row)->*Member::pointer = text.value_or(""); };
  } else if constexpr (std::same_as<Type, std::optional<std::string>>) {
    field.setText = [](void* row, const auto& text) { static_cast<Row*>(row)->*Member::pointer = text; };
  } else if constexpr (std::same_as<Type, std::vector<std::string>>) {
    field.texts = [](void* row) { return &(static_cast<Row*>(row)->*Member::pointer); };
  }
  if constexpr (requires { Row::MoreLanguage; }) {
    field.followsLanguage =
        std::ranges::count(Row::MoreLanguage, field.name, &Framework::FieldCheckMoreLanguageAttribute::field) > 0;
  }
  return field;
}

template <class Row>
RowType DescribeRow() {
  using namespace boost::describe;
  RowType type{.name = RowName<Row>()};
  boost::mp11::mp_for_each<describe_members<Row, mod_public | mod_inherited>>(
      [&](auto member) { type.fields.push_back(DescribeField<Row, decltype(member)>()); });
  if constexpr (requires { typename Row::ObsoleteError; })
    type.obsolete = std::same_as<typename Row::ObsoleteError, Row>;
  type.read = [](const Json::Value& table, const Json::Mapper& mapper) -> std::unique_ptr<RowList> {
    auto list = std::make_unique<RowsOf<Row>>();
    mapper.Read(table, list->rows);
    return list;
  };
  return type;
}

}  // namespace Corvane::Data
