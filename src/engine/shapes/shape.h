#pragma once

#include "engine/shapes/material.h"
#include "engine/ui/graphic.h"

namespace engine {

// A graphic in three dimensions, free of its node's rectangle, with a material. Like every graphic it is drawn in tree
// order and from both sides; depth hides nothing.
class Shape : public Graphic {
 public:
  Shape() { catchesPointer = false; }

  const MaterialPtr& GetMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material);  // Without one the shape is white.
  // Properties that hold for this shape alone, in place of the material's.
  void SetOverrides(MaterialProperties overrides);

  bool StaysInRect() const override { return false; }
  Rect BoundsAfter(const Mat4& transform) override;

 protected:
  virtual void BuildShape(Mesh& mesh, Color color) const = 0;

 private:
  void OnCreate() override { FollowMaterial(); }
  void BuildMesh(Mesh& mesh) final;
  void FollowMaterial();
  Color ColorProperty(std::string_view name, Color fallback) const;

  MaterialPtr material_;
  MaterialProperties overrides_;
};

}  // namespace engine
