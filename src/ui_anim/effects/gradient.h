#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace Corvane::UIOverride {

// Paints a gradient into every quad of a graphic, and so into each glyph of a text, by cutting the quad into one band
// for each pair of neighbouring stops. With fewer than two stops, or no valid direction, nothing is drawn.
class UIGradientForMesh : public engine::MeshEffect {
 public:
  enum class EGradientDir { TopToBottom, BottomToTop, LeftToRight, RightToLeft };

  EGradientDir GradientDir() const { return m_GradientDir; }
  void SetGradientDir(EGradientDir direction);
  const std::vector<engine::Color32>& ColorArray() const { return m_ColorArray; }
  void SetColorArray(std::vector<engine::Color32> stops);

  void ModifyMesh(engine::Mesh& mesh) override;

  static engine::Vertex CalcVertex(engine::Vertex vertex, engine::Color32 color);
  static engine::Vertex CalcVertex(const engine::Vertex& vertexA, const engine::Vertex& vertexB, float ratio,
                                   engine::Color32 color);

 private:
  using Stream = std::span<const engine::Vertex>;

  // A side of a quad: the places of its two corners among the quad's six vertices.
  struct Edge {
    int first, second;
  };

  void ApplyGradient_TopToBottom(Stream stream, engine::Mesh& out) const;
  void ApplyGradient_BottomToTop(Stream stream, engine::Mesh& out) const;
  void ApplyGradient_LeftToRight(Stream stream, engine::Mesh& out) const;
  void ApplyGradient_RightToLeft(Stream stream, engine::Mesh& out) const;
  void ApplyGradient(Stream stream, Edge start, Edge end, engine::Mesh& out) const;

  EGradientDir m_GradientDir = EGradientDir::TopToBottom;
  std::vector<engine::Color32> m_ColorArray{{0, 0, 0, 255}, {255, 255, 255, 255}};
};

}  // namespace Corvane::UIOverride

// The game's name for the same effect.
class GradientForImage : public Corvane::UIOverride::UIGradientForMesh {};
