#pragma once

#include "levels/browser/level_tab.h"

// The player's bookmarks. Each level is downloaded as its row is made, and one that is gone loses its bookmark.
class SavedTab : public LevelTab {
 private:
  engine::Job ShowPage() override;
  int LastStart() const override;
};
