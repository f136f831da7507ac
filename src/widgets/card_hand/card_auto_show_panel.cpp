/*
 * Keeps a row of holders, one to a card, and eases widths, scales and positions towards their
 * targets frame by frame. MakeCard enters a card in selfCards_, and AddToContent must follow at
 * once to give it the holder that the other methods reach through its parent. UpdateShow then does
 * the layout, in full after Load and by a fraction from OnFrame. A dealt card is also in
 * waitMovingCards_ until GlideIn lands it, and IsResting bars it from enlargement and removal for
 * that time.
 */
#include "widgets/card_hand/card_auto_show_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/stack_layout.h"
#include "framework/scene/transform_tools.h"

namespace Corvane::SingleComponent {
namespace {

using namespace engine;
using Card = CardAutoShowPanel::IUICard;

// A distance of 100 shrinks to 90, then 81, then 72.9, so the steps get smaller and the target is
// only approached.
constexpr float FractionPerFrame = 0.1F;  // Of the way that is left.
constexpr float LandingHeight = 10;       // A dealt card this near to the row's level snaps into place.
constexpr Vec2 BottomCenter{0.5F, 0};

Node& HolderOf(const Card& card) { return *Ref(card.CardTrans().Parent()); }

bool Holds(const std::vector<Ref<Card>>& cards, const Ref<Card>& card) {
  return std::ranges::find(cards, card) != cards.end();
}

}  // namespace

void CardAutoShowPanel::Load(const std::vector<std::any>& initDatas, CardFactory createUICardFunc) {
  // Stored before the loop, because MakeCard calls it, and kept for later calls of AddCard.
  CreateUICardFunc = std::move(createUICardFunc);
  Tools::TransformTools::ClearAllChild(Content);
  ShowCard = nullptr;
  selfCards_.clear();
  waitMovingCards_.clear();
  for (const std::any& data : initDatas) {
    if (IUICard* card = data.has_value() ? MakeCard(data) : nullptr) AddToContent(*card);
  }
  UpdateShow(true);
  loaded_ = true;
}

void CardAutoShowPanel::AddCard(const std::any& data, Vec3 pos) {
  IUICard* card = MakeCard(data);
  if (!card) return;
  card->CardTrans().SetWorldPosition(pos);
  waitMovingCards_.emplace_back(card);
  AddToContent(*card);
}

bool CardAutoShowPanel::RemoveCard(IUICard& card) {
  if (!IsResting(card)) return false;
  // Taken first: an owner who agrees may already have moved the card to where it is played.
  Node& holder = HolderOf(card);
  if (!OnRemoveCard(card).value_or(false)) return false;
  std::erase(selfCards_, Ref(card));
  holder.Destroy();
  return true;
}

void CardAutoShowPanel::SortSelfCard() {
  // Moving each holder to the front in turn leaves the holders in the order of selfCards_. Cards
  // that are gone stay in the list as null until UpdateShow drops them.
  for (const Ref<IUICard>& card : selfCards_) {
    if (card) HolderOf(*card).MoveToFront();
  }
}

void CardAutoShowPanel::UICard_OnMouseLeave(IUICard& card, const PointerEvent& /*event*/) {
  // When the next card's enter event comes first, it has already ended this enlargement, and the
  // late leave must not end the new one.
  if (ShowCard.Get() != &card) return;
  if (showClone_) showClone_->Destroy();
  showClone_ = nullptr;
  ShowCard = nullptr;
}

void CardAutoShowPanel::UICard_OnMouseEnter(IUICard& card, const PointerEvent& event) {
  if (!IsResting(card) || ShowCard.Get() == &card) return;
  if (ShowCard) UICard_OnMouseLeave(*ShowCard, event);
  if (!CheckMouseEnter) return;

  ShowCard = card;
  showClone_ = Instantiate(card.CardObj(), &HolderOf(card));
  showClone_->name = "Show_Clone";
  showClone_->GetOrAdd<Canvas>().SetSortOrder(ShowCloneLayer);
  // Or the copy would take the pointer off the card, and so end the enlargement.
  showClone_->GetOrAdd<AlphaGroup>().catchesPointer = false;
}

void CardAutoShowPanel::OnCreate() {
  auto& row = Content->GetOrAdd<RowLayout>();
  row.SetChildWidths(ChildSize::Own);
  row.SetChildHeights(ChildSize::Fill);
  row.SetAlign(Align::Bottom);
}

void CardAutoShowPanel::OnFrame() {
  if (loaded_) UpdateShow(false);
}

Card* CardAutoShowPanel::MakeCard(const std::any& data) {
  // Without a factory, so before the first Load, no card is made and AddCard does nothing.
  IUICard* card = CreateUICardFunc ? CreateUICardFunc(data, *Content) : nullptr;
  if (card) selfCards_.emplace_back(card);
  return card;
}

void CardAutoShowPanel::AddToContent(IUICard& card) {
  Node& node = card.CardTrans();
  node.SetParent(&Content->AddChild("CardP"));
  // With pivot and anchors at the same point, an anchored position of zero stands the card on the
  // middle of its holder's bottom edge, which is where GlideIn takes it.
  node.SetPivot(BottomCenter);
  node.SetAnchors(BottomCenter, BottomCenter);

  // The factory may hand out a card that has been in the hand before.
  const auto listenOnce = [this](auto& event, auto method) {
    // Dropping an earlier subscription first keeps it to one; with two, a click would be handled
    // twice.
    event.Unsubscribe(*this, method);
    event.Subscribe(*this, method);
  };
  listenOnce(card.IUICard_OnClick, &CardAutoShowPanel::UICard_OnClick);
  listenOnce(card.IUICard_OnMouseEnter, &CardAutoShowPanel::UICard_OnMouseEnter);
  listenOnce(card.IUICard_OnMouseLeave, &CardAutoShowPanel::UICard_OnMouseLeave);
  SortSelfCard();
}

bool CardAutoShowPanel::IsResting(IUICard& card) const {
  return Holds(selfCards_, card) && !Holds(waitMovingCards_, card);
}

void CardAutoShowPanel::UpdateShow(bool now) {
  // Must precede HolderWidth, which would otherwise leave room for cards that are gone.
  std::erase(selfCards_, nullptr);
  const float fraction = now ? 1 : FractionPerFrame;
  const float restingWidth = HolderWidth();

  for (const Ref<IUICard>& card : std::vector(selfCards_)) {
    const bool enlarged = card == ShowCard;
    Node &holder = HolderOf(*card), &node = card->CardTrans();
    const Vec2 size = holder.SizeDelta();
    // Starts from the present width, so a card that is left halfway through its growth shrinks
    // from there without a jump.
    holder.SetSizeDelta({Lerp(size.x, enlarged ? EveryCardWidth * ShowScaleRate : restingWidth, fraction), size.y});
    node.SetLocalScale(Lerp(node.LocalScale(), Vec3(enlarged ? ShowScaleRate : 1), fraction));
    if (enlarged && showClone_) showClone_->SetLocalScale(node.LocalScale());
  }
  GlideIn(fraction);
  Tools::TransformTools::RefrashGroupLayout(Content, 1);
}

// With cards 100 wide, gaps up to 50 and a content width of 1100, room is 1000. Five cards leave
// 500 spare, 100 each, which is cut to 50: holders of 150. Twenty cards leave none and get 1000 /
// 20 = 50, so they overlap by half. The one card width held back allows for cards that stick out
// of narrow holders at the ends.
float CardAutoShowPanel::HolderWidth() const {
  if (selfCards_.empty()) return 0;
  const auto count = static_cast<float>(selfCards_.size());
  // RemoveCard leaves ShowCard as it is, so a card that has left the hand must not be counted
  // here.
  const float growth = Holds(selfCards_, ShowCard) ? EveryCardWidth * (ShowScaleRate - 1) : 0;
  const float room = Content->Size().x - EveryCardWidth;
  const float spare = room - (EveryCardWidth * count + growth);
  return spare > 0 ? EveryCardWidth + std::min(MaxColumnSpace, spare / count) : room / count;
}

void CardAutoShowPanel::GlideIn(float fraction) {
  for (const Ref<IUICard>& card : std::exchange(waitMovingCards_, {})) {
    if (!card) continue;
    const Vec2 offset = Lerp(card->CardTrans().AnchoredPosition(), Vec2(0), fraction);
    // Only the height decides: from 11 a step leads to 9.9, and the card snaps to zero on both
    // axes, however far it still is sideways.
    const bool lands = std::abs(offset.y) < LandingHeight;
    card->CardTrans().SetAnchoredPosition(lands ? Vec2(0) : offset);
    if (!lands) waitMovingCards_.push_back(card);
  }
}

}  // namespace Corvane::SingleComponent
