#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Corvane::Json {
class Mapper;
class Value;
}  // namespace Corvane::Json

namespace Corvane::Framework {

// Marks a text or list-of-text field of a row type as one that follows the language:
//   static constexpr FieldCheckMoreLanguageAttribute MoreLanguage[] = {{"Name"}, {"Lines"}};
struct FieldCheckMoreLanguageAttribute {
  std::string_view field;
};

}  // namespace Corvane::Framework

namespace Corvane::Data {

// The rows of one table, whatever their type.
class RowList {
 public:
  virtual ~RowList() = default;
  virtual std::size_t Size() const = 0;
  virtual void* At(std::size_t index) = 0;
  virtual void Remove(const std::vector<bool>& marked) = 0;
};

template <class Row>
class RowsOf final : public RowList {
 public:
  std::size_t Size() const override { return rows.size(); }
  void* At(std::size_t index) override { return &rows.at(index); }
  void Remove(const std::vector<bool>& marked) override {
    std::erase_if(rows, [&](const Row& row) { return marked[&row - rows.data()]; });
  }

  std::vector<Row> rows;
};

// One column, reached by name.
struct RowField {
  std::string_view name;
  std::optional<std::string> (*text)(const void* row) = nullptr;
  void (*setText)(void* row, const std::optional<std::string>& text) = nullptr;  // Only for a text.
  std::vector<std::string>* (*texts)(void* row) = nullptr;                       // Only for a list of texts.
  bool followsLanguage = false;
};

// What the table registry knows of a row type. describe_row.h derives it from the type's description.
struct RowType {
  const RowField* Field(std::string_view fieldName) const;  // Null when there is none.

  std::string name;  // Without its namespace.
  std::vector<RowField> fields;
  // A row type retires its table with `using ObsoleteError = ItsOwnName;`. Types derived from it are not affected.
  bool obsolete = false;
  std::unique_ptr<RowList> (*read)(const Json::Value& table, const Json::Mapper& mapper) = nullptr;
};

std::string ShortNameOf(const std::type_info& type);

template <class Row>
const std::string& RowName() {
  static const std::string name = ShortNameOf(typeid(Row));
  return name;
}

template <class Row>
RowType DescribeRow();

// The row types that a configuration may name.
class RowTypes {
 public:
  // These two need describe_row.h.
  template <class... Rows>
  RowTypes& Add() {
    (AddAs<Rows>(RowName<Rows>()), ...);
    return *this;
  }
  template <class Row>
  RowTypes& AddAs(const std::string& name) {
    if (!types_.contains(name)) types_.emplace(name, DescribeRow<Row>());
    return *this;
  }

  const RowType* Find(const std::string& name) const;

 private:
  std::map<std::string, RowType> types_;
};

}  // namespace Corvane::Data
