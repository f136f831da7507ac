#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace services {

// One SQLite file, used by one thread at a time. Statements are literals and every value is bound. Any failure raises
// std::runtime_error.
class Database {
 public:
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

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace services
