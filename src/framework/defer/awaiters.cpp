#include "framework/defer/awaiters.h"

#include "framework/scene/host.h"

namespace Corvane::ExtensionMethods {
namespace {

using namespace engine;

// Runs the jobs that watch other jobs and wait objects.
class ExtensionCompHandle : public Component {
 public:
  static ExtensionCompHandle& Instance() { return Host<ExtensionCompHandle>("ExtensionCompHandle"); }

  void CheckRoutineOver(JobHandle job, std::function<void()> callback) {
    StartJob(CallAfter(std::move(job), std::move(callback)));
  }
  void CheckYieldOver(std::shared_ptr<WaitObject> waitObject, std::function<void()> callback) {
    StartJob(CallAfter(std::move(waitObject), std::move(callback)));
  }

 private:
  template <class Awaited>
  static Job CallAfter(Awaited awaited, std::function<void()> callback) {
    co_await awaited;
    callback();
  }
};

}  // namespace

Task<> GetAwaiter(const std::function<void(std::function<void()>)>& start) {
  const Promise<> promise;
  start([promise] { promise.Complete(); });
  return promise.GetTask();
}

Task<> GetAwaiter(const WebRequestPtr& request) {
  if (!request) throw AbsentObject();
  return GetAwaiter([&](std::function<void()> complete) { request->WhenDone(std::move(complete)); });
}

Task<> GetAwaiter(JobHandle job) {
  return GetAwaiter(
      [&](std::function<void()> complete) { ExtensionCompHandle::Instance().CheckRoutineOver(job, complete); });
}

Task<> GetAwaiter(std::shared_ptr<WaitObject> waitObject) {
  return GetAwaiter(
      [&](std::function<void()> complete) { ExtensionCompHandle::Instance().CheckYieldOver(waitObject, complete); });
}

}  // namespace Corvane::ExtensionMethods
