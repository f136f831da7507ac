#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Corvane {

// A stack of idle objects that are lent out and taken back. T is a handle: a Ref, a shared_ptr or a pointer. The pool
// never destroys anything, and each of its three callbacks may be left out.
template <class T>
class GeneralPool {
 public:
  using CreateFunc = std::function<T()>;  // Makes an object when none is idle.
  using PassFunc = std::function<T(T)>;   // Prepares an object on its way out or back; its result goes on.

  GeneralPool() = default;
  GeneralPool(CreateFunc create, PassFunc init, PassFunc retrieve)
      : create_(std::move(create)), init_(std::move(init)), retrieve_(std::move(retrieve)) {}
  virtual ~GeneralPool() = default;

  virtual void ResetCreate(CreateFunc create) { create_ = std::move(create); }
  virtual void ResetInit(PassFunc init) { init_ = std::move(init); }
  virtual void ResetRetrieve(PassFunc retrieve) { retrieve_ = std::move(retrieve); }

  // The object that came back last, or else a new one.
  virtual T Get() {
    T item{};
    if (!cache_.empty()) {
      item = std::move(cache_.back());
      cache_.pop_back();
    } else if (create_) {
      item = create_();
    }
    return init_ ? init_(std::move(item)) : item;
  }

  // Takes an object back, from wherever it came. It is never idle twice.
  virtual void Set(T t) { Store(Retrieve(std::move(t))); }

  // Takes back every value of the map and empties it.
  template <class Map>
  void ClearDict(Map& dict) {
    for (const auto& [key, value] : dict) Set(value);
    dict.clear();
  }

 protected:
  T Retrieve(T t) { return retrieve_ ? retrieve_(std::move(t)) : t; }
  bool IsIdle(const T& t) const { return std::find(cache_.begin(), cache_.end(), t) != cache_.end(); }

  // False when it was idle already.
  bool Store(const T& t) {
    if (IsIdle(t)) return false;
    cache_.push_back(t);
    return true;
  }

  std::vector<T> cache_;

 private:
  CreateFunc create_;
  PassFunc init_;
  PassFunc retrieve_;
};

}  // namespace Corvane
