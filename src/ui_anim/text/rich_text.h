#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/text.h"
#include "framework/text/regex.h"
#include "ui_anim/text/rich_text_records.h"

namespace Corvane::UIOverride::Text {

// A text with links and inline images, besides the engine's own tags:
//
//   <a href=TARGET>words</a>    <image=TABLE.ID width=32 height=32/>    <image=url:ADDRESS />
//
// GetText and SetText deal in the marked-up text. Every mesh build strips it afresh, makes room among the glyphs for
// the images and notes where the links lie. Child nodes draw the images: every Image below this node is the text's.
class RichText : public engine::Text, public engine::PointerHandler {
 public:
  using HrefClickEvent = engine::Event<const std::string&>;
  using HrefMouseEvent = engine::Event<const std::string&, engine::Vec2>;  // The target and the screen point.

  struct Analysis : MarkupInfos {
    std::string text;
  };

  RichText() { catchesPointer = true; }

  // Settings. Call RefrashData after changing one on a text that is already shown.
  bool AutoSize = false;         // Follow the content's size,
  bool solidVertical = false;    // except for the height,
  bool solidHorizontal = false;  // or the width.
  std::string DefaultHrefColor = "blue";
  bool UseHrefColor = true;
  bool UseSimplePointer = true;  // Colour tags take up no positions.
  std::vector<std::shared_ptr<SpriteAsset>> spriteAssets;
  void RefrashData() { rebuildAll_ = true; }

  engine::Event<RichText&, const engine::PointerEvent&> OnClick, OnMouseEnter, OnMouseLeave;
  HrefClickEvent m_OnHrefClick;
  HrefMouseEvent m_OnHrefMouseEnter, m_OnHrefMouseExit;  // Only under a canvas that has a camera.
  HrefClickEvent& OnHrefClick() { return m_OnHrefClick; }
  HrefMouseEvent& OnHrefMouseEnter() { return m_OnHrefMouseEnter; }
  HrefMouseEvent& OnHrefMouseExit() { return m_OnHrefMouseExit; }

  // Supplies the image of an address in place of a download.
  engine::Hook<std::shared_ptr<SpriteReader>, const std::string&> OnLoadSpriteReader;
  engine::Event<const std::string&, const engine::SpritePtr&> LoadImageOverAction;  // Null when the load failed.

  // As of the last mesh build.
  float preferredWidth() const { return preferredSize_.x; }
  float preferredHeight() const { return preferredSize_.y; }
  const MarkupInfos& Infos() const { return infos_; }

  // Both strip any text without showing it; its web images start to load.
  Analysis GetAnalysisText(std::string_view text);
  std::string GetOutputText(std::string_view inputText, MarkupInfos& infos);

  engine::SizeWish Wish(engine::Axis axis) override;
  bool StaysInRect() const override { return false; }
  bool Takes(const engine::PointerEvent& event) const override;
  void OnPointer(const engine::PointerEvent& event) override;

 private:
  using Row = std::shared_ptr<SpriteAssetInfor>;

  struct HoveredLink {
    bool operator==(const HoveredLink&) const = default;
    std::size_t index = 0;
    std::string name;
  };

  void OnCreate() override;
  void OnFrame() override;
  bool AtRest() const override;
  // The size that AutoSize gives the node now, where it differs from the node's own.
  std::optional<engine::Vec2> AutoSizeWanted() const;
  void BuildMesh(engine::Mesh& mesh) override;
  void ResetImages();

  void CheckHrefMatch(const Regex::Match& match, MarkupInfos& infos, std::u16string& text) const;
  void CheckImageMatch(const Regex::Match& match, MarkupInfos& infos, std::u16string& text);
  static void CheckColorMatch(const Regex::Match& match, MarkupInfos& infos, std::u16string& text);

  Row FindRow(const std::string& source);
  engine::Job WaitLoadImage(Row row);
  engine::Job LoadImage(Row row);
  void FillWhenLoaded(Row row);

  std::optional<HoveredLink> LinkAt(engine::Vec2 screenPoint, const engine::Camera* camera) const;
  engine::Job CheckMouseTask(engine::Ref<engine::Camera> camera);
  void CheckMouseLeaveAction();

  MarkupInfos infos_;
  engine::Vec2 preferredSize_{};
  std::map<std::string, engine::SpritePtr> urlToSpriteDic_;  // Null while the load is in flight.
  std::map<std::string, double> retryTimes_;                 // Of the addresses that failed, in unscaled time.
  std::optional<HoveredLink> hovered_;
  bool rebuildAll_ = false;
  bool resetImages_ = false;
};

}  // namespace Corvane::UIOverride::Text
