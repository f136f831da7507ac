#pragma once

#include "framework/scene/host.h"

namespace Corvane::Baidu {

// Runs the lookups that answer by callback. It goes with the scene, and a lookup that it takes along never answers.
class BaiduManager : public engine::Component {
 public:
  static BaiduManager& Instance() { return Host<BaiduManager>("BaiduManager"); }
};

}  // namespace Corvane::Baidu
