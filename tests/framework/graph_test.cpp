/*
 * Checks a directed graph made from records, a read-only view of it and its stored form. Graphs
 * are written as short strings and drawn back as text, so one comparison covers the nodes, their
 * order and the links in both directions.
 */
#include <gmock/gmock.h>

#include "framework/graph/map_data.h"
#include "framework/graph/read_only_map_handle.h"
#include "framework/json/json.h"

namespace Corvane::Map {
namespace {

// A record is its id followed by the ids of its children.
using Graph = MapHandle<char, std::string>;

// Needs a record of at least one character.
char IdOf(const std::string& record) { return record.front(); }

std::shared_ptr<Graph> Build(const std::vector<std::string>& records) {
  const auto graph = std::make_shared<Graph>();
  graph->Init(records, IdOf, [](const std::string& record) { return std::vector(record.begin() + 1, record.end()); });
  return graph;
}

// "parents>id>children" for each node.
std::string Draw(const Graph& graph) {
  std::string drawing;
  // For example "BA>B>AB " is node B with the parents B and A and the children A and B.
  for (const char id : graph.GetIds()) {
    for (const auto& parent : graph[id]->ParentNodes()) drawing += parent->NodeID();
    drawing += {'>', id, '>'};
    for (const auto& child : graph[id]->ChildNodes()) drawing += child->NodeID();
    drawing += ' ';
  }
  return drawing;
}

TEST(RecordGraph, LinksMirrorEachOtherThroughEveryChange) {
  // The second record for B replaces the first but keeps its place. A names B twice, which makes
  // one link, and X, which has no node yet and is left out.
  const auto graph = Build({"B", "ABXB", "BAB"});
  EXPECT_EQ(Draw(*graph), "BA>B>AB B>A>B ");
  EXPECT_EQ((*graph)[std::string("ABXB")]->NodeID(), 'A');
  EXPECT_EQ((*graph)[std::string("B")], nullptr);

  // Refused in turn: an id that is already there, a link to an unknown node and the removal of
  // one.
  EXPECT_FALSE(graph->AppendNode("A") || graph->AppendRelation('A', 'Z') || graph->RemoveNode("Z"));
  // The order matters. Once X is there, the link that A's record asked for exists as well, which
  // is why it can be removed.
  EXPECT_TRUE(graph->AppendNode("XA") && graph->RemoveRelation('A', 'X') && graph->AppendRelation('B', 'X'));
  EXPECT_EQ(Draw(*graph), "BA>B>ABX BX>A>B B>X>A ");

  const auto removed = (*graph)['B'];
  EXPECT_TRUE(graph->RemoveNode("B") && graph->RemoveRelation('X', 'A'));
  EXPECT_EQ(Draw(*graph), ">A> >X> ");
  // The node taken out beforehand still lists A, B and X, while the nodes left in the graph have
  // dropped their links to it.
  EXPECT_EQ(removed->ChildNodes().size(), 3);
  // A graph that was never initialised refuses changes.
  EXPECT_FALSE(Graph().AppendNode("A") || Graph().RemoveNode("A"));
}

TEST(RecordGraph, AReadOnlyViewFollowsItsGraphAndRefusesChanges) {
  const auto graph = Build({});
  MapStruct::ReadOnlyMapHandle<char, std::string> view(graph);
  // Added after the view was made, and still seen through it below. "AA" is a node that is its own
  // child and parent.
  graph->AppendNode("AA");
  const std::pair<std::function<void()>, const char*> refusals[] = {
      {[&] { view.Clear(); }, "只读图操纵对象,禁用清除操作"},
      {[&] { view.Init({}, IdOf, nullptr); }, "只读图操纵对象,禁用初始化"},
      {[&] { view.AppendNode("B"); }, "只读图操纵对象,禁用追加节点"},
      {[&] { view.RemoveNode("A"); }, "只读图操纵对象,禁用移除节点"},
      {[&] { view.AppendRelation('A', 'A'); }, "只读图操纵对象,禁用追加关系"},
      {[&] { view.RemoveRelation('A', 'A'); }, "只读图操纵对象,禁用移除关系"},
  };
  for (const auto& [change, message] : refusals) {
    EXPECT_THAT(change, testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)));
  }
  EXPECT_EQ(Draw(view), "A>A>A ");

  // A view over no graph answers like an empty one.
  const MapStruct::ReadOnlyMapHandle<char, std::string> overNothing(nullptr);
  EXPECT_FALSE(overNothing.Inited() || overNothing['A'] || overNothing[std::string("A")]);
  EXPECT_TRUE(overNothing.GetIds().empty() && overNothing.GetDatas().empty());
}

TEST(RecordGraph, AStoredGraphKeepsLinksThatItsRecordsDoNotList) {
  using Names = MapHandle<std::string, std::string>;
  Names graph, restored;
  // The records name no children, so the link added next exists in the graph alone and survives
  // only if the links themselves are stored.
  graph.Init({"a", "b"}, std::identity(), [](const std::string&) { return std::vector<std::string>(); });
  graph.AppendRelation("b", "a");
  MapData<std::string, std::string> data;
  data.Capture(graph);

  data = Json::FromJson<decltype(data)>(Json::ToJson(data));
  // The assignment above replaces the whole object and JSON carries no functions, so the id
  // function has to be set again before Restore.
  data.GetID = std::identity();
  data.Restore(restored);
  EXPECT_EQ(restored["a"]->ParentNodes().at(0)->NodeID(), "b");
}

}  // namespace
}  // namespace Corvane::Map
