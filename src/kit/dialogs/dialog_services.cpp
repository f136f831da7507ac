/*
 * Runs the dialogs that lie over every screen. Each tip is a copy of the template, driven by its
 * own job, which also places the column of tips anew in each frame. The mask, the input panel and
 * the yes/no prompt are single nodes that are switched on and off, and answers come back through
 * callbacks.
 */
#include "kit/dialogs/dialog_services.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/alpha_group.h"
#include "kit/controls/frames.h"
#include "kit/look/theme.h"

using namespace engine;

DialogServices& DialogServices::Instance() { return *Slot<Ref<DialogServices>>(); }

void DialogServices::OnCreate() { Slot<Ref<DialogServices>>() = this; }

void DialogServices::ShowTip(std::string tipStr) { StartJob(TipTask(std::move(tipStr))); }

Job DialogServices::TipTask(std::string tipStr) {
  constexpr float FadedAlpha = 0.1F;
  const Ref<Node> tip = Instantiate(*TipTemplate, TipTemplate->Parent());
  tip->GetInChildren<Text>()->SetText(std::move(tipStr));
  tip->SetActive(true);

  // A box may open or grow while the tip is up, so the tips find their place again in every frame.
  constexpr double LeastShown = 1;
  const double shownAt = Time::Elapsed();
  const auto shown = [&] {
    PlaceTips();
    // The fade-in starts at alpha 0 too, which would pass for faded out, so the alpha is not
    // trusted during the first second.
    return Time::Elapsed() - shownAt >= LeastShown && tip->Get<AlphaGroup>()->Alpha() <= FadedAlpha;
  };
  co_await Until(shown);
  // The faded tip stays active for this second and so keeps its room in the column.
  co_await Seconds(1);
  tip->Destroy();
}

// Tips lie under the bar at the top of a screen. Where they would cover the title of a box, they go above the highest
// title, or else under the lowest box, or else to the bottom of the screen.
void DialogServices::PlaceTips() {
  constexpr float BelowTop = 260, LeastTop = theme::BarHeight + theme::Gap, AtBottom = 120;
  constexpr float LeastTipHeight = 96;  // Of a tip that is not laid out yet.
  Node& column = *TipTemplate->Parent();
  const Node& area = *column.Parent();
  const Rect screen = area.WorldBounds();
  // World units per layout unit: an area 2000 high that covers 1000 in the world gives 0.5. The
  // lower bound of 1 prevents a division by zero while the area has no height.
  const float scale = screen.height / std::max(area.LocalRect().height, 1.0F);
  const float screenHeight = screen.height / scale;
  float height = 0;
  for (const Node* tip : column.Children()) {
    // The hidden template is a child of the column as well, hence the check.
    if (tip->IsActive()) height += std::max(tip->LocalRect().height, LeastTipHeight) + theme::SmallGap;
  }
  // Spans measured down from the top of the screen.
  const auto span = [&](const Rect& bounds) {
    // World y grows upwards, so the top edge comes first: at scale 1, on a screen from 0 to 1000,
    // bounds from 200 to 700 become (300, 800).
    return std::pair((screen.Max().y - bounds.Max().y) / scale, (screen.Max().y - bounds.y) / scale);
  };
  std::vector<std::pair<float, float>> titles;
  float lowestBox = 0;
  for (const Node* root : Scene::Instance().Roots()) {
    for (const kit::TitleRibbon* ribbon : root->GetAllInChildren<kit::TitleRibbon>()) {
      if (!ribbon->GetNode().IsActiveInHierarchy()) continue;
      titles.push_back(span(ribbon->GetNode().WorldBounds()));
      lowestBox = std::max(lowestBox, span(ribbon->GetNode().Parent()->WorldBounds()).second);
    }
  }
  const auto fits = [&](float top) {
    // Two spans overlap when each begins before the other ends; spans that merely touch still fit.
    return top >= LeastTop && top + height <= screenHeight && std::ranges::none_of(titles, [&](const auto& title) {
             return title.first < top + height && title.second > top;
           });
  };
  std::optional<float> top;
  if (titles.empty() || fits(BelowTop)) {
    top = BelowTop;
  } else {
    const float highest = std::ranges::min(titles, {}, [](const auto& title) { return title.first; }).first;
    // The order is the preference, as the first place that fits is kept.
    for (const float place : {highest - height - theme::Gap, lowestBox + theme::Gap}) {
      if (!top && fits(place)) top = place;
    }
  }
  const Align edge = top ? Align::Top : Align::Bottom;
  column.Pin(edge, {0, top ? -*top : AtBottom});
  // The anchors span the parent's width at the chosen edge, so a width of 0 here means as wide as
  // the parent. The height is left alone.
  column.SetAnchors({0, ToPoint(edge).y}, {1, ToPoint(edge).y});
  column.SetSizeDelta({0, column.SizeDelta().y});
}

void DialogServices::ShowMask(std::string tipStr) {
  Mask->GetNode().SetActive(true);
  // With an empty text the mask still covers the screen, but no dots are started.
  if (!tipStr.empty()) Mask->Show(std::move(tipStr));
}

void DialogServices::HiddenMask() {
  // Also clears the text, so that a later mask without one does not show the old words.
  Mask->Hidden();
  Mask->GetNode().SetActive(false);
}

void DialogServices::ShowInputField(const std::optional<std::string>& titleStr, const std::string& valueStr,
                                    const std::optional<std::string>& tipStr, int maxValueCount,
                                    std::function<void(bool, std::string)> resultCallBack) {
  const auto answer = [&](bool confirmed) {
    // Holds its own copy of the callback, since it runs after ShowInputField has returned. The
    // panel is hidden first, so a callback that opens it again is not undone.
    return [confirmed, resultCallBack](TopInputTextPanelUI& panel) {
      panel.GetNode().SetActive(false);
      if (resultCallBack) resultCallBack(confirmed, confirmed ? panel.ValueText : "");
    };
  };
  InputPanel->GetNode().SetActive(true);
  InputPanel->Load(titleStr, valueStr, tipStr, maxValueCount, answer(false), answer(true));
}

void DialogServices::ShowTipSelectPanel(const std::string& /*titleStr*/, std::function<void(bool)> resultCallBack) {
  TipSelectPanelUI->Ask(std::move(resultCallBack));
}
