#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/editor/choice_row.h"
#include "levels/editor/talk_drag.h"

// One event of a level in the editor: its name, its lines and its choices, or, collapsed, only where it leads. Its rows
// listen to the level for as long as they live.
class CustomEventEditorEventPageUI : public engine::Component {
 public:
  static constexpr int MaxTalks = 15;
  static constexpr int MaxAsks = 4;

  // The patterns of the rows go under the hidden `patterns`, where all copies of the page share them.
  static kit::View MakeView(engine::Ref<CustomEventEditorEventPageUI>& field, kit::View patterns);

  engine::Event<CustomEventEditorEventPageUI&> OnRemoveEvent;
  engine::Event<> OnNeedRefrash;

  engine::Ref<engine::Text> PlaceText;
  engine::Ref<engine::Node> UnreachedWarning;
  engine::Ref<engine::InputField> EventNameText;
  engine::Ref<engine::Button> RemoveEventButton;
  engine::Ref<engine::Button> ExpendButton;
  engine::Ref<engine::Image> ExpendImage;
  engine::SpritePtr ExpendedSprite;
  engine::SpritePtr DisplayedSprite;
  engine::Ref<engine::Text> BriefMsgText;
  engine::Ref<engine::Node> ShowTalkContent;  // Both begin with their heading.
  engine::Ref<engine::Node> ShowAskContent;
  engine::Ref<engine::Node> ActionPanel;
  engine::Ref<TalkDrag> DragShowPanel;
  engine::Ref<engine::Button> AddNarrationButton;
  engine::Ref<engine::Button> AddEnemyButton;
  engine::Ref<engine::Button> AddSelfButton;
  engine::Ref<engine::Button> AddAskButton;
  engine::Ref<TalkRow> NarrationTalkItemTemplate;
  engine::Ref<TalkRow> EnemyTalkItemTemplate;
  engine::Ref<TalkRow> SelfTalkItemTemplate;
  engine::Ref<ChoiceRow> AskItemTemplate;

  std::shared_ptr<LevelModel> CustomEventJsonData;
  std::shared_ptr<::EventData> EventData;
  std::vector<engine::Ref<TalkRow>> TalkItemUIs;  // Both in the order shown.
  std::vector<engine::Ref<ChoiceRow>> AskItemUIs;

  void Load(std::shared_ptr<LevelModel> level, std::shared_ptr<::EventData> event);
  // Where the event stands in its level, and whether any way from the first one leads to it.
  void ShowPlace(std::size_t index, bool isReached);

  // `text` is as the event stores it.
  void AddTalkItem(const TalkRow& pattern, const std::string& text, int type);
  // `ask` is one of the event's own.
  void AddAskItem(::EventData::Ask& ask);
  // These two write the event's lines and choices from the rows.
  void UpdateEventDataQuestions();
  void UpdateEventDataAsks();
  void UpdateBriefMsgText();
  void Refrash() const { OnNeedRefrash(); }

  bool ExpandState() const { return expanded_; }
  void SetExpandState(bool expanded);

 private:
  void OnCreate() override;

  const TalkRow* TalkPattern(int type) const;
  void AddTalk(const std::string& text, int type);
  void RemoveTalk(TalkRow& row);
  void MoveTalk(TalkRow& row, TalkRow& target);

  void AddAsk();
  void RemoveAsk(ChoiceRow& row);
  void ReplaceAsks(std::vector<::EventData::Ask> asks);
  void KeepOneAskOpen(ChoiceRow& changed) const;
  bool OthersNeedTalents(const ChoiceRow& row) const;

  bool expanded_ = true;
};
