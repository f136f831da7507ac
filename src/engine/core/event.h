#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Names one subscription of one event. The default value names none.
enum class Subscription : std::uint64_t {};

namespace detail {

// The bytes of a member-function pointer; all zero for any other handler.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOf(Method method) {
  static_assert(sizeof(Method) <= sizeof(MethodKey));
  MethodKey key{};
  std::memcpy(key.data(), &method, sizeof method);
  return key;
}

struct Listener {
  virtual ~Listener() = default;
  virtual std::unique_ptr<Listener> Copy() const = 0;
  bool IsLive() const { return !removed && (!owner.Identity() || owner); }

  Subscription id{};
  Ref<Object> owner;
  MethodKey method{};
  bool wired = false;
  bool removed = false;
};

// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  // A copy has only the wired listeners: the copy of a component subscribes for itself when it is created.
  EventBase(const EventBase& other);
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(EventBase other) noexcept;
  ~EventBase();

  void Unsubscribe(Subscription id);
  void UnsubscribeAll(const Object& owner);
  void Clear();
  std::size_t ListenerCount() const;
  bool HasListeners() const { return ListenerCount() > 0; }

 protected:
  Subscription Add(std::unique_ptr<Listener> listener);
  Listener* FindLast(const Object& owner, const MethodKey& method) const;
  void Fire(void (*call)(Listener&, void*), void* context) const;

 private:
  struct List;
  std::shared_ptr<List> list_;
};

// Handlers may leave out the event's arguments altogether.
template <class F, class... Args>
decltype(auto) CallWithOrWithout(F&& call, Args&... args) {
  if constexpr (std::is_invocable_v<F, Args&...>) {
    return call(args...);
  } else {
    return call();
  }
}

}  // namespace detail

// The subscriptions alive in the running engine, for finding leaks.
std::size_t SubscriptionCount();

// A multicast event. Listeners run in the order in which they subscribed. It is safe to subscribe, unsubscribe or
// destroy the event while it fires; a listener added meanwhile waits for the next firing. A listener that raises is
// logged and the others still run. Use it through its two names below, Event and Hook.
template <class Result, class... Args>
class BasicEvent : public detail::EventBase {
 public:
  // Lasts until it is unsubscribed or the event dies.
  template <class F>
  Subscription Subscribe(F handler) {
    return Add(MakeListener(std::move(handler)));
  }

  // Ends with `owner` at the latest. `handler` is a function, or a method of the owner.
  template <class Owner, class F>
  Subscription Subscribe(Owner& owner, F handler) {
    return Add(MakeListener(owner, std::move(handler)));
  }

  // Like Subscribe, but part of the scene's make-up: it is copied with a template, and the copy calls the copy of
  // the owner. A function given here captures Refs, never raw pointers.
  template <class Owner, class F>
  Subscription Wire(Owner& owner, F handler) {
    auto listener = MakeListener(owner, std::move(handler));
    listener->wired = true;
    return Add(std::move(listener));
  }

  template <class Method>
  bool IsSubscribed(const Object& owner, Method method) const {
    return FindLast(owner, detail::KeyOf(method)) != nullptr;
  }

  // Ends the latest subscription of this method on this object.
  template <class Method>
  void Unsubscribe(const Object& owner, Method method) {
    if (const detail::Listener* listener = FindLast(owner, detail::KeyOf(method))) Unsubscribe(listener->id);
  }
  using EventBase::Unsubscribe;

  // Fires. A Hook answers with its last listener's value, or with nothing when it has none.
  auto operator()(Args... args) const {
    if constexpr (std::is_void_v<Result>) {
      Each([&](Handler& handler) { handler.call(args...); });
    } else {
      std::optional<Result> last;
      Each([&](Handler& handler) { last = handler.call(args...); });
      return last;
    }
  }

 private:
  struct Handler final : detail::Listener {
    std::unique_ptr<Listener> Copy() const override { return std::make_unique<Handler>(*this); }
    std::function<Result(Args&...)> call;
  };

  template <class F>
  static std::unique_ptr<Handler> MakeListener(F function) {
    auto handler = std::make_unique<Handler>();
    handler->call = [function = std::move(function)](Args&... args) mutable {
      return static_cast<Result>(detail::CallWithOrWithout(function, args...));
    };
    return handler;
  }

  template <class Owner, class F>
  static std::unique_ptr<Handler> MakeListener(Owner& owner, F function) {
    std::unique_ptr<Handler> handler;
    if constexpr (std::is_member_function_pointer_v<F>) {
      handler = MakeListener(
          [target = Ref<Owner>(owner), function](auto&... args) -> std::invoke_result_t<F, Owner&, decltype(args)...> {
            return std::invoke(function, *target, args...);
          });
      handler->method = detail::KeyOf(function);
    } else {
      handler = MakeListener(std::move(function));
    }
    handler->owner = owner;
    return handler;
  }

  template <class Visit>
  void Each(Visit visit) const {
    Fire([](detail::Listener& listener,
            void* context) { (*static_cast<Visit*>(context))(static_cast<Handler&>(listener)); },
         &visit);
  }
};

template <class... Args>
using Event = BasicEvent<void, Args...>;

// An event whose listeners answer.
template <class Result, class... Args>
using Hook = BasicEvent<Result, Args...>;

}  // namespace engine
