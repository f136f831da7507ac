#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace services {

// One SQLite file, used by one thread at a time. Statements are literals and every value is bound. Any failure raises
// Database::Failure. A link in the file's place is not followed.
class Database {
 public:
  class Failure : public std::runtime_error {
   public:
    Failure(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
    // Whether the file holds no whole store: damaged, something else, or a link. A busy or unwritable store is not.
    bool IsDamage() const;

   private:
    int code_;
  };

  using Value = std::variant<std::int64_t, std::string_view>;

  struct Cell {
    std::int64_t number;
    std::string text;
  };
  using Row = std::vector<Cell>;

  explicit Database(const std::filesystem::path& file);

  // One statement, with a value for each "?", and the rows that it gives.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});
  // Keeps all that `work` does or, when it raises, nothing.
  void Transact(const std::function<void()>& work);
  // Reads all of the file, and raises a damage when any of it is not whole.
  void CheckWhole();

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace services
