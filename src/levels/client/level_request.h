#pragma once

#include <functional>
#include <string>

#include "engine/jobs/task.h"
#include "engine/web/url.h"
#include "framework/json/value.h"

// One question to the level server, and what is common to all its answers.
struct LevelRequest {
  enum class Outcome { Done, Unreachable, LevelGone, Failed };
  enum class Body { Json, JsonOrItsBase64 };
  // Takes in an answer whose code is 0, and raises Json::Error for one that it cannot use.
  using Reader = std::function<void(const Corvane::Json::Value& answer)>;

  // A refusal and an unusable answer each show a tip.
  engine::Task<Outcome> Send(Reader read = {}) const;

  std::string url;
  engine::FormFields form;
  Body body = Body::Json;
};
