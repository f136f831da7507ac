#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/jobs/waits.h"

namespace Corvane::AssetLoader {

// An asset update in progress. A job may `co_await` it, and then reads Result.
class WaitAssetUpdating : public engine::WaitObject {
 public:
  struct AssetProgressStruct {
    std::string StepName;
    float Progress = 0;
    std::string Msg;
  };
  enum class Outcome { Running, Succeeded, Failed };
  using Handler = std::function<void(std::shared_ptr<const AssetProgressStruct> record, Outcome outcome)>;

  // Calls `RegistorCB` at once with the function through which the update reports.
  static std::shared_ptr<WaitAssetUpdating> Create(const std::function<void(Handler)>& RegistorCB);

  bool KeepWaiting() const override { return !Result && !Failed; }

  std::shared_ptr<const AssetProgressStruct> AssetProgress;  // The update's one record.
  bool Result = false;
  bool Failed = false;  // The record's Msg says why.
};

}  // namespace Corvane::AssetLoader

// The game's copy is the framework's.
using Corvane::AssetLoader::WaitAssetUpdating;
