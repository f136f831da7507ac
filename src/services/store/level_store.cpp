/*
 * Keeps players, levels, likes and error reports in one SQLite database, each method running a
 * statement or two through the shared Database reference. The constructor builds the tables and
 * adds the example levels when there is no levels table yet. Result rows are read by column
 * position, so a query's column order and PlayerOf or LevelOf must change together. Likes are not
 * stored as a number but counted by the `listed` view, which Find and Page read.
 */
#include "services/store/level_store.h"

#include <nlohmann/json.hpp>

#include "services/built_in_content.h"
#include "services/crypto.h"

namespace services {
namespace {

constexpr std::int64_t KeptReports = 1000;
constexpr std::size_t MaxReportBytes = 8 << 10;
// SQLite numbers players from 1 by itself, so this owner matches no player's row.
constexpr std::int64_t Nobody = 0;

// A level's id is never used again, since players' bookmarks outlive the level.
constexpr const char* Schema[] = {
    "CREATE TABLE players (id INTEGER PRIMARY KEY, platform TEXT NOT NULL, user_id TEXT NOT NULL,"
    " token_digest TEXT NOT NULL, unlocked INTEGER NOT NULL DEFAULT 0, UNIQUE (platform, user_id))",
    "CREATE TABLE levels (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL, name TEXT NOT NULL,"
    " updated TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, text TEXT NOT NULL)",
    "CREATE INDEX levels_by_owner ON levels (owner)",
    "CREATE TABLE likes (level INTEGER NOT NULL REFERENCES levels ON DELETE CASCADE, player INTEGER NOT NULL,"
    " PRIMARY KEY (level, player))",
    "CREATE VIEW listed AS SELECT id, owner, name, updated,"
    " (SELECT count(*) FROM likes WHERE level = levels.id) AS like_count, text FROM levels",
    "CREATE TABLE error_reports (id INTEGER PRIMARY KEY, player INTEGER NOT NULL,"
    " received TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, message TEXT NOT NULL)",
};

Player PlayerOf(const Database::Row& row) { return {.id = row[0].number, .unlocked = row[1].number != 0}; }

Level LevelOf(const Database::Row& row) {
  return {.id = row[0].number,
          .owner = row[1].number,
          .name = row[2].text,
          .updated = row[3].text,
          .likes = row[4].number,
          .text = row[5].text};
}

}  // namespace

LevelStore::LevelStore(Database& database) : database_(database) {
  // The levels table is the only sign of a finished store, so the check and the whole creation
  // share one transaction. Were that table left behind without the later ones, the next start
  // would not add them.
  database_.Transact([this] {
    if (database_.Run("SELECT 1 FROM sqlite_schema WHERE name = 'levels'").empty()) Create();
  });
}

void LevelStore::Create() {
  for (const char* statement : Schema) database_.Run(statement);
  for (const auto& example : nlohmann::json::parse(ExampleLevelsJson())) {
    Add(Nobody, ToBase64(example.at("Name").get<std::string>()), ToBase64(example.at("Level").dump()));
  }
}

Player LevelStore::LogIn(Account account, std::string_view token) {
  // Insert and update both return the row, so there is one to read on a first login and on a
  // repeated one. A repeated login replaces the digest and leaves the id and `unlocked` as they
  // were.
  const auto rows = database_.Run(
      "INSERT INTO players (platform, user_id, token_digest) VALUES (?1, ?2, ?3)"
      " ON CONFLICT DO UPDATE SET token_digest = ?3 RETURNING id, unlocked",
      {account.platform, account.userId, Sha256Hex(token)});
  return PlayerOf(rows.at(0));
}

std::optional<Player> LevelStore::FindPlayer(Account account, std::string_view token) {
  const auto rows =
      database_.Run("SELECT id, unlocked FROM players WHERE platform = ? AND user_id = ? AND token_digest = ?",
                    {account.platform, account.userId, Sha256Hex(token)});
  return rows.empty() ? std::nullopt : std::optional(PlayerOf(rows[0]));
}

void LevelStore::Unlock(const Player& player) {
  database_.Run("UPDATE players SET unlocked = 1 WHERE id = ?", {player.id});
}

std::vector<std::int64_t> LevelStore::LevelsOf(const Player& player) {
  std::vector<std::int64_t> ids;
  for (const auto& row : database_.Run("SELECT id FROM levels WHERE owner = ? ORDER BY id", {player.id})) {
    ids.push_back(row[0].number);
  }
  return ids;
}

std::optional<Level> LevelStore::Find(std::int64_t id) {
  const auto rows = database_.Run("SELECT id, owner, name, updated, like_count, text FROM listed WHERE id = ?", {id});
  return rows.empty() ? std::nullopt : std::optional(LevelOf(rows[0]));
}

std::vector<Level> LevelStore::Page(std::int64_t start, std::int64_t count) {
  // The empty string holds the text's place, since LevelOf reads six columns. The id settles equal
  // like counts, so pages do not overlap while the likes stand still: start 20 and count 10 give
  // the 21st to the 30th level.
  const auto rows = database_.Run(
      "SELECT id, owner, name, updated, like_count, '' FROM listed ORDER BY like_count DESC, id DESC LIMIT ? OFFSET ?",
      {count, start});
  std::vector<Level> page;
  for (const auto& row : rows) page.push_back(LevelOf(row));
  return page;
}

std::int64_t LevelStore::Add(std::int64_t owner, std::string_view name, std::string_view text) {
  const auto rows =
      database_.Run("INSERT INTO levels (owner, name, text) VALUES (?, ?, ?) RETURNING id", {owner, name, text});
  return rows.at(0)[0].number;
}

void LevelStore::Update(std::int64_t id, std::string_view name, std::string_view text) {
  database_.Run("UPDATE levels SET name = ?, text = ?, updated = CURRENT_TIMESTAMP WHERE id = ?", {name, text, id});
}

void LevelStore::Remove(std::int64_t id) { database_.Run("DELETE FROM levels WHERE id = ?", {id}); }

void LevelStore::SetLiked(std::int64_t id, const Player& player, bool liked) {
  // Both statements take the level first and the player second, so one argument list serves them.
  // Repeating a like or removing an absent one changes nothing.
  database_.Run(
      liked ? "INSERT OR IGNORE INTO likes VALUES (?, ?)" : "DELETE FROM likes WHERE level = ? AND player = ?",
      {id, player.id});
}

void LevelStore::AddErrorReport(const Player& player, std::string_view message) {
  database_.Transact([&] {
    database_.Run("INSERT INTO error_reports (player, message) VALUES (?, ?)",
                  {player.id, message.substr(0, MaxReportBytes)});
    // The row id is that of the report just inserted, so this must follow the insert. After report
    // 1500 the ids up to 500 go, and 501 to 1500 stay.
    database_.Run("DELETE FROM error_reports WHERE id <= last_insert_rowid() - ?", {KeptReports});
  });
}

}  // namespace services
