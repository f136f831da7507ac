/*
 * Plays a rewarded video as a countdown on a view. A Video passes Load and Show on to its LocalAds
 * a frame later; Play opens the showing, CountDown advances it on each Update, and Leave, called
 * back by the view, ends it. showing_ is set just as long as the frame subscription and rest check
 * are in place. Reaching zero sends completion and reward but leaves the showing open until Leave.
 */
#include "platform/local/local_ads.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "platform/local/later.h"

namespace platform {

using namespace engine;

class LocalAds::Video final : public RewardedVideo {
 public:
  Video(LocalAds& ads, AdRequest request) : ads_(ads), request_(std::move(request)) {}

  void Load(std::shared_ptr<AdLoadListener> listener) override {
    Later(*ads_, [ads = ads_, listener] { ads->Load(*listener); });
  }

  void Show(std::shared_ptr<AdInteractionListener> listener) override {
    // The closure takes its own copies instead of `this`, so the Video may be dropped before the
    // next frame.
    Later(*ads_, [ads = ads_, listener, request = request_] { ads->Play(listener, request); });
  }

 private:
  Ref<LocalAds> ads_;
  AdRequest request_;
};

void LocalAds::Start(const AdConfig&, std::shared_ptr<const AdPrivacy>, std::function<void()> onStarted) {
  Later(*this, [this, onStarted = std::move(onStarted)] {
    // HasStarted stays false until this frame, and if the script refuses the start, onStarted is
    // not called at all.
    started_ = script_.adsStart;
    if (started_) onStarted();
  });
}

std::shared_ptr<RewardedVideo> LocalAds::MakeRewardedVideo(const AdRequest& request) {
  return std::make_shared<Video>(*this, request);
}

void LocalAds::Load(AdLoadListener& listener) const {
  if (const auto& error = script_.adLoadError) return listener.OnError(error->Code(), error->what());
  listener.OnRewardVideoAdLoad();
  listener.OnRewardVideoAdCached();
}

void LocalAds::Play(const std::shared_ptr<AdInteractionListener>& listener, const AdRequest& request) {
  // A second video asked for during a showing fails here with its own listener, and the running
  // one is untouched.
  if (!view_ || showing_ || !script_.videoPlays) {
    listener->OnVideoError();
    listener->OnAdClose();
    return;
  }
  // Unscaled time: however fast the game runs, the video takes as long as it says.
  showing_ = {
      .listener = listener, .view = view_, .request = request, .endsAt = Time::UnscaledElapsed() + VideoSeconds};
  eachFrame_ = Engine::Current().On(Phase::Update).Subscribe(*this, &LocalAds::CountDown);
  // The count moves with unscaled time, which the rest check cannot name: each frame is looked at while it runs.
  countingDown_ = Engine::Current().AddRestCheck([ads = Ref<LocalAds>(*this)] {
    return ads && ads->showing_ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  });
  // The view may keep this callback longer than the service lives, hence the checked Ref.
  view_->Show([ads = Ref<LocalAds>(*this)] {
    if (ads) ads->Leave();
  });
  view_->SetSecondsLeft(VideoSeconds);
  listener->OnAdShow();
}

void LocalAds::CountDown() {
  // Rounded up, so 4.2 seconds left reads as 5 and zero appears only when the time is really over.
  // The clamp covers a frame that comes late.
  const int left = std::max(0, static_cast<int>(std::ceil(showing_->endsAt - Time::UnscaledElapsed())));
  // Passes only when the whole number has dropped. After zero every further frame stops here, so
  // completion and reward are sent once.
  if (left >= showing_->secondsLeft) return;
  showing_->secondsLeft = left;

  const Showing showing = *showing_;  // Whoever is called below may end the showing.
  showing.view->SetSecondsLeft(left);
  if (left > 0) return;
  showing.listener->OnVideoComplete();
  if (!script_.videoRewards) return;
  showing.listener->OnRewardVerify(script_.rewardVerified, showing.request.rewardCount, showing.request.rewardName, 0,
                                   "");
}

void LocalAds::Leave() {
  if (!showing_) return;
  // Emptied before anything else is called, so a repeated Leave, even from within Hide, returns at
  // the check above.
  const Showing showing = *std::exchange(showing_, std::nullopt);
  Engine::Current().On(Phase::Update).Unsubscribe(eachFrame_);
  Engine::Current().RemoveRestCheck(countingDown_);
  showing.view->Hide();
  Later(*this, [showing] {
    // Leaving with 2 seconds left sends skipped, then closed; leaving at 0 sends only closed, as
    // completion was already reported.
    if (showing.secondsLeft > 0) showing.listener->OnSkippedVideo();
    showing.listener->OnAdClose();
  });
}

}  // namespace platform
