#pragma once

#include <limits>

#include "levels/browser/level_tab.h"

// Everyone's levels, as the server lists them. A level is downloaded when it is played.
class WebTab : public LevelTab {
 private:
  engine::Job ShowPage() override;
  // The list's end is known only once a page comes back empty.
  int LastStart() const override { return std::numeric_limits<int>::max(); }
  void Play(CustomEventItemUI& row) override { StartJob(Download(row)); }

  engine::Job Download(engine::Ref<CustomEventItemUI> row);
};
