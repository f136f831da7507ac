/*
 * Keeps a list of texts with one chosen index, and builds the visible list from two templates on
 * opening. Open puts an overlay under the root canvas, copies the list and one item per option
 * into it, settles the layout to learn the real height and places the list beside the control. The
 * list must stay a direct child of the overlay, because Close destroys the list's parent to remove
 * everything. Changing the options closes the list, whose items hold indices.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/pointer/event_trigger.h"

namespace engine {
namespace {

constexpr int AboveEverything = 30000;
constexpr float ScreenMargin = 8;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  OptionsChanged();
}

void Dropdown::AddOption(std::string text) {
  options_.push_back(std::move(text));
  OptionsChanged();
}

void Dropdown::RenameOption(int index, std::string text) {
  options_.at(index) = std::move(text);
  OptionsChanged();
}

void Dropdown::RemoveOption(int index) {
  if (index < 0 || index >= std::ssize(options_)) throw std::out_of_range("the drop-down has no such option");
  options_.erase(options_.begin() + index);
  const bool wasChosen = index == value_;
  // Later options move down by one: with 3 chosen, removing 1 makes the value 2, still the same
  // text, while removing 3 makes it 0.
  if (index <= value_) value_ = wasChosen ? 0 : value_ - 1;
  OptionsChanged();
  if (wasChosen) OnValueChanged(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotice(index);
  if (value_ != before) OnValueChanged(value_);
}

void Dropdown::SetValueWithoutNotice(int index) {
  // With no options the upper bound is -1; taking the maximum last turns that into 0, which is
  // then no valid index, so the caption checks for emptiness.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  if (caption_) caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::SetCaption(Text& caption) {
  caption_ = caption;
  SetValueWithoutNotice(value_);
}

void Dropdown::Open() {
  const Canvas* canvas = Canvas::RootOf(GetNode());
  if (list_ || options_.empty() || !canvas || !IsRunning() || !IsInteractable()) return;
  if (!itemTemplate || !listTemplate || !listTemplate->GetInChildren<ScrollView>()) throw AbsentObject();

  list_ = Instantiate(*listTemplate, &MakeOverlay(canvas->GetNode()));
  list_->SetActive(true);
  ScrollView& view = *list_->GetInChildren<ScrollView>();
  Node& content = *Ref(view.Content());
  content.GetOrAdd<ColumnLayout>();
  content.GetOrAdd<SizeFitter>();
  for (int index = 0; index < std::ssize(options_); ++index) AddItem(content, index);

  // The width comes first, since the lines' heights may depend on it.
  PlaceList(listTemplate->Size().y);
  SettleLayout();
  // What the list needs around its viewport: a list 300 high with a viewport of 280 leaves 20, so
  // items 100 high in total ask for 120, capped by the template's height.
  const float frame = list_->Size().y - content.Parent()->Size().y;
  PlaceList(std::min(content.Size().y + frame, listTemplate->Size().y));
  view.Reveal(content.Child(value_));
}

void Dropdown::Close() {
  if (!list_) return;
  Node& overlay = *std::exchange(list_, nullptr)->Parent();
  overlay.SetActive(false);
  overlay.Destroy();
}

void Dropdown::Operate(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Click) Open();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::OnInteractionChanged() {
  Control::OnInteractionChanged();
  if (!IsInteractable()) Close();
}

// Directly under the root canvas, where no mask cuts it and no scroll view hears its drags.
Node& Dropdown::MakeOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("Dropdown Overlay");
  overlay.Stretch();
  overlay.Add<LayoutElement>().SetIgnored(true);
  overlay.Add<Canvas>().SetSortOrder(AboveEverything);

  // Added before the list, so it lies behind it and catches the presses that miss it; the graphic
  // gives the pointer something to hit.
  Node& outside = overlay.AddChild("Outside");
  outside.Stretch();
  outside.Add<Graphic>();
  outside.Add<EventTrigger>().On(PointerEvent::Kind::Down).Subscribe(*this, &Dropdown::Close);

  // The place was worked out for the old screen size. The drop-down may be destroyed before the
  // overlay, so it is held by a Ref and checked.
  Screen::Instance().OnResized.Subscribe(overlay, [self = Ref(this)] {
    if (self) self->Close();
  });
  Input::Instance().OnEvent.Subscribe(overlay, [self = Ref(this)](const InputEvent& event) {
    const auto* key = std::get_if<KeyInput>(&event);
    if (!key || key->key != Key::Escape || !self) return;
    Input::Instance().Consume(Key::Escape);
    self->Close();
  });
  return overlay;
}

void Dropdown::AddItem(Node& content, int index) {
  DropdownItem& item = Instantiate(*itemTemplate, &content);
  item.GetNode().SetActive(true);
  if (item.label) item.label->SetText(options_[index]);
  if (item.mark) item.mark->SetActive(index == value_);
  item.OnClick.Subscribe(*this, [this, index] {
    // Closed first, so that listeners of OnValueChanged find no open list.
    Close();
    SetValue(index);
  });
}

// Below the control, unless it does not fit there and there is more room above.
void Dropdown::PlaceList(float wantedHeight) const {
  const Node& overlay = *list_->Parent();
  const Rect world = GetNode().WorldBounds();
  const Vec2 screenMin = overlay.LocalRect().Min() + ScreenMargin;
  const Vec2 screenMax = glm::max(overlay.LocalRect().Max() - ScreenMargin, screenMin);
  const auto onScreen = [&](Vec2 point) { return glm::clamp(Vec2(overlay.ToLocal({point, 0})), screenMin, screenMax); };
  const Rect control = Rect::FromCorners(onScreen(world.Min()), onScreen(world.Max()));

  const float below = control.y - screenMin.y, above = screenMax.y - control.Max().y;
  // With room from 8 to 592 and the control at 100 to 140, there are 92 below and 452 above: a
  // list of 200 opens upwards from 140, one of 90 downwards from 100 to 10.
  const bool opensUp = wantedHeight > below && above > below;
  const Vec2 size(std::min(std::max(control.width, listTemplate->Size().x), screenMax.x - screenMin.x),
                  std::min(wantedHeight, opensUp ? above : below));
  list_->Pin(Align::BottomLeft);
  list_->SetSize(size);
  list_->SetLocalPosition(
      {std::min(control.x, screenMax.x - size.x), opensUp ? control.Max().y : control.y - size.y, 0});
}

void Dropdown::OptionsChanged() {
  Close();
  SetValueWithoutNotice(value_);
}

}  // namespace engine
