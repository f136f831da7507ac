#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "levels/editor/event_page.h"
#include "levels/model/custom_event_data.h"

// The panel in which a player writes a level: its name, the relative across the table, and a page for each event. The
// level browser shows it, loads it, and takes the result when the player leaves.
class CustomEventEditorPanelUI : public engine::Component {
 public:
  static constexpr int MaxEvents = 20;

  // Hidden; it fills its parent.
  static kit::View MakeView(engine::Ref<CustomEventEditorPanelUI>& field);

  engine::Event<> OnNeedRefrash;

  engine::Ref<engine::ScrollView> Scroll;
  engine::Ref<engine::Node> EditorCustomEventContent;
  engine::Ref<engine::InputField> CustomEventNameInputField;
  engine::Ref<engine::Dropdown> CustomRelativeIdentitiesDropdown;
  engine::Ref<engine::Node> EmptyHelp;
  engine::Ref<engine::Text> EventCountText;
  engine::Ref<engine::Button> EditorCustomEvent_AddEventButton;
  engine::Ref<CustomEventEditorEventPageUI> CustomEventEditorEventPageTemplate;

  LevelRecord CustomEventData;
  std::shared_ptr<LevelModel> CustomEventJsonData;
  std::vector<engine::Ref<CustomEventEditorEventPageUI>> Pages;  // In the order of the level's events.

  // Opens the level, or a new one for null, on the panel that is already shown. False, after a tip and with nothing
  // changed, when the level's text cannot be read.
  bool Load(LevelRecord level);
  // The record with its text written anew, less the events that nothing leads to; null for a level without events.
  // Editing goes on only after another Load.
  LevelRecord GetResultData();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ListRelatives();
  void AddEvent();
  CustomEventEditorEventPageUI& AddPage(std::shared_ptr<EventData> event);
  void RemovePage(CustomEventEditorEventPageUI& page);
  void ShowOutline() const;
  engine::Job RefreshLayoutTask() const;

  int eventAddIndex_ = 0;
  std::vector<int> IndexToRelativeIdentityDic;
};
