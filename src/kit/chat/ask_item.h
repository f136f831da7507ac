#pragma once

#include <memory>
#include <string>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"
#include "sim/records/event_data.h"

// One button of the player's: a choice, open or locked behind a talent, or a line that only waits to be said. In the
// level editor it shows a choice and changes it.
//
// It points at its choice without owning it: after EventData::UpdateAsk it must be set again.
class AskItemUI : public engine::Component {
 public:
  // A column that holds the button, so that the editor can put its own controls below. It makes no sound by itself.
  static kit::View MakeView();
  // Shows as much of `content` as fits the text's rectangle, and ends in "…" if that is not all.
  static void SetTextWithEllipsis(engine::Text& text, const std::string& content);
  // A hint tells what a choice does to the gauges as names with arrows ("心情↓↓  气焰↑"); each name goes with its
  // arrows onto one line, held together by word joiners, which take no room.
  static std::string KeepGaugesWhole(std::string_view hint);

  engine::Event<AskItemUI&> OnClick;
  engine::Event<AskItemUI&> OnClickAdUnlock;

  engine::Ref<engine::Button> SelfButton;
  engine::Ref<engine::Image> BGImage;
  engine::Ref<engine::Text> ValueText;
  engine::Ref<engine::Text> TipText;
  engine::Ref<engine::Image> SelectedImage;     // The choice was taken in an earlier life.
  engine::Ref<engine::Button> AdUnlockButton;   // The padlock.
  engine::Ref<engine::Button> AdUnlockButton1;  // Covers the padlock for a player who may try talents out.
  engine::SpritePtr NeedTip_BGSprite;
  engine::Color NeedTip_TextColor;
  engine::SpritePtr DontTip_BGSprite;
  engine::Color DontTip_TextColor;

  bool LookedAd = false;   // The requirement was lifted.
  bool NeedTip = false;    // The requirement is not met.
  bool NeedAdTip = false;  // The padlock shows.
  const EventData::Ask* Ask = nullptr;
  std::shared_ptr<ITransfer> Transfer;

  void Set(const EventData::Ask& ask, std::shared_ptr<ITransfer> transfer);
  // A button that only goes on.
  void Set(const std::string& showTitle, std::shared_ptr<ITransfer> transfer);
  void SetLookedAd();
  bool IsLocked() const { return NeedTip && !LookedAd; }
  void SetClicksAloud();

  // --- In the level editor. After EditorSet, the two setters write through to the choice. ---

  void EditorSet(EventData::Ask& ask);
  int EditorUseNaturalGiftId() const { return _EditorUseNaturalGiftId; }
  // Anything but a talent's id leaves the choice open to all.
  void SetEditorUseNaturalGiftId(int id);
  const std::string& EditorTitle() const { return _EditorTitle; }
  void SetEditorTitle(std::string title);

 private:
  void OnCreate() override;
  void ShowLocked(bool locked);
  void ShowTitleOnly();

  EventData::Ask* edited_ = nullptr;  // Null until EditorSet has finished.
  int _EditorUseNaturalGiftId = 0;
  std::string _EditorTitle;
};
