#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/jobs/job.h"

namespace platform {
class Sdk;
}
namespace engine {
class Component;
class Node;
}  // namespace engine

// Publishes a picture of the screen to the platform's feed. One share is under way at a time. Part of the controller,
// which gives it its slot of the platform and what it books of each answer; the controller outlives it.
class Sharing : public engine::Object {
 public:
  using Callback = std::function<void(bool shared)>;
  struct Books {
    std::function<void()> shared;  // What a published share earns, before the caller hears of it.
    Callback answered;             // After the caller has heard, for every answer.
  };

  Sharing(const std::shared_ptr<platform::Sdk>& sdk, Books books) : sdk_(sdk), books_(std::move(books)) {}

  // From now on the feed's answers arrive here, once each however often this is called.
  void ListenToFeed();
  void ShareResult(engine::Component& host, std::string title, Callback shareResultCallback, engine::Node* drawRect);

 private:
  engine::Job ShareResult_Tap(std::string title, Callback answer, engine::Ref<engine::Node> drawRect);
  void OnFeedResult(int code, const std::string& message);

  const std::shared_ptr<platform::Sdk>& sdk_;
  Books books_;
  Callback tapShareResultAction_;
};
