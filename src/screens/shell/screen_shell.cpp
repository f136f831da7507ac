/*
 * Wires the share buttons that are registered by the time OnCreate runs, each to a fixed node or
 * to one picked by UI state.
 */
#include "screens/shell/screen_shell.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "sim/data_controller.h"

using namespace engine;

void ScreenShell::OnCreate() {
  for (const auto& [button, rect] : ButtonShareRectDatas) {
    button->OnClick.Subscribe(*this, [this, rect = rect] { ShareRect(rect.Get(), nullptr); });
  }
  for (const auto& [button, rows] : ButtonShareByUIStatesDatas) {
    button->OnClick.Subscribe(*this, [this, rows = rows] { ShareByState(rows); });
  }
}

void ScreenShell::ShareRect(Node* shareRect, std::function<void(bool)> resultCallback) {
  DataController::Instance().ShareResult(*this, "分享!", std::move(resultCallback), shareRect);
}

void ScreenShell::ShareByState(const std::vector<ShareByUIState>& rows) {
  // Searched at the click, so the current state counts; without a matching row nothing is shared.
  const auto row = std::ranges::find(rows, UIState(), &ShareByUIState::Type);
  if (row != rows.end()) ShareRect(row->ShareRect.Get(), nullptr);
}
