/*
 * Declares the row component that the browser's tabs fill through Load and listen to through its
 * events. MakeView fills the control Refs, which Load then writes to, so a row has to be built
 * before it is loaded.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"
#include "levels/model/custom_event_data.h"

// One level in the browser: its name, its likes, and the buttons that suit the tab it is on. The buttons only raise its
// events.
class CustomEventItemUI : public engine::Component {
 public:
  // The kind decides the buttons: Self can be edited and deleted but not bookmarked, while Web and
  // Save are the other way round.
  enum class CustomEventType { Web, Self, Save };

  static kit::View MakeView(engine::Ref<CustomEventItemUI>& field);

  engine::Event<CustomEventItemUI&> OnClickEditor;
  engine::Event<CustomEventItemUI&> OnClickPlay;
  engine::Event<CustomEventItemUI&> OnClickSave;
  engine::Event<CustomEventItemUI&> OnClickLike;
  engine::Event<CustomEventItemUI&> OnClickDelete;

  engine::Ref<engine::Text> EventNameText;
  engine::Ref<engine::Text> LikeText;
  engine::Ref<engine::Text> SaveText;
  engine::Ref<engine::Button> EditorButton;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::Button> SaveButton;
  engine::Ref<engine::Button> DeleteButton;
  engine::Ref<engine::Button> LikeButton;
  engine::Ref<engine::Image> LikeImage;
  engine::Ref<engine::Image> SaveImage;

  // Shared with the client's cache, so a new like count reaches it without a copy. Only the Load
  // that takes a record sets it.
  LevelRecord CustomEventData;
  CustomEventType CustomEvent = CustomEventType::Web;
  bool Saved = false;
  std::int64_t EventID = 0;
  std::string EventName;
  std::int64_t LikeCount = 0;

  void Load(std::int64_t id, std::string name, std::int64_t likeCount, CustomEventType kind);
  void Load(LevelRecord level, CustomEventType kind);

 private:
  void OnCreate() override;
};
