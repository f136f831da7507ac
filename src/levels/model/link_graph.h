#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/records/event_data.h"

// A passing view of how a level's events lead to one another. Events are named by their place in the list; of two with
// the same id, links mean the first. Each question takes one pass, without recursion.
class LinkGraph {
 public:
  explicit LinkGraph(std::span<const std::shared_ptr<EventData>> events);

  // Where a link leads; nowhere for an empty or unknown id.
  std::optional<std::size_t> Find(std::string_view id) const;
  // What the first event leads to, itself included, depth first in the order of the choices. `onRing` is told of each
  // choice that leads back to an event on the way to it.
  std::vector<std::size_t> Walk(const std::function<void(EventData::Ask&)>& onRing = {}) const;
  // For each event, whether it is `target` or leads there.
  std::vector<bool> LeadingTo(std::size_t target) const;

 private:
  std::span<const std::shared_ptr<EventData>> events_;
  std::unordered_map<std::string_view, std::size_t> places_;
};
