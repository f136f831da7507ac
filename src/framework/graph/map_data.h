#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

#include "framework/graph/map_handle.h"

namespace Corvane::Map {

// A graph in a form that can be stored as JSON.
template <class Id, class Data>
struct MapData {
  struct RelationData {
    Id ID{};
    std::vector<Id> ChildIds;
    std::vector<Id> ParentIds;
    BOOST_DESCRIBE_CLASS(RelationData, (), (ID, ChildIds, ParentIds), (), ())
  };

  // Takes the records and the links of `graph`.
  void Capture(const MapHandle<Id, Data>& graph) {
    Datas = graph.GetDatas();
    RelationDatas.clear();
    for (const Id& id : graph.GetIds()) {
      const auto node = graph.FindById(id);
      RelationData& relation = RelationDatas.emplace_back(RelationData{.ID = id});
      for (const auto& child : node->ChildNodes()) relation.ChildIds.push_back(child->NodeID());
      for (const auto& parent : node->ParentNodes()) relation.ParentIds.push_back(parent->NodeID());
    }
  }

  // Makes `graph` the stored one. It needs GetID.
  void Restore(MapHandle<Id, Data>& graph) const {
    graph.Init(Datas, GetID, [](const Data&) { return std::vector<Id>(); });
    for (const RelationData& relation : RelationDatas) {
      for (const Id& childId : relation.ChildIds) graph.AppendRelation(relation.ID, childId);
    }
  }

  Id RootID{};
  std::vector<Data> Datas;
  std::vector<RelationData> RelationDatas;
  BOOST_DESCRIBE_CLASS(MapData, (), (RootID, Datas, RelationDatas), (), ())

  std::function<Id(const Data&)> GetID;
  std::function<std::string(const Data&)> GetName;  // For showing a record.
};

}  // namespace Corvane::Map
