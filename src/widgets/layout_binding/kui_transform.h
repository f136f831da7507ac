#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "widgets/flag_states/kui_control.h"
#include "widgets/layout_binding/kui_bind_struct.h"

class KUITransform;

// Something whose rectangle can be followed.
class IKUIDimensions {
 public:
  virtual engine::Event<KUITransform&>& OnDimensionsChanged() = 0;

 protected:
  ~IKUIDimensions() = default;
};

// Makes its node follow another when that moves or changes size, and lets others follow it. Every placement is the
// node's start rectangle plus all that the target has changed since its own start, so nothing drifts. It needs a
// KUIRoot above it.
//
// A node may have several, for several targets. The first to start drives the others: a change of its target places
// the node by the sum of all their bindings.
class KUITransform : public engine::Component, public IKUIDimensions {
 public:
  bool OpenBind = false;                // Without it the node can be followed, but follows nothing.
  engine::Ref<KUITransform> BindTrans;  // Set it before creation. Left empty, it becomes the parent's.
  KUIBindStruct BindStruct;

  engine::Event<KUITransform&>& OnDimensionsChanged() override { return onDimensionsChanged_; }

  const KUIDimensions& Dimensions() const { return dimensions_; }
  KUIRoot* UIRoot() const { return root_.Get(); }
  KUIControl* UIControl() const { return control_.Get(); }  // The nearest on or above the node.
  bool OtherControl() const { return otherControl_; }       // Another one on the node drives this one.

  // Takes the rectangle as it is now for the start rectangle.
  void InitStartData();
  void UpdateCurrentData();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  bool AtRest() const override;

  void RectHasChanged();
  virtual void BindTransDimensionsChanged(KUITransform& bindTrans);
  // Nothing when the binding is closed or has no target.
  virtual std::optional<KUIBindChange> BindTransDimensionsChanged_GetChangeValue(const KUITransform* bindTrans) const;

 private:
  bool Drives() const { return root_ && !otherControl_; }
  void Place(const KUIBindChange& change);

  engine::Event<KUITransform&> onDimensionsChanged_;
  engine::Ref<KUIRoot> root_;
  engine::Ref<KUIControl> control_;
  KUIDimensions dimensions_;
  std::vector<engine::Ref<KUITransform>> otherTranses_;
  bool otherControl_ = false;
};

// Marks a node of the bound family as animated. It does nothing itself.
class KUIAnim : public engine::Component {};
