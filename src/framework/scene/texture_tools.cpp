#include "framework/scene/texture_tools.h"

#include <utility>

#include "framework/defer/awaiters.h"
#include "framework/scene/host.h"

namespace Corvane::Tools::TextureTools {
namespace {

using namespace engine;

// Runs the captures.
class InnterTask : public PersistentComponent {
 public:
  static InnterTask& Instance() { return Host<InnterTask>("TextureTools"); }
};

// A capture that is asked for after this frame was drawn has to see the next one drawn as well.
Job AfterDrawing() {
  co_await EndOfFrame();
  co_await NextFrame();
}

std::shared_ptr<RenderTarget> Prepare(int width, int height, const ReadyAction& readyAction) {
  auto target = std::make_shared<RenderTarget>(width, height);
  if (readyAction) readyAction(target);
  return target;
}

// Reads the target through the screen, as the active one, and gives the screen back what it was showing before.
Picture ReadBack(const std::shared_ptr<RenderTarget>& target) {
  Screen& screen = Screen::Instance();
  const std::shared_ptr<RenderTarget> previous = std::exchange(screen.activeTarget, target);
  Picture picture = screen.ReadPixels();
  screen.activeTarget = previous;
  return picture;
}

Job Capture(int width, int height, ReadyAction readyAction, std::function<void(Picture)> overAction) {
  const auto target = Prepare(width, height, readyAction);
  co_await AfterDrawing();
  Picture picture = ReadBack(target);
  if (overAction) overAction(std::move(picture));
}

}  // namespace

Task<Picture> GetScreenImage(int width, int height, ReadyAction readyAction) {
  const auto target = Prepare(width, height, readyAction);
  co_await ExtensionMethods::GetAwaiter(InnterTask::Instance().StartJob(AfterDrawing()));
  co_return ReadBack(target);
}

void GetScreenImage(int width, int height, ReadyAction readyAction, std::function<void(Picture)> overAction) {
  InnterTask::Instance().StartJob(Capture(width, height, std::move(readyAction), std::move(overAction)));
}

Picture ScaleTexture(const Picture& source, float targetWidth, float targetHeight) {
  Picture scaled(TruncateToInt(targetWidth), TruncateToInt(targetHeight));
  const Vec2 size(scaled.Width(), scaled.Height());
  for (int y = 0; y < scaled.Height(); ++y) {
    for (int x = 0; x < scaled.Width(); ++x) scaled.At(x, y) = Color32::From(source.Sample(Vec2(x, y) / size));
  }
  return scaled;
}

}  // namespace Corvane::Tools::TextureTools
