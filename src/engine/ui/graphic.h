#pragma once

#include <cstdint>

#include "engine/graphics/mesh.h"
#include "engine/ui/visual.h"

namespace engine {

// Something drawn. A subclass builds a mesh, which is kept until it is marked dirty and is built only when it is in
// view. A plain Graphic draws nothing but still catches the pointer.
class Graphic : public Visual {
 public:
  Graphic() : Visual(Role::Graphic) {}
  Graphic(const Graphic& other) : Visual(other), catchesPointer(other.catchesPointer), color_(other.color_) {}

  // Goes into the mesh, where effects see it.
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // Multiplied in when drawing; for a control's pressed and disabled looks.
  Color Tint() const { return tint_; }
  void SetTint(Color tint);

  void MarkMeshDirty();
  // For when the screen's scale changes.
  static void MarkAllMeshesDirty();
  // The mesh with the node's effects applied, built now if need be.
  const Mesh& CurrentMesh();
  // Where it draws, in local coordinates: the node's rectangle as long as the mesh is not built.
  Rect DrawnBounds() const;
  // The upright rectangle around that after a transform.
  virtual Rect BoundsAfter(const Mat4& transform) { return TransformedBounds(transform, DrawnBounds()); }
  // Where the mesh's coordinates lie in the world.
  virtual Mat4 MeshToWorld() const { return GetNode().WorldMatrix(); }

  // True moves the node's origin onto a whole screen pixel when drawing, which keeps glyphs sharp.
  virtual bool SnapsToPixels() const { return false; }
  // False for a graphic that may draw far outside its rectangle; its mesh is then built before it is culled.
  virtual bool StaysInRect() const { return true; }

  bool catchesPointer = true;

 protected:
  virtual void BuildMesh(Mesh& /*emptyMesh*/) {}
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { MarkMeshDirty(); }

 private:
  static std::uint64_t Generation();  // Counts the calls of MarkAllMeshesDirty.

  Color color_;
  Color tint_;
  Mesh mesh_;
  Rect bounds_;
  std::uint64_t builtIn_ = 0;  // The generation of meshes that this one belongs to; 0 when dirty.
};

// Edits the mesh of the graphic on its node after each build, in component order.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void OnEnable() override { MarkMeshDirty(); }
  void OnDisable() override { MarkMeshDirty(); }
  void MarkMeshDirty() const;
};

}  // namespace engine
