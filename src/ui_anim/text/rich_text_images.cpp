// Where a rich text's images come from: its sprite tables, its loader hook or the web.

#include "engine/core/time.h"
#include "engine/web/web_request.h"
#include "framework/tools/string_tools.h"
#include "ui_anim/text/rich_text.h"

namespace Corvane::UIOverride::Text {

using namespace engine;
namespace StringTools = Tools::StringTools;

namespace {

constexpr std::string_view UrlMark = "url:";
constexpr std::string_view splitImagePath = ".";
constexpr double RetrySeconds = 5;

void Fill(SpriteAssetInfor& row, const SpritePtr& sprite) {
  row.sprite = sprite;
  if (sprite) row.rect = sprite->rect;
}

// Runs its action unless that has been cleared by the time the scope ends.
struct OnAbandon {
  ~OnAbandon() {
    if (action) action();
  }
  std::function<void()> action;
};

}  // namespace

// Null when the source names nothing.
RichText::Row RichText::FindRow(const std::string& source) {
  if (source.find(UrlMark) != source.npos) {
    const Row row = std::make_shared<SpriteAssetInfor>();
    row->name = StringTools::Replace(source, UrlMark, "");
    row->pivot = Vec2(0.5F);
    StartJob(WaitLoadImage(row));
    return row;
  }
  const std::vector<std::string> path = StringTools::Split(source, splitImagePath, StringTools::EmptyPieces::Drop);
  if (path.size() != 2) return nullptr;
  for (const std::shared_ptr<SpriteAsset>& table : spriteAssets) {
    if (!table || table->name != path[0]) continue;
    for (const SpriteAssetInfor& row : table->listSpriteAssetInfor) {
      if (std::to_string(row.ID) == path[1]) return std::make_shared<SpriteAssetInfor>(row);
    }
  }
  return nullptr;
}

Job RichText::WaitLoadImage(Row row) {
  const auto [entry, isNew] = urlToSpriteDic_.try_emplace(row->name);
  if (isNew) {
    co_await LoadImage(row);
  } else if (entry->second) {
    Fill(*row, entry->second);
  } else {
    FillWhenLoaded(row);
  }
}

Job RichText::LoadImage(Row row) {
  const std::string url = row->name;
  // Hiding the text stops this job; the address must not then count as in flight for good.
  OnAbandon abandoned;
  abandoned.action = [self = Ref<RichText>(this), url] {
    if (self) self->urlToSpriteDic_.erase(url);
  };

  SpritePtr sprite;
  if (OnLoadSpriteReader.HasListeners()) {
    const std::shared_ptr<SpriteReader> reader = OnLoadSpriteReader(url).value_or(nullptr);
    co_await reader;
    if (reader) sprite = reader->Sprite;
    urlToSpriteDic_[url] = sprite;
  } else {
    // Every failure rebuilds the text, and the rebuild asks again.
    const double retryTime = retryTimes_[url];
    co_await Until([retryTime] { return Time::UnscaledElapsed() >= retryTime; });
    const WebRequestPtr request = WebRequest::Get(url, {.expect = WebBody::Texture});
    co_await request;
    if (request->GetTexture()) {
      sprite = urlToSpriteDic_[url] = std::make_shared<Sprite>(request->GetTexture());
    } else {
      urlToSpriteDic_.erase(url);
      retryTimes_[url] = Time::UnscaledElapsed() + RetrySeconds;
    }
  }
  abandoned.action = nullptr;

  LoadImageOverAction(url, sprite);
  Fill(*row, sprite);
  rebuildAll_ = true;
}

void RichText::FillWhenLoaded(Row row) {
  const auto subscription = std::make_shared<Subscription>();
  *subscription = LoadImageOverAction.Subscribe([this, row, subscription](const auto& url, const SpritePtr& sprite) {
    if (url != row->name) return;
    Fill(*row, sprite);
    LoadImageOverAction.Unsubscribe(*subscription);
    rebuildAll_ = true;
  });
}

}  // namespace Corvane::UIOverride::Text
