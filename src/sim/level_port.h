#pragma once

// What the controller needs of the user-made levels. The app plugs in the level client; this base is a game without
// levels.
class LevelPort {
 public:
  virtual ~LevelPort() = default;

  // Reads the word filter's lists.
  virtual void LoadShieldWorldAsset() {}
  // The next two ask the level server and return at once: to log in, and for the right to create levels.
  virtual void LoadServer() {}
  virtual void UnlockCustomEventPurview() {}
};
