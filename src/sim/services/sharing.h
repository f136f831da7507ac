#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/jobs/job.h"

class DataController;

namespace engine {
class Component;
class Node;
}  // namespace engine

// Publishes a picture of the screen to the platform's feed, and rewards the player for it. One share is under way
// at a time. Part of the controller.
class Sharing : public engine::Object {
 public:
  using Callback = std::function<void(bool shared)>;

  explicit Sharing(DataController& controller) : controller_(controller) {}

  // From now on the feed's answers arrive here, once each however often this is called.
  void ListenToFeed();
  void ShareResult(engine::Component& host, std::string title, Callback shareResultCallback, engine::Node* drawRect);
  // What a published share earns: counts, the day's award, talents that shares unlock.
  void Reward() const;

 private:
  engine::Job ShareResult_Tap(std::string title, Callback answer, engine::Ref<engine::Node> drawRect);
  void OnFeedResult(int code, const std::string& message);

  DataController& controller_;
  Callback tapShareResultAction_;
};
