#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

// Holds a scene's wishes for the window's proportions. Nothing acts on them.
class AspectRatioController : public engine::Component {
 public:
  engine::Event<int, int, bool> resolutionChangedEvent;  // Width, height, full screen.
  bool allowFullscreen = true;
  float aspectRatioWidth = 16;
  float aspectRatioHeight = 9;
  int minWidthPixel = 512;
  int minHeightPixel = 512;
  int maxWidthPixel = 2048;
  int maxHeightPixel = 2048;
  float aspect = 0;
  int setWidth = -1;
  int setHeight = -1;
  bool wasFullscreenLastFrame = false;
  bool started = false;
  int pixelHeightOfCurrentScreen = 0;
  int pixelWidthOfCurrentScreen = 0;
  bool quitStarted = false;
};

// The place for a panel that edits the UI while the game runs. The game ships no such panel.
class RunningUIEditorManager : public engine::Component {
 public:
  // Puts the built-in template "RunningEditorManagerPanel" on the first canvas, if there are both.
  static void Show();
  void Load(engine::Node& /*canvasRoot*/) {}
};
