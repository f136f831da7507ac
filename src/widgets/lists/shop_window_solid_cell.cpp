#include "widgets/lists/shop_window_solid_cell.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

int SpanOf(const KControl_ShopWindow_SolidCell::ElementStruct& type) { return std::max(type.ElementColumn, 1); }

Corvane::GeneralPool<Ref<Node>> MakeCellPool(Ref<Node> cellTemplate, Ref<Node> content) {
  const auto create = [cellTemplate, content] {
    Node& cell = Instantiate(*cellTemplate, &*content);
    cell.Pin(Align::TopLeft);
    return Ref(cell);
  };
  const auto switchTo = [](bool active) {
    return [active](Ref<Node> cell) {
      if (cell) cell->SetActive(active);
      return cell;
    };
  };
  return {create, switchTo(true), switchTo(false)};
}

}  // namespace

void KControl_ShopWindow_SolidCell::Init(int column, float columnSpacing, float rowSpacing) {
  ClearPanel();
  Column = column;
  ColumnSpacing = columnSpacing;
  RowSpacing = rowSpacing;
}

void KControl_ShopWindow_SolidCell::ClearPanel() {
  for (const RunningStruct& element : elements_) {
    if (element.Obj) element.Obj->Destroy();
  }
  elements_.clear();
  RunningElementArrayList.clear();
  shown_ = {};
  currentMaxWidth_ = currentMaxHeight_ = 0;
  ResetContent();
}

void KControl_ShopWindow_SolidCell::SetClickNavigationTime(float clickNavigationTime) {
  ClickNavigationTime = clickNavigationTime;
  if (ScrollBar()) ScrollBar()->ClickNavigationTime = clickNavigationTime;
}

bool KControl_ShopWindow_SolidCell::AddElementStruct(ElementStruct elementStruct) {
  if (RunningElementStructDic.contains(elementStruct.Key)) return false;
  Register(elementStruct);
  ElementStructs.push_back(std::move(elementStruct));
  return true;
}

bool KControl_ShopWindow_SolidCell::AddElement(const InitDataStruct& initDataStruct) {
  const bool added = LayOut(initDataStruct);
  if (added) Content->SetSizeDelta({currentMaxWidth_, currentMaxHeight_});
  UpdateShow(true);
  return added;
}

int KControl_ShopWindow_SolidCell::AddElements(const std::vector<InitDataStruct>& initDataStructs) {
  int added = 0;
  for (const InitDataStruct& initData : initDataStructs) added += LayOut(initData);
  if (added > 0) Content->SetSizeDelta({std::max(currentMaxWidth_ - Content->Size().x, 0.0F), currentMaxHeight_});
  UpdateShow(true);
  return added;
}

bool KControl_ShopWindow_SolidCell::ReplaceElement(const std::string& refId_from, std::string refId_target) {
  const int index = IndexOf(refId_from);
  if (index < 0) return false;
  elements_[index].RefID = refId_target;
  if (Node* cell = elements_[index].Obj.Get()) {
    OnRecoveryElement(refId_target, *cell);
    OnReloadElement(refId_target, *cell);
  }
  return true;
}

float KControl_ShopWindow_SolidCell::GetElementPosY(int index) const {
  if (index < 0) return 0;
  return index < Count() ? elements_[index].ShowRect.y : Content->SizeDelta().y;
}

Node* KControl_ShopWindow_SolidCell::GetElementObject(int index) const {
  return index >= 0 && index < Count() ? elements_[index].Obj.Get() : nullptr;
}

void KControl_ShopWindow_SolidCell::OnCreate() {
  KControl_ShopWindow::OnCreate();
  for (const ElementStruct& type : ElementStructs) Register(type);
  ClearPanel();
}

void KControl_ShopWindow_SolidCell::ContentMoved(bool updateScroll) {
  UpdateShow(updateScroll);
  OnContentPosYChanged(Content->AnchoredPosition().y);
}

int KControl_ShopWindow_SolidCell::IndexOf(const std::string& refId) const {
  const auto found = std::ranges::find(elements_, refId, &RunningStruct::RefID);
  return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

void KControl_ShopWindow_SolidCell::Register(const ElementStruct& type) {
  RunningElementStructDic[type.Key] = type;
  PoolsDic[type.Key] = MakeCellPool(type.Template, Content);
}

bool KControl_ShopWindow_SolidCell::LayOut(const InitDataStruct& initData) {
  const auto found = RunningElementStructDic.find(initData.ElementStructKey);
  if (initData.ElementStructKey.empty() || found == RunningElementStructDic.end()) return false;
  const ElementStruct& type = found->second;

  int column = 0;
  Rect place{ColumnSpacing, elements_.empty() ? RowSpacing : currentMaxHeight_, type.Width, type.Height};
  if (FitsInLastRow(type)) {
    const RunningStruct& neighbour = elements_.back();
    column = neighbour.Column + SpanOf(neighbour.ElementStruct);
    place.x = neighbour.ShowRect.Max().x + ColumnSpacing;
    place.y = neighbour.ShowRect.y;
    RunningElementArrayList.back().last = Count();
  } else {
    RunningElementArrayList.push_back({Count(), Count()});
  }

  currentMaxWidth_ = std::max(currentMaxWidth_, place.Max().x + ColumnSpacing);
  currentMaxHeight_ = std::max(currentMaxHeight_, place.Max().y + RowSpacing);
  const int row = static_cast<int>(RunningElementArrayList.size()) - 1;
  elements_.push_back({nullptr, type, initData.RefID, row, column, place});
  return true;
}

bool KControl_ShopWindow_SolidCell::FitsInLastRow(const ElementStruct& type) const {
  if (elements_.empty()) return false;
  const int used = elements_.back().Column + SpanOf(elements_.back().ElementStruct);
  return used < Column && SpanOf(type) <= Column - used;
}

// A listener may change the list at any step, so the loops ask afresh what is shown.
void KControl_ShopWindow_SolidCell::UpdateShow(bool updateScroll) {
  if (elements_.empty()) return;
  const Range before = std::exchange(shown_, RowsInView());
  for (int index = before.first; index <= before.last; ++index) {
    if (!shown_.Contains(index) && GetElementObject(index)) Recover(index);
  }
  for (int index = shown_.first; index <= shown_.last && index < Count(); ++index) {
    if (shown_.Contains(index) && !GetElementObject(index)) Bind(index);
  }
  if (updateScroll) UpdateScrollBar();
}

// Steps on from what is shown now: the cost follows the distance scrolled, not the length of the list.
KControl_ShopWindow_SolidCell::Range KControl_ShopWindow_SolidCell::RowsInView() const {
  const float viewTop = Content->AnchoredPosition().y, viewBottom = viewTop + ViewPort->Size().y;
  const auto top = [this](int index) { return elements_[index].ShowRect.y; };
  const auto bottom = [this](int index) { return elements_[index].ShowRect.Max().y; };
  const int end = Count() - 1;

  auto [first, last] = shown_;
  while (first < end && bottom(first) < viewTop) ++first;
  while (first > 0 && top(first) > viewTop) --first;
  while (last > 0 && top(last) > viewBottom) --last;
  while (last < end && bottom(last) < viewBottom) ++last;
  return {RunningElementArrayList[elements_[first].Row].first, RunningElementArrayList[elements_[last].Row].last};
}

void KControl_ShopWindow_SolidCell::Bind(int index) {
  const RunningStruct element = elements_[index];
  Ref<Node> cell;
  while (!cell) cell = PoolsDic.at(element.ElementStruct.Key).Get();  // One may have been destroyed while idle.
  elements_.at(index).Obj = cell;
  cell->name = element.RefID;
  cell->SetAnchoredPosition({element.ShowRect.x, -element.ShowRect.y});
  cell->SetSize(element.ShowRect.Size());

  OnReloadElement(element.RefID, *cell);
  if (cell && ElementOrder == RowElementOrder::Forward) cell->MoveToFront();
  if (cell && ElementOrder == RowElementOrder::Backward) cell->SetSiblingIndex(0);
}

void KControl_ShopWindow_SolidCell::Recover(int index) {
  const RunningStruct element = elements_[index];
  OnRecoveryElement(element.RefID, *element.Obj);
  if (index >= Count() || elements_[index].Obj != element.Obj) return;  // A listener cleared the list.
  elements_[index].Obj = nullptr;
  PoolsDic.at(element.ElementStruct.Key).Set(element.Obj);
}
