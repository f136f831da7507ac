#pragma once

#include "data/tables/table_registry.h"

using Corvane::Data::IJsonExporter;

// The game's data tables. The first use of Instance reads all that the configuration asset lists, so the row types
// must have been added, and the bundles be within reach, by then.
class JsonToDatas final : public Corvane::Data::TableRegistry {
 public:
  static JsonToDatas& Instance();
  JsonToDatas();

  // Only for a start-up that has failed: no row that was handed out before may be used afterwards.
  void ReadAgain() { *this = JsonToDatas(); }

  static Corvane::Data::RowTypes& Types();
  // The mapper that the tables are read with, for any other JSON of the game.
  static Corvane::Json::Mapper& Mapper() { return Conversions().mapper; }
  template <class T>
  static void RegisterJsonExporter() {
    Conversions().RegisterJsonExporter<T>();
  }

 private:
  static Corvane::Data::JsonConversions& Conversions();

  std::shared_ptr<engine::TextAsset> FromResources(const std::string& path) const override;
  std::shared_ptr<engine::TextAsset> FromBundle(const std::string& name, int category) const override;
};
