/*
 * Turns a method name and boxed arguments into a routine body: it finds the method on the owner's
 * target, checks its signature, then invokes it.
 */
#include "framework/routine/k_component.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Corvane::KRoutine {

Enumerator KComponent::GetEnumeratorByName(std::string_view enumeratorName, std::vector<std::any> datas) {
  const ReflectionTools::ObjectView target = Target();
  if (!target.type || !target.address) return {};
  const auto refusal = [&](std::string_view reason) {
    return std::invalid_argument(fmt::format("无法启动[{}:{}]携程,{}", target.type->fullName, enumeratorName, reason));
  };

  const auto method = target.FindMethod(enumeratorName, std::nullopt, false);
  if (!method) throw refusal("无法找到对应协程方法");
  // The any_cast at the end demands exactly this type, so a mismatch is refused here, before the
  // method has run.
  if (method->info->returnType != typeid(Enumerator)) throw refusal("该方法返回值不是IEnumerator类型");
  if (method->info->parameterTypes.size() != datas.size()) throw refusal("方法的参数数量不相符");
  // An empty std::any is refused before Accepts() is asked.
  if (!std::ranges::all_of(datas, &std::any::has_value) || !method->info->Accepts(datas)) {
    throw refusal("传入参数与方法的参数类型不相符");
  }
  return std::any_cast<Enumerator>(method->Invoke(std::move(datas)));
}

}  // namespace Corvane::KRoutine
