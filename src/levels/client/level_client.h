#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/jobs/task.h"
#include "engine/web/url.h"
#include "levels/client/level_request.h"
#include "levels/model/custom_event_data.h"

// The game's side of the level server: the login, the player's rights, and every level seen in this run. The player's
// id is the controller's.
//
// No task fails. A refusal shows the server's own words as a tip, an answer that makes no sense shows a tip as well,
// and a server that cannot be reached is passed over in silence; each then gives the result named for failure. Before
// the login has succeeded, nothing else is sent.
class LevelClient {
 public:
  static LevelClient& Instance();

  // These three return at once.
  void LoadServer();
  void UnlockCustomEventPurview();  // Asks for the right to create levels, and then logs in again.
  void UploadError(const std::string& error) const;

  // Adds the level, or replaces the server's copy when it has an id. Gives its id; 0 for failure.
  engine::Task<std::int64_t> UploadCustomEvent(LevelRecord level);
  // The level with its text, from the cache where it is there. Null for failure, and a record whose ReturnCode is Gone
  // for a level that the server no longer has.
  engine::Task<LevelRecord> GetCustomEvent(std::int64_t id);
  // One page of all levels; a level that is cached stays as it was, and one that cannot be read is left out. Empty
  // for failure. Like counts, here and below, lie between 0 and the most that 32 bits hold.
  engine::Task<std::vector<LevelRecord>> GetCustomEventItemList(int start, int count);
  // The same page, with how many items the server sent, those that could not be read among them: whether more pages
  // follow is the server's to say.
  struct Page {
    std::vector<LevelRecord> levels;
    std::size_t listed = 0;
  };
  engine::Task<Page> GetCustomEventPage(int start, int count);
  // Likes the level or takes the like back, and gives the new count. The caller saves.
  engine::Task<std::optional<std::int64_t>> LikeCustomEvent(std::int64_t id);
  // Also forgets the level's like and bookmark, and saves. Tells the player when the server cannot be reached.
  engine::Task<bool> RemoveCustomEvent(std::int64_t id);

  const std::unordered_map<std::int64_t, LevelRecord>& CustomEventCacheDic() const { return cache_; }

  std::string ServerURL;           // Ends with its separator. Left empty, the configuration table's holds.
  std::string ServerArchiveCache;  // The login's token, empty until then. Never log it.
  std::vector<std::int64_t> SelfCreateCustomEvents;
  bool CanUpdateCustomEvent = false;

 private:
  engine::Task<> Login();
  engine::Task<> Unlock();
  const std::string& Address() const;
  bool CanLogIn() const;
  bool IsLoggedIn() const { return CanLogIn() && !ServerArchiveCache.empty(); }
  LevelRequest Request(const char* endpoint, const engine::FormFields& further = {}) const;
  LevelRecord Listed(const Corvane::Json::Value& item);

  std::unordered_map<std::int64_t, LevelRecord> cache_;
};
