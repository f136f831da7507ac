/*
 * Decides how a reward is paid for. LookAd offers the diamond dialog when the player can afford it
 * and an ad is not required, and otherwise goes straight to WatchAd; a "no" in the dialog leads
 * there as well. The reward gets AdWatched after an ad or a payment, and AdNotWatched when the
 * payment fails, so it has to check its argument.
 */
#include "screens/dialogs/ad_gate.h"

#include "data/loading/ab_loader.h"
#include "engine/core/log.h"
#include "engine/ui/layout/layout_element.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

void OnAdOver(DialogServices& dialogs, int result, const std::string& error, const AdGate::Reward& reward) {
  // The mask comes down first, whatever the result. A skipped ad without an error text then ends
  // silently.
  dialogs.HiddenMask();
  if (result != AdWatched) {
    if (!error.empty()) dialogs.ShowTip(error);
    return;
  }
  if (reward) reward(AdWatched);
  DataController::Instance().CountWatchedAd();
}

}  // namespace

void AdGate::ReportFailure() const {
  // Needs an exception in flight, so this method is to be called from a catch block.
  LogCurrentException();
  shell_->dialogs->ShowTip("暂时无法加载广告,请稍后再试!");
}

void AdGate::WatchAd(AdPosition pos, const Reward& reward) const {
  shell_->dialogs->ShowMask("正在加载广告,请稍等.");
  try {
    // The callback may run after this method has returned, so it holds its own copy of the reward
    // and its own reference to the dialogs.
    DataController::Instance().LookAd(pos, [reward, dialogs = shell_->dialogs](int result, const std::string& error) {
      OnAdOver(*dialogs, result, error, reward);
    });
  } catch (const std::exception&) {
    shell_->dialogs->HiddenMask();
    ReportFailure();
  }
}

void AdGate::LookAd(AdPosition pos, Reward callBackAction, bool mustLookAd) try {
  DataController& controller = DataController::Instance();
  // With a price of 5, a player with exactly 5 diamonds is asked and one with 4 gets the ad.
  if (!mustLookAd && controller.FileData().DiamondCount >= controller.Config().LookAdUseDiamond) {
    OfferDiamonds(pos, std::move(callBackAction));
  } else {
    WatchAd(pos, callBackAction);
  }
} catch (const std::exception&) {
  ReportFailure();
}

void AdGate::OfferDiamonds(AdPosition pos, Reward reward) {
  DataController& controller = DataController::Instance();
  const int price = controller.Config().LookAdUseDiamond;
  // If the picture cannot be found, the button keeps its look and its caption.
  if (auto face = ABLoader::Instance().GetAsset<Sprite>("按钮-看广告2-是", AssetBundleType::Other, {"png"})) {
    Node& button = LookAdUseDiamonTipUI->YesButton->GetNode();
    button.Get<LayoutElement>()->SetFixedSize(face->Size());
    button.Get<Image>()->SetSprite(std::move(face));
    button.FindChild("Caption")->SetActive(false);  // The picture has its own.
  }
  PriceText->SetText(
      fmt::format("花 {} 颗钻石，就不用看广告。\n你现在有 {} 颗。", price, controller.FileData().DiamondCount));

  LookAdUseDiamonTipUI->Ask([gate = Ref(this), pos, price, reward = std::move(reward)](bool pays) {
    if (!pays) return gate->WatchAd(pos, reward);
    const bool paid = DataController::Instance().UseDiamond(price);
    if (reward) reward(paid ? AdWatched : AdNotWatched);
  });
}
