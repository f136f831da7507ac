/*
 * Lays out the top bar, in which the relative's name takes the free width and three value chips
 * follow it. Each chip pairs an icon with a caption and a value, and carries a hidden number that
 * its clip moves and fades when the value changes.
 */
#include "engine/ui/shadow.h"
#include "kit/controls/frames.h"
#include "screens/life/stage/status_bar.h"
#include "screens/shell/screen_shell.h"
#include "sim/life/running_data.h"

using namespace engine;
using namespace kit;

namespace {

View DriftingNumber(StatChip& chip) {
  constexpr float Seconds = 1.8F;
  // The number pops from 0.4 to full size within 0.25 s, drifts 64 - 24 = 40 units down over 1.8
  // s, and stays opaque until 1.8 - 0.4 = 1.4 s. The tracks find their target by name, so the
  // label below must be called "Number" too.
  const ClipPtr drift = AnimationClip("Drift")
                            .Scale("Number", {{0, 0.4F}, {0.25F, 1, Easing::Overshoot}})
                            .Position("Number", {{0, Vec2(0, -24)}, {Seconds, Vec2(0, -64), Easing::Out}})
                            .Alpha("Number", {{Seconds - 0.4F, 1}, {Seconds, 0}})
                            .Share();
  const View number = Label("", theme::Title.Varied(&TextStyle::wraps, false)).Named("Number").As(chip.ChangeText);
  number.Size(Vec2(theme::TouchSize)).Component<Shadow>().SetLook({.color = theme::Cream, .offset = {}, .outline = 3});
  const View holder = Layers(number).As(chip.ChangeAnim).Pin(Align::Bottom).Hidden();
  chip.ChangeAnim->SetDefaultClip(drift);
  return holder;
}

}  // namespace

View StatChip::MakeView(int propertyId, std::string name, std::string_view icon) {
  constexpr Vec2 Size{124, 68};
  constexpr float IconSize = 48;
  const View view = Row({.padding = {theme::SmallGap, 0}, .spacing = 2}).Backed("fill_large", theme::Cream).Size(Size);
  StatChip& chip = view.Component<StatChip>();
  chip.propertyId = propertyId;
  return view.Holding(Art(icon).Size(Vec2(IconSize)),
                      Column({.spacing = -9}, Label(std::move(name), theme::Mark.Colored(theme::FaintInk)),
                             Label("", theme::Caption.OneLine()).As(chip.ValueText))
                          .Grow(),
                      DriftingNumber(chip));
}

View StatusBar::MakeView() {
  const View view = TopBar().Named("StatusBar");
  StatusBar& bar = view.Component<StatusBar>();
  // The chips are bound by index below, so their slots must exist first.
  bar.chips.resize(3);
  // The last view is blank: it takes the width of the shell's top panel, less one margin, so that
  // the chips stay clear of it.
  return view.Holding(Label("", theme::Title.OneLine()).As(bar.RelativeNameText).Grow(),
                      StatChip::MakeView(RunningData::Mood, "心情", "mood").As(bar.chips[0]),
                      StatChip::MakeView(RunningData::NB, "社牛", "social").As(bar.chips[1]),
                      StatChip::MakeView(RunningData::Money, "财富", "wealth").As(bar.chips[2]),
                      View().Width(ScreenShell::TopPanelWidth - theme::Margin));
}
