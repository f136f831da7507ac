#include "widgets/lists/shop_window_solid_width.h"

#include <algorithm>
#include <utility>

using namespace engine;

Rect KControl_ShopWindow_SolidWidth::RunningStruct::ShowRect() const {
  if (!Obj) return {};
  const Rect own = Obj->LocalRect();
  const Vec2 position = Obj->AnchoredPosition();
  return {position.x + own.x, -(position.y + own.Max().y), own.width, own.height};
}

void KControl_ShopWindow_SolidWidth::ClearPanel() {
  for (const RunningStruct& element : std::exchange(elements_, {})) {
    if (element.Obj) element.Obj->Destroy();
  }
  ResetContent();
}

bool KControl_ShopWindow_SolidWidth::AddElementStruct(ElementStruct elementStruct) {
  if (!RunningElementStructDic.try_emplace(elementStruct.Key, elementStruct).second) return false;
  ElementStructs.push_back(std::move(elementStruct));
  return true;
}

bool KControl_ShopWindow_SolidWidth::AddElement(const InitDataStruct& initDataStruct) {
  return AddElements({initDataStruct}) > 0;
}

int KControl_ShopWindow_SolidWidth::AddElements(const std::vector<InitDataStruct>& initDataStructs) {
  int added = 0;
  for (const InitDataStruct& initData : initDataStructs) added += Append(initData);
  UpdateScrollBar();
  return added;
}

float KControl_ShopWindow_SolidWidth::GetElementPosY(int index) const {
  if (index < 0) return 0;
  return index < std::ssize(elements_) ? elements_[index].ShowRect().y : Content->SizeDelta().y;
}

float KControl_ShopWindow_SolidWidth::GetElementPosY(const std::string& refId) const {
  const auto found = std::ranges::find(elements_, refId, &RunningStruct::RefID);
  return found == elements_.end() ? 0 : found->ShowRect().y;
}

void KControl_ShopWindow_SolidWidth::ContentMoved(bool updateScroll) {
  if (updateScroll) UpdateScrollBar();
}

bool KControl_ShopWindow_SolidWidth::Append(const InitDataStruct& initData) {
  const auto found = RunningElementStructDic.find(initData.ElementStructKey);
  if (initData.ElementStructKey.empty() || found == RunningElementStructDic.end()) return false;
  const ElementStruct& type = found->second;
  Node& node = Instantiate(*type.Template, &*Content);
  elements_.push_back({node, type, initData.RefID});
  OnInitElement(initData.RefID, node);
  return true;
}
