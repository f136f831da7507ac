#include "ui_anim/effects/gradient.h"

#include <array>

namespace Corvane::UIOverride {

using namespace engine;

namespace {

constexpr int TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 4;

}  // namespace

void UIGradientForMesh::SetGradientDir(EGradientDir direction) {
  m_GradientDir = direction;
  MarkMeshDirty();
}

void UIGradientForMesh::SetColorArray(std::vector<Color32> stops) {
  m_ColorArray = std::move(stops);
  MarkMeshDirty();
}

void UIGradientForMesh::ModifyMesh(Mesh& mesh) {
  const std::vector<Vertex> stream = std::exchange(mesh.vertices, {});
  switch (m_GradientDir) {
    case EGradientDir::TopToBottom: return ApplyGradient_TopToBottom(stream, mesh);
    case EGradientDir::BottomToTop: return ApplyGradient_BottomToTop(stream, mesh);
    case EGradientDir::LeftToRight: return ApplyGradient_LeftToRight(stream, mesh);
    case EGradientDir::RightToLeft: return ApplyGradient_RightToLeft(stream, mesh);
  }
}

void UIGradientForMesh::ApplyGradient_TopToBottom(Stream stream, Mesh& out) const {
  ApplyGradient(stream, {TopLeft, TopRight}, {BottomLeft, BottomRight}, out);
}

void UIGradientForMesh::ApplyGradient_BottomToTop(Stream stream, Mesh& out) const {
  ApplyGradient(stream, {BottomLeft, BottomRight}, {TopLeft, TopRight}, out);
}

void UIGradientForMesh::ApplyGradient_LeftToRight(Stream stream, Mesh& out) const {
  ApplyGradient(stream, {TopLeft, BottomLeft}, {TopRight, BottomRight}, out);
}

void UIGradientForMesh::ApplyGradient_RightToLeft(Stream stream, Mesh& out) const {
  ApplyGradient(stream, {TopRight, BottomRight}, {TopLeft, BottomLeft}, out);
}

void UIGradientForMesh::ApplyGradient(Stream stream, Edge start, Edge end, Mesh& out) const {
  if (m_ColorArray.size() < 2) return;
  const std::size_t bands = m_ColorArray.size() - 1;
  for (; stream.size() >= Mesh::QuadVertices; stream = stream.subspan(Mesh::QuadVertices)) {
    std::array<Vertex, Mesh::QuadVertices> band;
    band[start.first] = CalcVertex(stream[start.first], m_ColorArray[0]);
    band[start.second] = CalcVertex(stream[start.second], m_ColorArray[0]);
    for (std::size_t stop = 1; stop <= bands; ++stop) {
      // Measured back from the end edge, so that the last band ends exactly on it.
      const float ratio = static_cast<float>(bands - stop) / static_cast<float>(bands);
      band[end.first] = CalcVertex(stream[end.first], stream[start.first], ratio, m_ColorArray[stop]);
      band[end.second] = CalcVertex(stream[end.second], stream[start.second], ratio, m_ColorArray[stop]);
      out.AddQuad(band[TopLeft], band[TopRight], band[BottomRight], band[BottomLeft]);
      band[start.first] = band[end.first];
      band[start.second] = band[end.second];
    }
  }
}

Vertex UIGradientForMesh::CalcVertex(Vertex vertex, Color32 color) {
  vertex.color = color.ToColor();
  return vertex;
}

Vertex UIGradientForMesh::CalcVertex(const Vertex& vertexA, const Vertex& vertexB, float ratio, Color32 color) {
  return {LerpUnclamped(vertexA.position, vertexB.position, ratio), color.ToColor(),
          LerpUnclamped(vertexA.uv, vertexB.uv, ratio)};
}

}  // namespace Corvane::UIOverride
