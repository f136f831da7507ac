#pragma once

#include <boost/describe/enum.hpp>

// The categories by which the game asks for bundled assets. The configuration asset names the bundle of each.
enum class AssetBundleType { None, Config, EnemyCT, EnemyLH, EnemyMC, EnemyTemplate, Other, EnemyAnim, ShieldWorld };
BOOST_DESCRIBE_ENUM(AssetBundleType, None, Config, EnemyCT, EnemyLH, EnemyMC, EnemyTemplate, Other, EnemyAnim,
                    ShieldWorld)

namespace Corvane::Framework {

// The framework leaves the numbers to the application.
enum class AssetBundleType : int {};

}  // namespace Corvane::Framework
