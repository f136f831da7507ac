/*
 * Passes the ad service's notices on to the callbacks that the game supplied, and drops a notice
 * whose callback was left out. Showing, completion and clicks end in the log, so whoever waits for
 * an outcome must rely on close, reward, skip or error.
 */
#include "sim/platform_glue/ad_adapters.h"

#include "engine/core/log.h"

using engine::LogInfo;

void TapADNRewardVideoAdLoadListener::OnRewardVideoAdCached() {
  if (on_.cached) on_.cached();
}

void TapADNRewardVideoAdLoadListener::OnRewardVideoAdLoad() {
  if (on_.loaded) on_.loaded();
}

void TapADNRewardVideoAdLoadListener::OnError(int code, const std::string& message) {
  if (on_.error) on_.error(code, message);
}

void TapADNRewardVideoInteractionListener::OnAdShow() { LogInfo("广告出现"); }

void TapADNRewardVideoInteractionListener::OnAdClose() {
  LogInfo("广告关闭");
  if (on_.close) on_.close();
}

void TapADNRewardVideoInteractionListener::OnVideoComplete() { LogInfo("视频完成"); }

void TapADNRewardVideoInteractionListener::OnVideoError() {
  LogInfo("视频出错");
  // This notice brings no code or text of its own, so 0 and a fixed message fill the shared
  // callback's arguments.
  if (on_.error) on_.error(0, "视频播放出错");
}

void TapADNRewardVideoInteractionListener::OnRewardVerify(bool, int, const std::string&, int, const std::string&) {
  LogInfo("视频播放完毕");
  if (on_.reward) on_.reward();
}

void TapADNRewardVideoInteractionListener::OnSkippedVideo() {
  LogInfo("跳过视频");
  if (on_.skip) on_.skip();
}

void TapADNRewardVideoInteractionListener::OnAdClick() { LogInfo("点击广告"); }
