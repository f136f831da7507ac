/*
 * Builds the nodes of a choice button and ties them to the AskItemUI on the outer column. MakeView
 * adds that component first, because the helpers and `As` store the texts, images and buttons in
 * its fields while they build. Which parts show is decided later, by Set and EditorSet.
 */
#include "kit/chat/ask_item.h"
#include "kit/controls/buttons.h"

using namespace engine;
using namespace kit;

namespace {

constexpr float Height = 84;
constexpr Edges Padding{26, 2, 22, 10};  // The face has a thick lower edge.

// One line, or two smaller ones: four choices must leave room for the chat.
View Title() {
  // A long title first shrinks as far as the small size, and is truncated only if that is not
  // enough.
  const theme::TextLook look = theme::Body.Bold()
                                   .Literal()
                                   .Varied(&TextStyle::shrinkTo, theme::Small.style.size)
                                   .Varied(&TextStyle::overflow, Overflow::Truncate);
  const View title = Label("", look).Height(Height - Padding.Total().y).Grow();
  // For a title that is set before any layout has run.
  title.GetNode().SetSize({theme::DialogWidth, title.GetNode().Size().y});
  return title;
}

View Tip() {
  // Caps the hint, so that a long one cannot take the whole row from the title.
  constexpr float MaxWidth = 224;
  const theme::TextLook look = theme::Small.Colored(theme::DarkRed).Aligned(Align::Right).Literal();
  return Label("", look.Varied(&TextStyle::shrinkTo, theme::Mark.style.size - 2))
      .Height(Height - Padding.Total().y)
      .MaxWidth(MaxWidth);
}

View Padlock(AskItemUI& item) {
  constexpr float IconSize = 30;
  const View trial = Column({.padding = {0, 0, 0, 8}, .spacing = -4, .align = Align::Center},
                            Icon("ad", theme::Ink, IconSize), Label("试用", theme::Mark.Colored(theme::Ink)))
                         .Backed(theme::GoldButton.sprite)
                         .Stretch();
  // The trial button lies over the lock icon. When Set switches it off, the lock and the outer
  // button remain.
  const View padlock = Layers(Icon("lock", theme::FaintInk).Pin(Align::Center),
                              Pressable(trial, item.AdUnlockButton1, ClickSound::None));
  return Pressable(padlock.Size(Vec2(theme::TouchSize)), item.AdUnlockButton, ClickSound::None);
}

View TakenMark() {
  constexpr float Size = 30, TickSize = 22;
  return Layers(Icon("check", theme::Cream, TickSize).Pin(Align::Center))
      .Backed("circle", theme::Tea)
      .Size(Vec2(Size))
      .Pin(Align::TopLeft, {-6, 4});
}

}  // namespace

View AskItemUI::MakeView() {
  const View view = Column({.spacing = theme::SmallGap}).Named("AskItem");
  // The component's OnCreate uses all three buttons, so they must be bound before it runs.
  AskItemUI& item = view.Component<AskItemUI>();
  // ShowLocked picks between these two pairs, so all four must be filled before the first Set.
  item.NeedTip_BGSprite = ThemeSprite("choice_locked");
  item.NeedTip_TextColor = theme::FaintInk;
  item.DontTip_BGSprite = ThemeSprite("choice_open");
  item.DontTip_TextColor = theme::Ink;

  const View face = Row({.padding = Padding, .spacing = theme::SmallGap}, Title().As(item.ValueText),
                        Tip().As(item.TipText), Padlock(item).Hidden(), TakenMark().As(item.SelectedImage).Hidden())
                        .Backed("choice_open")
                        .As(item.BGImage)
                        .Height(Height);
  // Just the face is pressable. Controls that the editor adds to the column lie outside it and
  // don't click the choice.
  return view.Holding(Pressable(face, item.SelfButton, ClickSound::None));
}
