/*
 * Follows a series of clicks with one job. The first click starts it and later ones just raise the
 * counter that it watches; a failed step ends the job, so the next click begins a new attempt.
 */
#include "screens/debug/debug_knock.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sim/data_controller.h"

using namespace engine;

void DebugKnock::DebugButton_OnClick() {
  if (!DataController::Instance().Config().OpenDebug) return;
  if (DebugStartRoutine.IsRunning()) {
    ++clickDebug;
  } else {
    DebugStartRoutine = StartJob(DebugStartTask());
  }
}

Job DebugKnock::DebugStartTask() {
  // The click that started the job is the first of the five.
  clickDebug = 1;
  co_await WaitForPresses(Presses, SeriesSeconds);
  if (clickDebug < Presses) co_return LogInfo("调试入口：第一组点击太慢");

  clickDebug = 0;
  // A sixth quick press falls into this pause and ends the attempt.
  co_await WaitForPresses(1, PauseSeconds);
  if (clickDebug > 0) co_return LogInfo("调试入口：停顿时有点击");

  co_await WaitForPresses(Presses, SeriesSeconds);
  if (clickDebug < Presses) co_return LogInfo("调试入口：第二组点击太慢");

  LogInfo("调试入口：已打开");
  DebugPanel->SetActive(true);
  DebugButton->GetNode().SetActive(false);
}

Job DebugKnock::WaitForPresses(int total, float seconds) {
  for (float waited = 0; clickDebug < total && waited < seconds; waited += Time::Delta()) co_await NextFrame();
}
