#pragma once

#include "engine/scene/node.h"

// These size their node after a child's size, kept between two limits and then multiplied by the rate. Each limit is a
// number or, when its FollowRect is set, that node's size, plus its offset.
namespace Corvane::StageSingleComponent {

class UIHeightFollowChild : public engine::Component {
 public:
  engine::Ref<engine::Node> TargetChildRect;
  float MinHeight = 0;
  engine::Ref<engine::Node> MinHeightFollowRect;
  float MinOffset = 0;
  float MaxHeight = 0;
  engine::Ref<engine::Node> MaxHeightFollowRect;
  float MaxOffset = 0;
  float heightRate = 1;

 private:
  void OnFrame() override;
};

class UIWidthFollowChild : public engine::Component {
 public:
  engine::Ref<engine::Node> TargetChildRect;
  float MinWidth = 0;
  engine::Ref<engine::Node> MinWidthFollowRect;
  float MinOffset = 0;
  float MaxWidth = 0;
  engine::Ref<engine::Node> MaxWidthFollowRect;
  float MaxOffset = 0;
  float widthRate = 1;

 private:
  void OnFrame() override;
};

}  // namespace Corvane::StageSingleComponent
