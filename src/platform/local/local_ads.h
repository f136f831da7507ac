#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "platform/ads.h"
#include "platform/local/script.h"
#include "platform/local/video_view.h"

namespace platform {

// An ad service without advertisements: its video is a countdown on a VideoView. The notices come in a real one's
// order: shown, then complete and reward (or skipped, or error), then closed.
class LocalAds final : public Ads, public engine::Object {
 public:
  static constexpr int VideoSeconds = 5;

  explicit LocalAds(const Script& script) : script_(script) {}

  // Without a view every video fails to play.
  void SetView(std::shared_ptr<VideoView> view) { view_ = std::move(view); }

  void Start(const AdConfig& config, std::shared_ptr<const AdPrivacy> privacy,
             std::function<void()> onStarted) override;
  bool HasStarted() const override { return started_; }
  std::shared_ptr<RewardedVideo> MakeRewardedVideo(const AdRequest& request) override;

 private:
  class Video;

  struct Showing {
    std::shared_ptr<AdInteractionListener> listener;
    std::shared_ptr<VideoView> view;
    AdRequest request;
    double endsAt = 0;
    int secondsLeft = VideoSeconds;
  };

  void Load(AdLoadListener& listener) const;
  void Play(const std::shared_ptr<AdInteractionListener>& listener, const AdRequest& request);
  void CountDown();
  void Leave();

  const Script& script_;
  std::shared_ptr<VideoView> view_;
  std::optional<Showing> showing_;
  engine::Subscription eachFrame_{};
  int countingDown_ = 0;
  bool started_ = false;
};

}  // namespace platform
