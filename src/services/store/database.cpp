/*
 * Wraps one SQLite connection so that each statement is prepared, bound, run to its end and
 * finalized within a single call. Rows are copied out, so nothing that a caller holds depends on
 * the statement. Result codes go through Check, which turns a failure into an exception that
 * carries SQLite's extended code.
 */
#include "services/store/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace services {
namespace {

constexpr int BusyMilliseconds = 2000;  // To wait for another program that has the file open.

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, place, *number);
  const std::string_view text = std::get<std::string_view>(value);
  // A null pointer would bind NULL.
  return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int column = 0; Database::Cell & cell : row) {
    // Each cell is read both ways, and the caller picks the fitting one: the text "12" also gives
    // 12, and "ok" gives 0.
    cell.number = sqlite3_column_int64(statement, column);
    if (const unsigned char* text = sqlite3_column_text(statement, column)) {
      // The length is asked for after the text, so it fits the converted form and keeps zero bytes
      // inside. NULL leaves the text empty.
      cell.text.assign(text, text + sqlite3_column_bytes(statement, column));
    }
    ++column;
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  // Before the check, since SQLite usually hands out a connection even when opening fails: it must
  // be closed, and it holds the error message.
  connection_.reset(opened);
  if (opened) sqlite3_extended_result_codes(opened, 1);
  Check(result);
  sqlite3_busy_timeout(opened, BusyMilliseconds);
  // SQLite leaves foreign keys off unless each connection asks for them.
  Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  // SQLite counts places from 1.
  for (int place = 1; const Value& value : values) Check(Bind(prepared, place++, value));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  // Any end but SQLITE_DONE raises, and the rows gathered so far are dropped.
  Check(result);
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  // Takes the write lock at once, so waiting for another program happens before any work is done.
  // Transactions do not nest: a second BEGIN inside `work` fails.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Not through Run, whose own exception would replace the first one when SQLite has already
    // rolled back.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::CheckWhole() {
  const auto rows = Run("PRAGMA quick_check");
  // A whole file gives the single row "ok"; otherwise the rows name the problems.
  if (rows.size() != 1 || rows[0].at(0).text != "ok") {
    throw Failure(fmt::format("the store is damaged: {}", rows.empty() ? "" : rows[0].at(0).text), SQLITE_CORRUPT);
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw Failure(fmt::format("the store failed: {}", sqlite3_errmsg(connection_.get())),
                sqlite3_extended_errcode(connection_.get()));
}

bool Database::Failure::IsDamage() const {
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX, 779, gives 11,
  // SQLITE_CORRUPT. The link's code is compared in full, because its primary, SQLITE_CANTOPEN,
  // also covers files that merely cannot be opened.
  const int primary = code_ & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || code_ == SQLITE_CANTOPEN_SYMLINK;
}

}  // namespace services
