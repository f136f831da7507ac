/*
 * Turns a level record into what one row shows, and passes the row's button clicks on as events
 * that carry the row itself. Load can be called again at any time: it reads the player's bookmarks
 * and likes afresh, which is how the tabs redraw a row after either has changed.
 */
#include "levels/browser/level_item.h"

#include <algorithm>

#include "engine/text/graphemes.h"
#include "kit/chat/ask_item.h"
#include "sim/data_controller.h"

using namespace engine;

void CustomEventItemUI::OnCreate() {
  EditorButton->OnClick.Subscribe(*this, [this] { OnClickEditor(*this); });
  PlayButton->OnClick.Subscribe(*this, [this] { OnClickPlay(*this); });
  SaveButton->OnClick.Subscribe(*this, [this] { OnClickSave(*this); });
  LikeButton->OnClick.Subscribe(*this, [this] { OnClickLike(*this); });
  DeleteButton->OnClick.Subscribe(*this, [this] { OnClickDelete(*this); });
}

void CustomEventItemUI::Load(LevelRecord level, CustomEventType kind) {
  // The record must not be null. It is moved first, so the values below have to come from the
  // member and not from the emptied parameter.
  CustomEventData = std::move(level);
  Load(CustomEventData->ID, CustomEventData->EventName, CustomEventData->LikeCount, kind);
}

void CustomEventItemUI::Load(std::int64_t id, std::string name, std::int64_t likeCount, CustomEventType kind) {
  constexpr std::size_t MoreThanFits = 64;  // The name is a stranger's, and may be of any length.
  // 999 is still written out, 1000 becomes "999+", and a negative count is shown as 0. LikeCount
  // keeps the number as it was given.
  constexpr std::int64_t MostLikesShown = 999;
  constexpr Color Liked{1, 0, 0, 1}, NotLiked{0.5F, 0.5F, 0.5F, 1};
  EventID = id;
  EventName = std::move(name);
  LikeCount = likeCount;
  CustomEvent = kind;

  const bool isOwn = kind == CustomEventType::Self;
  EditorButton->SetInteractable(isOwn);  // Keeps its place in every row, so that the rows line up.
  DeleteButton->GetNode().SetActive(isOwn);
  SaveButton->GetNode().SetActive(!isOwn);

  const FileData& save = DataController::Instance().FileData();
  // An own level never counts as saved, even if its id is among the bookmarks, since its save
  // button is hidden.
  Saved = !isOwn && std::ranges::count(save.SaveCustomEvents, id) > 0;
  SaveText->SetText(Saved ? "取消收藏" : "添加收藏");
  SaveImage->SetSprite(kit::ThemeSprite(Saved ? "icon_bookmark_on" : "icon_bookmark_off"));
  // The count is a stranger's too.
  LikeText->SetText(likeCount > MostLikesShown ? "999+" : std::to_string(std::max<std::int64_t>(likeCount, 0)));
  LikeImage->SetColor(std::ranges::count(save.LikeCustomEvents, id) > 0 ? Liked : NotLiked);
  AskItemUI::SetTextWithEllipsis(*EventNameText, GraphemePrefix(EventName, MoreThanFits));
}
