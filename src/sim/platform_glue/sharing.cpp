/*
 * Turns the screen, or the part of it under one node, into a PNG in the temporary directory, hands
 * that to the feed and passes the outcome back. ShareResult wraps the caller's callback together
 * with the books and starts a job, which writes the file and parks the wrapped answer in
 * tapShareResultAction_ before it publishes. The feed replies later through OnFeedResult, which
 * takes the parked answer out and calls it. ListenToFeed has to run before a share, or the feed's
 * reply does not arrive here and the answer stays parked.
 */
#include "sim/platform_glue/sharing.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/disk/files.h"
#include "engine/graphics/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/feed.h"
#include "platform/sdk.h"

using namespace engine;
using platform::Feed;

namespace {

// Empty when the node has gone meanwhile, or lies off the screen.
Picture Capture(const Ref<Node>& drawRect) {
  Screen& screen = Screen::Instance();
  // No identity means that no node was asked for, hence the whole screen; the next test catches a
  // node that was asked for and has died since.
  if (!drawRect.Identity()) return screen.Capture();
  if (!drawRect) return {};

  // Whole pixels, rounded down. The slack keeps a side that is whole by design from losing one to rounding.
  constexpr float Slack = 0.01F;
  const Rect area = Screen::AreaOf(*drawRect).Intersection(Rect::FromCorners({0, 0}, screen.Size()));
  const Vec2 corner = glm::floor(area.Min() + Slack);
  // A side of 299.995 becomes 300.005 and then 300, while 299.5 still drops to 299.
  return screen.Capture().Crop(Rect::FromCorners(corner, corner + glm::floor(area.Size() + Slack)));
}

std::optional<std::filesystem::path> WritePng(const Picture& picture, const std::string& name,
                                              Picture::PngChannels channels) {
  const std::filesystem::path path = Application::TemporaryCacheDir() / (name + ".png");
  LogInfo("图片路径:{}", path.string());
  const std::string bytes = picture.EncodePng(channels);
  // Without encoded bytes the disk is left alone, and both kinds of failure end in the same
  // warning.
  const std::optional<std::string> failure =
      bytes.empty() ? std::optional<std::string>("没有可截取的画面") : TryReplaceFile(path, bytes);
  if (failure) {
    LogWarning("WriteFile失败：{}", *failure);
    return std::nullopt;
  }
  LogInfo("WriteFile成功：{}", path.string());
  return path;
}

}  // namespace

void Sharing::ListenToFeed() {
  auto& onResult = sdk_->GetFeed().OnResult;
  if (!onResult.IsSubscribed(*this, &Sharing::OnFeedResult)) onResult.Subscribe(*this, &Sharing::OnFeedResult);
}

void Sharing::ShareResult(Component& host, std::string title, Callback shareResultCallback, Node* drawRect) {
  Callback answer = [this, callback = std::move(shareResultCallback)](bool shared) {
    if (shared) books_.shared();
    // The caller may pass no callback; the books are told either way.
    if (callback) callback(shared);
    books_.answered(shared);
  };
  host.StartJob(ShareResult_Tap(std::move(title), std::move(answer), drawRect));
}

Job Sharing::ShareResult_Tap(std::string title, Callback answer, Ref<Node> drawRect) {
  // The picture has to hold the finished frame. The node can die during this wait, so the job
  // keeps a Ref and not a bare pointer.
  co_await EndOfFrame();
  // A card keeps its alpha channel; the whole screen has none.
  const Picture::PngChannels channels = drawRect.Identity() ? Picture::PngChannels::Rgba : Picture::PngChannels::Rgb;
  const std::optional<std::filesystem::path> path = WritePng(Capture(drawRect), "tempShareImage", channels);
  if (!path) co_return answer(false);
  // Parked before Publish, so that a reply arriving during that call already finds it.
  tapShareResultAction_ = std::move(answer);
  sdk_->GetFeed().Publish({*path}, title);
}

void Sharing::OnFeedResult(int code, const std::string& message) {
  LogInfo("内嵌动态回调,code:{},msg:{}", code, message);
  const bool shared = code == Feed::Published;
  const bool failed = code == Feed::PublishFailed || code == Feed::PublishCancelled || code == Feed::Closed;
  // Any other code leaves the answer parked for a later reply.
  if (!tapShareResultAction_ || !(shared || failed)) return;
  // The slot is emptied before the call, so a further code for the same share, such as Closed
  // after Published, finds nothing to answer.
  std::exchange(tapShareResultAction_, nullptr)(shared);
  LogInfo("分享结果:{},msg:{}", shared ? "True" : "False", message);
}
