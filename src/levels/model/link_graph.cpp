/*
 * Resolves the links between a level's events to list indices and follows them in either
 * direction. The constructor maps ids to indices, Find looks a link up there, Walk goes forward
 * from the first event, and LeadingTo goes backward from a target. The span and the string_view
 * keys own nothing, so the events and their ids must stay in place and unchanged while the graph
 * is used.
 */
#include "levels/model/link_graph.h"

LinkGraph::LinkGraph(std::span<const std::shared_ptr<EventData>> events) : events_(events) {
  // try_emplace leaves an existing key alone: ids "a", "b", "a" give a=0 and b=1.
  for (std::size_t place = 0; place < events.size(); ++place) places_.try_emplace(events[place]->EventStruct.ID, place);
  // Without this, an event with an empty id would become the target of every choice that has no
  // link.
  places_.erase("");
}

std::optional<std::size_t> LinkGraph::Find(std::string_view id) const {
  const auto found = places_.find(id);
  return found == places_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::size_t> LinkGraph::Walk(const std::function<void(EventData::Ask&)>& onRing) const {
  // OnTheWay events are those still on the stack. Reaching one closes a ring, whereas reaching a
  // Left one is just a second path to it.
  enum class Mark { Unseen, OnTheWay, Left };
  struct Step {
    std::size_t event;
    std::size_t nextChoice = 0;
  };

  std::vector<Mark> marks(events_.size(), Mark::Unseen);
  std::vector<std::size_t> met;
  std::vector<Step> way;
  const auto enter = [&](std::size_t event) {
    marks[event] = Mark::OnTheWay;
    met.push_back(event);
    way.push_back({event});
  };

  if (!events_.empty()) enter(0);
  while (!way.empty()) {
    Step& step = way.back();
    const std::span<EventData::Ask> asks = events_[step.event]->AskCollection();
    if (step.nextChoice == asks.size()) {
      marks[step.event] = Mark::Left;
      way.pop_back();
      continue;
    }
    // The index advances before enter() can grow the stack, which may invalidate `step`; it must
    // not be used after that call.
    EventData::Ask& ask = asks[step.nextChoice++];
    const std::optional<std::size_t> next = Find(ask.NextEventID);
    if (!next) continue;
    if (marks[*next] == Mark::Unseen) {
      enter(*next);
    } else if (marks[*next] == Mark::OnTheWay && onRing) {
      onRing(ask);
    }
  }
  return met;
}

std::vector<bool> LinkGraph::LeadingTo(std::size_t target) const {
  // Links turned round: sources[x] lists the events with a choice leading to x, once per such
  // choice.
  std::vector<std::vector<std::size_t>> sources(events_.size());
  for (std::size_t event = 0; event < events_.size(); ++event) {
    for (const EventData::Ask& ask : events_[event]->AskCollection()) {
      if (const auto next = Find(ask.NextEventID)) sources[*next].push_back(event);
    }
  }

  std::vector<bool> leads(events_.size());
  leads[target] = true;
  for (std::vector<std::size_t> open{target}; !open.empty();) {
    const std::size_t event = open.back();
    open.pop_back();
    for (const std::size_t source : sources[event]) {
      // Only an unmarked event is queued, so rings end and repeated sources cost nothing. With
      // 0→1→2→1 and target 2, event 1 is queued, then 0, and 2 is not queued again.
      if (!leads[source]) open.push_back(source);
      leads[source] = true;
    }
  }
  return leads;
}
