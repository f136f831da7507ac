#pragma once

#include <any>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/jobs/waits.h"

namespace Corvane::StageLoadCache {

// Bytes as a result type of their own, beside std::string for a text.
using ByteArray = std::vector<char>;

inline constexpr int SuccessCode = 0;
inline constexpr int FailureCode = 1;

template <class T = void>
class LoadRequestYield;

// A request of the download cache, whatever its result's type. A job may `co_await` it. It completes once.
template <>
class LoadRequestYield<void> : public engine::WaitObject {
 public:
  bool KeepWaiting() const override { return !IsDone; }
  bool Succeeded() const { return IsDone && Code == SuccessCode; }

  // `data` holds a shared_ptr to the result, or nothing.
  virtual void BaseComplete(int code, std::any data, std::string error);
  virtual void NotifyProgress() { OnUpdate(*this); }
  void Fail(std::string error) { BaseComplete(FailureCode, {}, std::move(error)); }

  engine::Event<const LoadRequestYield&> OnUpdate;
  engine::Event<int, const std::any&> OnComplete;
  std::string Error;
  bool IsDone = false;
  float Progress = 0;
  std::optional<std::queue<std::string>> RunningData;  // For the caller's own use.
  int Code = SuccessCode;
  std::any Data;
  std::shared_ptr<ByteArray> Bytes;  // The body as it was received; null when the result came from memory.
};

// The same with a typed result and a typed event, which fires after the plain one.
template <class T>
class LoadRequestYield : public LoadRequestYield<> {
 public:
  explicit LoadRequestYield(bool startRunningData) {
    if (!startRunningData) RunningData.emplace();
  }

  void Complete(int code, std::shared_ptr<T> data, std::string error) {
    LoadRequestYield<>::BaseComplete(code, data ? std::any(data) : std::any(), std::move(error));
    Data = std::move(data);
    OnComplete(code, Data);
  }

  void BaseComplete(int code, std::any data, std::string error) override {
    const auto* typed = std::any_cast<std::shared_ptr<T>>(&data);
    Complete(code, typed ? *typed : nullptr, std::move(error));
  }

  engine::Event<int, const std::shared_ptr<T>&> OnComplete;
  std::shared_ptr<T> Data;
};

template <class T = void>
using RequestPtr = std::shared_ptr<LoadRequestYield<T>>;

}  // namespace Corvane::StageLoadCache
