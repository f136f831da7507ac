#pragma once

#include <functional>
#include <memory>

#include "engine/jobs/job.h"
#include "engine/jobs/task.h"
#include "engine/web/web_request.h"

// Turns the engine's kinds of waiting into tasks without a value. None has a time-out.
namespace Corvane::ExtensionMethods {

// Completes with the request, however that went.
engine::Task<> GetAwaiter(const engine::WebRequestPtr& request);

// These two are watched from a node of the current scene; after a scene change they never complete.
engine::Task<> GetAwaiter(engine::JobHandle job);
engine::Task<> GetAwaiter(std::shared_ptr<engine::WaitObject> waitObject);

// Calls `start` at once with the function that completes the task. Calling that twice raises.
engine::Task<> GetAwaiter(const std::function<void(std::function<void()>)>& start);

}  // namespace Corvane::ExtensionMethods
