#include "support/pictures.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/io/files.h"
#include "engine/ui/canvas.h"

namespace test {

using namespace engine;

Node& MakeCanvas() {
  Node& node = MakeOverlay();
  node.Get<Canvas>()->SetCamera(&Node::Create("Camera").Add<Camera>());
  return node;
}

Node& MakeOverlay() {
  Screen::Instance().background = Color::White();
  Node& node = Node::Create("Canvas");
  node.Add<Canvas>().SetReferenceSize({720, 1280});
  return node;
}

void Snapshot(std::string_view name) {
  const char* folder = std::getenv("TEATABLE_PICTURES");
  if (!folder) return;
  const auto path = std::filesystem::path(folder) / (std::string(name) + ".png");
  if (!ReplaceFile(path, Screen::Instance().Capture().EncodePng()))
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace test
