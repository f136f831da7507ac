#pragma once

#include "levels/client/level_client.h"
#include "levels/filter/word_filter.h"
#include "sim/level_port.h"

// The user-made levels as the app plugs them into the controller.
class UserLevelPort : public LevelPort {
 public:
  void LoadShieldWorldAsset() override { WordFilter::Instance().LoadShieldWorldAsset(); }
  void LoadServer() override { LevelClient::Instance().LoadServer(); }
  void UnlockCustomEventPurview() override { LevelClient::Instance().UnlockCustomEventPurview(); }
};
