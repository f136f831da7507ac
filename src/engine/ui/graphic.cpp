/*
 * Caches a graphic's mesh and rebuilds it on demand. A mesh remembers the generation it was built
 * in and is current only while that equals the shared number, so raising the number outdates all
 * meshes at once without visiting any graphic.
 */
#include "engine/ui/graphic.h"

#include "engine/core/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct MeshGeneration {
  // Starts above 0, which in builtIn_ stands for dirty and so must not match.
  std::uint64_t number = 1;
};

}  // namespace

void Graphic::SetColor(Color color) {
  if (std::exchange(color_, color) != color) MarkMeshDirty();
}

void Graphic::SetTint(Color tint) {
  if (std::exchange(tint_, tint) != tint) Redraw();
}

void Graphic::MarkMeshDirty() {
  builtIn_ = 0;
  Redraw();
}

void Graphic::MarkAllMeshesDirty() {
  ++Slot<MeshGeneration>().number;
  Scene::Instance().RequestRedraw();
}

std::uint64_t Graphic::Generation() { return Slot<MeshGeneration>().number; }

const Mesh& Graphic::CurrentMesh() {
  if (builtIn_ == Generation()) return mesh_;
  // Set before building, so that a MarkMeshDirty call from within the build survives and causes
  // another one.
  builtIn_ = Generation();
  mesh_.vertices.clear();
  mesh_.texture.reset();
  Guarded([this] {
    BuildMesh(mesh_);
    for (MeshEffect* effect : GetNode().GetAll<MeshEffect>()) {
      if (effect->IsRunning()) effect->ModifyMesh(mesh_);
    }
  });
  bounds_ = mesh_.Bounds();
  return mesh_;
}

Rect Graphic::DrawnBounds() const { return builtIn_ == Generation() ? bounds_ : GetNode().LocalRect(); }

// Changes of the rectangle go unreported while a component is off.
void Graphic::OnEnable() { MarkMeshDirty(); }

// A hidden panel must not keep old pages of glyphs alive.
void Graphic::OnDisable() {
  Visual::OnDisable();
  mesh_ = {};
  builtIn_ = 0;
}

void MeshEffect::MarkMeshDirty() const {
  if (Graphic* graphic = GetNode().Get<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace engine
