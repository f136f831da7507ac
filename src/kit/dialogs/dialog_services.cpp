#include "kit/dialogs/dialog_services.h"

#include "engine/core/engine.h"
#include "engine/ui/alpha_group.h"

using namespace engine;

DialogServices& DialogServices::Instance() { return *Slot<Ref<DialogServices>>(); }

void DialogServices::OnCreate() { Slot<Ref<DialogServices>>() = this; }

void DialogServices::ShowTip(std::string tipStr) { StartJob(TipTask(std::move(tipStr))); }

Job DialogServices::TipTask(std::string tipStr) {
  constexpr float FadedAlpha = 0.1F;
  const Ref<Node> tip = Instantiate(*TipTemplate, TipTemplate->Parent());
  tip->GetInChildren<Text>()->SetText(std::move(tipStr));
  tip->SetActive(true);

  co_await Seconds(1);
  co_await Until([&] { return tip->Get<AlphaGroup>()->Alpha() <= FadedAlpha; });
  co_await Seconds(1);
  tip->Destroy();
}

void DialogServices::ShowMask(std::string tipStr) {
  Mask->GetNode().SetActive(true);
  if (!tipStr.empty()) Mask->Show(std::move(tipStr));
}

void DialogServices::HiddenMask() {
  Mask->Hidden();
  Mask->GetNode().SetActive(false);
}

void DialogServices::ShowInputField(const std::optional<std::string>& titleStr, const std::string& valueStr,
                                    const std::optional<std::string>& tipStr, int maxValueCount,
                                    std::function<void(bool, std::string)> resultCallBack) {
  const auto answer = [&](bool confirmed) {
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
