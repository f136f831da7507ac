/*
 * Steps a coroutine body from one yield to the next and carries its exceptions out to whoever
 * stepped it.
 */
#include "framework/routine/enumerator.h"

#include <stdexcept>

namespace Corvane::KRoutine {

Enumerator::Enumerator(Coroutine coroutine)
    : promise_(&coroutine.promise(), [](promise_type* promise) { Coroutine::from_promise(*promise).destroy(); }) {}

bool Enumerator::MoveNext() {
  const auto promise = promise_;  // The body may drop the last other copy.
  if (!promise) return false;
  if (promise->executing) throw std::logic_error("a routine cannot step itself");
  const Coroutine coroutine = Coroutine::from_promise(*promise);
  if (coroutine.done()) return false;

  promise->executing = true;
  coroutine.resume();
  promise->executing = false;
  // The exchange clears the stored failure before raising it, so a later call just finds a
  // finished coroutine and returns false.
  if (promise->failure) std::rethrow_exception(std::exchange(promise->failure, nullptr));
  return !coroutine.done();
}

}  // namespace Corvane::KRoutine
