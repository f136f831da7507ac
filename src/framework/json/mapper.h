#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "framework/json/value.h"
#include "framework/json/writer.h"

namespace Corvane::Json {

// The JSON form that a type has by itself: static Read(value, target, mapper) and Write(source, writer, mapper).
// json.h has those of the standard types and of described records; a type with a form of its own adds one.
template <class T>
struct Form;

// Maps between JSON and objects. A fresh mapper uses each type's Form; an importer or exporter registered for a type
// takes its place, at any depth, for this mapper only. Include json.h to use it.
class Mapper {
 public:
  template <class T>
  void RegisterImporter(std::function<T(const Value&)> importer) {
    importers_[typeid(T)] = [importer](const Value& value, void* to) { *static_cast<T*>(to) = importer(value); };
  }

  template <class T>
  void RegisterExporter(std::function<void(const T&, Writer&)> exporter) {
    exporters_[typeid(T)] = [exporter](const void* from, Writer& writer) {
      exporter(*static_cast<const T*>(from), writer);
    };
  }

  // Fills `target`. Raises Error, and may then have filled part of it.
  template <class T>
  void Read(const Value& value, T& target) const {
    if (TryImport(typeid(T), value, &target)) return;
    if constexpr (requires { Form<T>::Read(value, target, *this); }) {
      Form<T>::Read(value, target, *this);
    } else {
      ThrowNoForm(typeid(T));
    }
  }

  template <class T>
  void Write(const T& source, Writer& writer) const {
    if (TryExport(typeid(T), &source, writer)) return;
    if constexpr (requires { Form<T>::Write(source, writer, *this); }) {
      Form<T>::Write(source, writer, *this);
    } else {
      ThrowNoForm(typeid(T));
    }
  }

 private:
  bool TryImport(std::type_index type, const Value& value, void* target) const;
  bool TryExport(std::type_index type, const void* source, Writer& writer) const;
  [[noreturn]] static void ThrowNoForm(std::type_index type);

  std::unordered_map<std::type_index, std::function<void(const Value&, void*)>> importers_;
  std::unordered_map<std::type_index, std::function<void(const void*, Writer&)>> exporters_;
};

}  // namespace Corvane::Json
