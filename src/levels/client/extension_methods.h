#pragma once

#include "framework/defer/awaiters.h"

// The game's name for the framework's awaiter: a task that is done the moment a web request is.
namespace ExtensionMethods {

using Corvane::ExtensionMethods::GetAwaiter;

}  // namespace ExtensionMethods
