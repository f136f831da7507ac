#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Corvane::SingleComponent {

// A hand of cards in a row: spread out while they fit, overlapping when they do not. The card under the pointer grows
// and is shown over everything else, a dealt card glides to its place, and a click offers a card to the owner to take
// away. What a card shows is the owner's business. Each card stands on the bottom edge of a holder of its own, and it
// is the holders that the row lays out.
class CardAutoShowPanel : public engine::Component {
 public:
  // The owner's card component derives from this, and raises the events. The panel listens to the first three.
  class IUICard : public engine::Component {
   public:
    virtual engine::Node& CardObj() const { return GetNode(); }    // What is copied to be shown on top.
    virtual engine::Node& CardTrans() const { return GetNode(); }  // What is placed and scaled.

    std::any Data;  // What the card was made for.
    engine::Event<IUICard&> IUICard_OnClick;
    engine::Event<IUICard&, const engine::PointerEvent&> IUICard_OnMouseLeave, IUICard_OnMouseEnter;
    engine::Event<IUICard&, const engine::PointerEvent&> IUICard_OnBeginDrag, IUICard_OnDrag, IUICard_OnEndDrag;
  };

  using CardFactory = std::function<IUICard*(const std::any& data, engine::Node& parent)>;

  engine::Hook<bool, IUICard&> OnRemoveCard;  // May the card leave the hand? Without a listener none may.

  engine::Ref<engine::Node> Content;
  float EveryCardWidth = 0;
  float MaxColumnSpace = 50;   // The widest gap between two cards.
  float ShowScaleRate = 1.3F;  // Of the card under the pointer.
  int ShowCloneLayer = 10000;  // The sort order of its copy.
  bool CheckMouseEnter = true;

  const std::vector<engine::Ref<IUICard>>& Cards() const { return selfCards_; }  // From left to right.
  bool MovingCard() const { return !waitMovingCards_.empty(); }

  // Replaces the hand with a card for each item that has a value, and keeps it laid out from then on.
  virtual void Load(const std::vector<std::any>& initDatas, CardFactory createUICardFunc);
  // Deals a card from a world position. It can be neither enlarged nor removed until it has arrived.
  virtual void AddCard(const std::any& data, engine::Vec3 pos);
  virtual bool RemoveCard(IUICard& card);
  // Leaves the cards where they are until the next Load. So does switching the panel off.
  void Stop() { loaded_ = false; }

 protected:
  virtual void SortSelfCard();
  virtual void UICard_OnClick(IUICard& card) { RemoveCard(card); }
  virtual void UICard_OnMouseLeave(IUICard& card, const engine::PointerEvent& event);
  virtual void UICard_OnMouseEnter(IUICard& card, const engine::PointerEvent& event);

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  IUICard* MakeCard(const std::any& data);
  void AddToContent(IUICard& card);
  bool IsResting(IUICard& card) const;  // In the hand, and not gliding in.

  void UpdateShow(bool now);
  float HolderWidth() const;
  void GlideIn(float fraction);

  std::vector<engine::Ref<IUICard>> selfCards_;
  std::vector<engine::Ref<IUICard>> waitMovingCards_;
  engine::Ref<IUICard> ShowCard;  // The enlarged one.
  engine::Ref<engine::Node> showClone_;
  CardFactory CreateUICardFunc;
  bool loaded_ = false;
};

}  // namespace Corvane::SingleComponent
