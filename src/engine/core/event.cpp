#include "engine/core/event.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/census.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Events also live outside any engine, so these two cannot be slots. They carry nothing from one run to the next.
thread_local std::uint64_t lastSubscription = 0;
thread_local std::size_t storedListeners = 0;

}  // namespace

std::size_t SubscriptionCount() { return storedListeners; }

namespace detail {
namespace {

// The listeners of one event, linked with those of all others so that a census can find them without an event
// costing more to make.
struct LinkedListeners {
  LinkedListeners() : next(first) {
    if (next) next->previous = this;
    first = this;
  }
  LinkedListeners(const LinkedListeners&) = delete;
  LinkedListeners& operator=(const LinkedListeners&) = delete;
  ~LinkedListeners() {
    (previous ? previous->next : first) = next;
    if (next) next->previous = previous;
  }

  static thread_local LinkedListeners* first;
  LinkedListeners* previous = nullptr;
  LinkedListeners* next = nullptr;
  std::vector<std::unique_ptr<Listener>> listeners;
};

thread_local LinkedListeners* LinkedListeners::first = nullptr;

}  // namespace

// Shared with every firing in progress, so that it outlives an event destroyed by its own listener.
struct EventBase::List : LinkedListeners {
  ~List() { storedListeners -= listeners.size(); }

  void DropEnded() {
    if (firings > 0) return;
    const auto isLive = [](const auto& listener) { return listener->IsLive(); };
    if (std::ranges::all_of(listeners, isLive)) return;
    // What a listener captured may touch this event as it dies, so the list is made whole first.
    std::vector<std::unique_ptr<Listener>> ended;
    for (auto& listener : listeners) {
      if (!listener->IsLive()) ended.push_back(std::move(listener));
    }
    storedListeners -= std::erase(listeners, nullptr);
  }

  int firings = 0;
};

EventBase::EventBase(const EventBase& other) {
  if (!other.list_) return;
  for (const auto& listener : other.list_->listeners) {
    if (!listener->wired || !listener->IsLive()) continue;
    // Not through Add: the copy of the owner may not exist yet, and would be taken for gone.
    if (!list_) list_ = std::make_shared<List>();
    list_->listeners.push_back(listener->Copy());
    ++storedListeners;
  }
}

EventBase& EventBase::operator=(EventBase other) noexcept {
  std::swap(list_, other.list_);
  return *this;
}

EventBase::~EventBase() { Clear(); }

Subscription EventBase::Add(std::unique_ptr<Listener> listener) {
  if (!list_) list_ = std::make_shared<List>();
  list_->DropEnded();
  listener->id = Subscription{++lastSubscription};
  ++storedListeners;
  return list_->listeners.emplace_back(std::move(listener))->id;
}

void EventBase::Unsubscribe(Subscription id) {
  if (!list_) return;
  for (auto& listener : list_->listeners) listener->removed |= listener->id == id;
  list_->DropEnded();
}

void EventBase::UnsubscribeAll(const Object& owner) {
  if (!list_) return;
  for (auto& listener : list_->listeners) listener->removed |= listener->owner.Get() == &owner;
  list_->DropEnded();
}

void EventBase::Clear() {
  if (!list_) return;
  for (auto& listener : list_->listeners) listener->removed = true;
  list_.reset();
}

std::size_t EventBase::ListenerCount() const {
  return list_ ? std::ranges::count_if(list_->listeners, [](const auto& listener) { return listener->IsLive(); }) : 0;
}

Listener* EventBase::FindLast(const Object& owner, const MethodKey& method) const {
  if (!list_) return nullptr;
  const auto found = std::find_if(list_->listeners.rbegin(), list_->listeners.rend(), [&](const auto& listener) {
    return listener->IsLive() && listener->owner.Get() == &owner && listener->method == method;
  });
  return found == list_->listeners.rend() ? nullptr : found->get();
}

void EventBase::Fire(void (*call)(Listener&, void*), void* context) const {
  if (!list_) return;
  const std::shared_ptr<List> list = list_;
  ++list->firings;
  for (std::size_t i = 0, count = list->listeners.size(); i < count; ++i) {
    Listener& listener = *list->listeners[i];
    if (listener.IsLive()) Guarded([&] { call(listener, context); });
  }
  --list->firings;
  list->DropEnded();
}

}  // namespace detail

EventCensus TakeEventCensus() {
  std::unordered_map<const void*, std::size_t> places;
  EventCensus census;
  for (const detail::LinkedListeners* list = detail::LinkedListeners::first; list; list = list->next) {
    for (const auto& listener : list->listeners) {
      if (!listener->IsLive()) continue;
      if (!listener->owner.Identity()) {
        ++census.ownerless;
        continue;
      }
      const auto [place, isNew] = places.try_emplace(listener->owner.Identity(), census.owned.size());
      if (isNew) census.owned.emplace_back(listener->owner, 0);
      ++census.owned[place->second].second;
    }
  }
  return census;
}

}  // namespace engine
