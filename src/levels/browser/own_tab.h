#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "levels/browser/level_tab.h"

// The player's own levels, which are created, edited and deleted here.
//
// The editor works on a draft, so a level stays as the server has it until an upload succeeds. A draft whose upload
// failed is kept for the rest of the run, and is what the editor opens the next time.
class OwnTab : public LevelTab {
 public:
  void Create() { OpenDraft(nullptr); }

 private:
  engine::Job ShowFirstPage() override;
  engine::Job ShowPage() override;
  int LastStart() const override { return static_cast<int>(ids_.size()) - 1; }

  void ShowCount() const;
  // Of that row's level, or of a new one for null.
  void OpenDraft(engine::Ref<CustomEventItemUI> row);
  engine::Job FinishDraft(engine::Ref<CustomEventItemUI> row);
  void AskToDelete(CustomEventItemUI& row);
  engine::Job Delete(engine::Ref<CustomEventItemUI> row);

  // The levels that the page shows are fetched when it is shown, so that a long list shows at once.
  std::vector<std::int64_t> ids_;
  std::map<std::int64_t, LevelRecord> drafts_;  // By the level's id; a new level's is 0.
};
