#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/graph/map_handle.h"

namespace Corvane::MapStruct {

// Hands a graph out for reading. It follows that graph's later changes, and raises for any change of its own.
template <class ID, class Data>
class ReadOnlyMapHandle : public Map::MapHandle<ID, Data> {
 public:
  using Graph = Map::MapHandle<ID, Data>;

  // A view over no graph shows an empty one.
  explicit ReadOnlyMapHandle(std::shared_ptr<const Graph> mapHandle)
      : graph_(mapHandle ? std::move(mapHandle) : std::make_shared<Graph>()) {}

  bool Inited() const override { return graph_->Inited(); }
  typename Graph::NodePtr FindById(const ID& id) const override { return graph_->FindById(id); }
  typename Graph::NodePtr FindByData(const Data& data) const override { return graph_->FindByData(data); }
  std::vector<ID> GetIds() const override { return graph_->GetIds(); }
  std::vector<Data> GetDatas() const override { return graph_->GetDatas(); }

  void Clear() override { throw std::logic_error("只读图操纵对象,禁用清除操作"); }
  void Init(const std::vector<Data>&, typename Graph::GetIdFunc, typename Graph::GetChildIdsFunc) override {
    throw std::logic_error("只读图操纵对象,禁用初始化");
  }
  bool AppendNode(const Data&) override { throw std::logic_error("只读图操纵对象,禁用追加节点"); }
  bool RemoveNode(const Data&) override { throw std::logic_error("只读图操纵对象,禁用移除节点"); }
  bool AppendRelation(const ID&, const ID&) override { throw std::logic_error("只读图操纵对象,禁用追加关系"); }
  bool RemoveRelation(const ID&, const ID&) override { throw std::logic_error("只读图操纵对象,禁用移除关系"); }

 private:
  std::shared_ptr<const Graph> graph_;
};

}  // namespace Corvane::MapStruct
