#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application/application.h"

// Corvane::Data holds the bodies that the game's and the framework's generation of this folder share. Here: the
// sections of the configuration asset. What is marked "authoring" is kept for the tools and not read by the game.
namespace Corvane::Data {

inline constexpr std::string_view ConfigResource = "CorvaneConfigData";

// The bundle file of one category.
struct AssetBundleConfig_TypeSet {
  std::string Key;  // The category's name.
  std::string Dir;  // Authoring.
  std::string ABName;
  std::string ABExtension;

  BOOST_DESCRIBE_CLASS(AssetBundleConfig_TypeSet, (), (Key, Dir, ABName, ABExtension), (), ())
};

struct AssetBundleConfig {
  std::string ExportDir;               // Authoring.
  std::string ExportChildDir_PC;       // Authoring.
  std::string ExportChildDir_Andriod;  // The folder of the bundles, on every platform.
  std::string ExportChildDir_IOS;      // Authoring.
  std::string ResRootDir;              // Authoring.
  std::vector<AssetBundleConfig_TypeSet> ABTypeSets;

  BOOST_DESCRIBE_CLASS(AssetBundleConfig, (),
                       (ExportDir, ExportChildDir_PC, ExportChildDir_Andriod, ExportChildDir_IOS, ResRootDir,
                        ABTypeSets),
                       (), ())
};

struct JsonConfig_SpecialType {
  std::string ParamName;
  std::string ParamType;

  BOOST_DESCRIBE_CLASS(JsonConfig_SpecialType, (), (ParamName, ParamType), (), ())
};

// One data table.
template <class Category, class SpecialType>
struct JsonConfig {
  std::string ScriptName;  // The row type.
  Category AssetBundleType{};
  std::string JsonName;                   // The asset.
  std::string Key;                        // The key field; empty for a table without one.
  std::vector<SpecialType> SpecialTypes;  // Authoring.
  bool IsObsoleteError = false;           // Authoring.

  BOOST_DESCRIBE_CLASS(JsonConfig, (), (ScriptName, AssetBundleType, JsonName, Key, SpecialTypes, IsObsoleteError), (),
                       ())
};

// One column of the language table.
struct MultilingualismConfig_Relation {
  std::string ParamName;
  engine::SystemLanguage SystemLanguage{};

  BOOST_DESCRIBE_CLASS(MultilingualismConfig_Relation, (), (ParamName, SystemLanguage), (), ())
};

template <class Relation>
struct MultilingualismConfig {
  std::span<const Relation> Columns() const {
    return MultilingualismConfig_Relations ? *MultilingualismConfig_Relations : std::span<const Relation>();
  }

  std::string ScriptName;
  std::string Key;
  bool Auto = false;  // Follow the system's language.
  engine::SystemLanguage DefaultLanguage{};
  std::optional<std::vector<Relation>> MultilingualismConfig_Relations;

  BOOST_DESCRIBE_CLASS(MultilingualismConfig, (),
                       (ScriptName, Key, Auto, DefaultLanguage, MultilingualismConfig_Relations), (), ())
};

// Authoring.
struct GameSkinConfig {
  bool IsDefault = false;
  std::string Name;

  BOOST_DESCRIBE_CLASS(GameSkinConfig, (), (IsDefault, Name), (), ())
};

// The fields of the asset, over each generation's own sections.
template <class Bundles, class Table, class Languages, class Badge>
struct ConfigFields {
  Bundles ABConfig;
  std::string JsonScriptDir;       // Authoring.
  std::vector<Table> JsonConfigs;  // In load order.
  bool JsonUseResource = false;    // Tables come from JsonResourceDir of the built-in resources, not from bundles.
  std::string JsonResourceDir;
  std::optional<Languages> MultiLanguageConfig;
  std::vector<Badge> RedPointerConfigs;
  std::vector<GameSkinConfig> GameSkinConfigs;

  BOOST_DESCRIBE_CLASS(ConfigFields, (),
                       (ABConfig, JsonScriptDir, JsonConfigs, JsonUseResource, JsonResourceDir, MultiLanguageConfig,
                        RedPointerConfigs, GameSkinConfigs),
                       (), ())
};

}  // namespace Corvane::Data
