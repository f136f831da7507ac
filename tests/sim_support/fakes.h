#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/local/video_view.h"
#include "sim/data_controller.h"
#include "sim/level_port.h"
#include "sim/records/natural_gift_data.h"
#include "sim/save/save_store.h"
#include "sim/screen_port.h"

// What lies above the rules, reduced to a record of what it was asked.
namespace test {

class FakeScreens final : public ScreenPort {
 public:
  void ShowTip(const std::string& tip) override { tips.push_back(tip); }
  void ShowGetAward(const std::string&, const std::string& value, std::function<void()> onClose, bool) override {
    popUps.push_back(value);
    onClose_ = std::move(onClose);
  }
  void ShowSpecialnaturalGiftAward(const NaturalGiftData& talent, std::function<void()> onClose) override {
    popUps.push_back(talent.NaturalGiftStruct.Name);
    onClose_ = std::move(onClose);
  }
  void PlayOnShot(const std::string& clipName) override { sounds.push_back(clipName); }

  void ClosePopUp() { std::exchange(onClose_, nullptr)(); }

  std::vector<std::string> tips;
  std::vector<std::string> popUps;
  std::vector<std::string> sounds;

 private:
  std::function<void()> onClose_;
};

// Takes the save record and writes it nowhere, counting: for lives played by the thousand, whose figures need no disk.
class UnwrittenSaves final : public SaveStore {
 public:
  bool Write(const FileData& /*record*/) override {
    ++writes;
    return true;
  }
  bool WriteAgain() override { return true; }

  int writes = 0;
};

// What the controller keeps from the game, for lives played without a screen.
class ControllerSeams final : public DataController {
 public:
  static void UseStore(DataController& game, std::shared_ptr<SaveStore> store) {
    (game.*&ControllerSeams::WriteSavesTo)(std::move(store));
  }
  static void GiveShareReward(DataController& game) { (game.*&ControllerSeams::RewardShare)(); }
};

class FakeLevels final : public LevelPort {
 public:
  void LoadShieldWorldAsset() override { calls.push_back("words"); }
  void LoadServer() override { calls.push_back("login"); }
  void UnlockCustomEventPurview() override { calls.push_back("unlock"); }

  std::vector<std::string> calls;
};

class FakeVideoView final : public platform::VideoView {
 public:
  void Show(std::function<void()> leave) override { leave_ = std::move(leave); }
  void SetSecondsLeft(int seconds) override { countdown.push_back(seconds); }
  void Hide() override { leave_ = nullptr; }

  bool IsShown() const { return leave_ != nullptr; }
  bool HasEnded() const { return IsShown() && countdown.back() == 0; }
  // Presses "skip", or "close" once it has ended.
  void Leave() const {
    const std::function<void()> leave = leave_;  // Hide drops the original.
    leave();
  }

  std::vector<int> countdown;

 private:
  std::function<void()> leave_;
};

}  // namespace test
