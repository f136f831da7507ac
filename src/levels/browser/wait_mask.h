#pragma once

#include <string>

#include "kit/dialogs/dialog_services.h"

// Holds the wait mask up for as long as it lives, so that a job that fails or is stopped cannot leave it on.
class WaitMask {
 public:
  explicit WaitMask(std::string tip) { dialogs_->ShowMask(std::move(tip)); }
  WaitMask(const WaitMask&) = delete;
  ~WaitMask() {
    if (dialogs_ && dialogs_->Mask && dialogs_->Mask->TipText) dialogs_->HiddenMask();
  }

 private:
  engine::Ref<DialogServices> dialogs_ = DialogServices::Instance();
};
