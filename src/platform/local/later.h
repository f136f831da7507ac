#pragma once

#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/jobs/task.h"
#include "platform/error.h"

// The stand-in never answers inside the call that asks, since no real platform would.
namespace platform {

// Runs `call` in the next frame, unless `owner` is gone by then.
template <class F>
void Later(engine::Object& owner, F call) {
  engine::Engine::Current().Post([alive = engine::Ref<engine::Object>(owner), call = std::move(call)] {
    if (alive) call();
  });
}

// A task that fails with `error` if that is set by the next frame, and else ends with what `answer` returns then.
template <class T, class F>
engine::Task<T> AnswerLater(engine::Object& owner, const std::optional<Error>& error, F answer) {
  const engine::Promise<T> promise;
  Later(owner, [promise, &error, answer = std::move(answer)] {
    if (error) return promise.Fail(std::make_exception_ptr(*error));
    promise.Complete(answer());
  });
  return promise.GetTask();
}

}  // namespace platform
