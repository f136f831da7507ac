#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/store/database.h"

namespace services {

struct Account {
  std::string_view platform;
  std::string_view userId;
};

struct Player {
  std::int64_t id = 0;
  bool unlocked = false;  // Has asked for the right to create levels.
};

// The name and the text stay in the Base64 form in which they travel; the server never reads them.
struct Level {
  std::int64_t id = 0;
  std::int64_t owner = 0;  // 0 for an example.
  std::string name;
  std::string updated;
  std::int64_t likes = 0;
  std::string text;  // Left out of a page.
};

// The level server's players, levels, likes and error reports. It keeps what it is told; who may do what is decided by
// the endpoints. A new store begins with the example levels.
class LevelStore {
 public:
  explicit LevelStore(Database& database);

  // Makes `token` the account's only one. Only its digest is kept.
  Player LogIn(Account account, std::string_view token);
  std::optional<Player> FindPlayer(Account account, std::string_view token);
  void Unlock(const Player& player);

  std::vector<std::int64_t> LevelsOf(const Player& player);
  std::optional<Level> Find(std::int64_t id);
  // The most liked first, and among equals the newest.
  std::vector<Level> Page(std::int64_t start, std::int64_t count);
  std::int64_t Add(std::int64_t owner, std::string_view name, std::string_view text);
  void Update(std::int64_t id, std::string_view name, std::string_view text);
  void Remove(std::int64_t id);
  void SetLiked(std::int64_t id, const Player& player, bool liked);

  // Keeps the beginnings of the latest ones.
  void AddErrorReport(const Player& player, std::string_view message);

 private:
  void Create();

  Database& database_;
};

}  // namespace services
