#include "engine/animation/clip_player.h"
#include "engine/ui/alpha_group.h"
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "kit/dialogs/dialog_services.h"

using namespace engine;
using namespace kit;

namespace {

View InputDialog(Ref<TopInputTextPanelUI>& field) {
  constexpr float FieldHeight = 220;  // Sixty characters, the longest line that anyone asks for.
  const View title = Label("", theme::Title.OneLine());
  const View box = Box(title);
  const View dialog = Dialog(box).Hidden().As(field);
  TopInputTextPanelUI& panel = *field;
  title.As(panel.TitleText);
  box.Holding(TextField("", panel.InputValueField, {.height = FieldHeight, .wraps = true}),
              Row({}, TextButton("取消", panel.CloseButton).Grow(),
                  TextButton("确定", panel.OKButton, {.look = theme::RedButton}).Grow()));
  return dialog;
}

View Plaque(View label) {
  constexpr Edges Padding{32, 18};
  return Row({.padding = Padding}, label).Backed("fill_large", theme::Ink).MaxWidth(theme::DialogWidth).FitSize();
}

// It stops the pointer at once, but shows only when the wait is long enough to notice.
View WaitMask(Ref<MaskTipUI>& field) {
  constexpr float TextWidth = 420;  // Fixed, so that the plaque keeps still while the dots grow.
  const View mask = View().Filled(theme::Backdrop).Blocking().Stretch().Hidden().As(field);
  mask.Component<ClipPlayer>().SetDefaultClip(AnimationClip("FadeIn").Alpha("", {{0.1F, 0}, {0.3F, 1}}).Share());
  const View label = Label("", theme::Body.Centered().Colored(theme::Cream)).As(field->TipText).Width(TextWidth);
  return mask.Holding(Plaque(label).Pin(Align::Center));
}

// Tips stack up in a column, so that none hides another.
View Tips(Ref<Node>& pattern) {
  constexpr float BelowTop = 260;
  constexpr Edges Padding{32, 20};
  // Light rather than dark, since some tips come with red mark-up.
  const View tip = Row({.padding = Padding}, DropShadow(), View().Backed("fill_large", theme::Cream).Stretch(),
                       View().Backed("outline", theme::Ink).Stretch(), Label("", theme::Body.Centered()))
                       .MaxWidth(theme::DialogWidth)
                       .FitSize()
                       .With<AlphaGroup>();
  tip.Component<ClipPlayer>().SetDefaultClip(
      AnimationClip("Pass").Alpha("", {{0, 0}, {0.15F, 1}, {2.2F, 1}, {2.6F, 0}}).Share());
  return Column({.spacing = theme::SmallGap}, tip.Hidden().As(pattern)).FitHeight().DockTop(BelowTop);
}

}  // namespace

View DialogServices::MakeView() {
  const View view = View().Named("Dialogs").Stretch();
  DialogServices& dialogs = view.Component<DialogServices>();
  return view.Holding(
      InputDialog(dialogs.InputPanel),
      QuestionBox({.title = "删除关卡", .text = "是否删除这个自建关卡？\n删除后无法找回。", .yes = "删除"},
                  dialogs.TipSelectPanelUI),
      WaitMask(dialogs.Mask), Tips(dialogs.TipTemplate));
}
