#include "widgets/size_steps/size_step_data.h"

#include <algorithm>
#include <cmath>

namespace Corvane::StageSizeChangeUI {

float UISizeStepData::StepData::SizeValue(bool useWidth, bool useHeight) const {
  return (useWidth ? Size.x : 1) * (useHeight ? Size.y : 1);
}

UISizeStepData::Position UISizeStepData::GetStep(bool checkWidth, bool checkHeight) const {
  const auto measureOf = [=](const StepData& data) { return data.SizeValue(checkWidth, checkHeight); };
  const float measure = measureOf({.Size = GetNode().Size()});
  const auto next = std::ranges::find_if(StepDatas, [&](const StepData& data) { return measure < measureOf(data); });
  if (next == StepDatas.begin()) return {};

  const auto reached = next - 1;
  const int step = static_cast<int>(reached - StepDatas.begin());
  if (next == StepDatas.end()) return {step, 0};
  return {step, (measure - measureOf(*reached)) / (measureOf(*next) - measureOf(*reached))};
}

void UISizeStepConsumer::UpdateTextSize() {
  if (const auto* stepData = GetNode().Get<UISizeStepData>()) Apply(stepData->GetStep(CheckWidth, CheckHeight));
}

int UISizeStepConsumer::RoundedBlend(const Between<int>& values) {
  return engine::TruncateToInt(std::nearbyint(engine::Lerp<double>(values.entry, values.next, values.fraction)));
}

}  // namespace Corvane::StageSizeChangeUI
