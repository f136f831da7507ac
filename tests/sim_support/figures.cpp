/*
 * Keeps measured figures as rows of a Markdown table and tells whether new measurements moved.
 * ReportFigures reads the table from disk, then either merges the measured rows and writes them
 * back or compares them and fails the test. Read and Text are two ends of one format, so a change
 * to the columns or the number layout must be made in both. The notes carry a copy of that text
 * between two marks, which must already be there for Write to succeed.
 */
#include "sim_support/figures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/disk/files.h"
#include "support/folders.h"

namespace test {
namespace {

constexpr std::string_view Header =
    "| figure | measured over | bound | now | moves by at most |\n|---|---|---|---|---|\n";
// The newline belongs to the mark, so the table begins on a line of its own; Text ends with a
// newline, which puts the closing mark on the next one.
constexpr std::string_view OpeningMark = "<!-- figures: written by the balance test, not by hand -->\n";
constexpr std::string_view ClosingMark = "<!-- end of figures -->";
constexpr std::size_t Columns = 5;

// Starts after the leading bar and closes a cell at each later one, so "| a | b |" gives "a" and
// "b". Text after the last bar is dropped, and a bar inside a name would split it.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] != '|') {
      cell += line[at];
      continue;
    }
    const auto first = cell.find_first_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    cell.clear();
  }
  return cells;
}

// The whole cell must be a number: "0.02" passes, while "now", "0.02x" and an empty cell give
// nothing.
std::optional<double> Number(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// A figure's precision has no column; it is recovered from the digits written, so "0.250" gives 3.
int Decimals(const std::string& text) {
  const auto point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string Shown(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

}  // namespace

std::filesystem::path FigureTable::File() { return SourceDir() / "tests/sim/content_balance_figures.md"; }
std::filesystem::path FigureTable::Notes() { return SourceDir() / "docs/content.md"; }

const char* FigureTable::TakeCommand() {
  return "TEATABLE_TAKE_FIGURES=1 build-dev/tests/sim_tests --gtest_filter='Content*'";
}

bool FigureTable::Taking() {
  const char* take = std::getenv("TEATABLE_TAKE_FIGURES");
  return take && std::string_view(take) == "1";
}

FigureTable FigureTable::Read(const std::filesystem::path& file) {
  FigureTable table;
  std::istringstream lines(engine::ReadFile(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    // Also passes over the separator line, which starts with "|-".
    if (!line.starts_with("| ")) continue;
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() != Columns) continue;
    const auto now = Number(cells[3]);
    const auto tolerance = Number(cells[4]);
    if (!now || !tolerance) continue;  // The header.
    table.rows_.push_back({.name = cells[0],
                           .over = cells[1],
                           .bound = cells[2],
                           .now = *now,
                           .tolerance = *tolerance,
                           .decimals = Decimals(cells[3])});
  }
  return table;
}

// Rows that were not measured go unmentioned, so a test may pass just its own figures.
std::optional<std::string> FigureTable::Compare(const std::vector<Figure>& measured) const {
  std::string moved;
  for (const Figure& figure : measured) {
    const auto kept = std::ranges::find(rows_, figure.name, &Figure::name);
    // Told apart at the precision that the table shows.
    const double now = std::round(figure.now * std::pow(10, figure.decimals)) / std::pow(10, figure.decimals);
    // The tolerance is the measured figure's, not the row's. With 0.250 kept, 0.02 allowed and
    // three decimals, 0.2704 rounds to 0.270 and passes, while 0.2706 rounds to 0.271 and is
    // listed. The 1e-9 keeps a move of exactly the tolerance from failing on floating-point error.
    if (kept != rows_.end() && std::abs(now - kept->now) <= figure.tolerance + 1e-9) continue;
    moved += fmt::format("| {} | {} | {} | {} |\n", figure.name,
                         kept == rows_.end() ? "none" : Shown(kept->now, kept->decimals),
                         Shown(figure.now, figure.decimals), Shown(figure.tolerance, figure.decimals));
  }
  if (moved.empty()) return std::nullopt;
  return fmt::format(
      "Figures moved beyond their tolerance:\n\n| figure | was | now | moves by at most |\n|---|---|---|---|\n{}\n"
      "When the move is meant, take the new figures with\n  {}\nand commit {} and {} with the tables.",
      moved, TakeCommand(), File().filename().string(), Notes().filename().string());
}

// A replaced row keeps its place but takes the new bound, tolerance and decimals too.
void FigureTable::Take(const std::vector<Figure>& measured) {
  for (const Figure& figure : measured) {
    const auto kept = std::ranges::find(rows_, figure.name, &Figure::name);
    if (kept == rows_.end()) {
      rows_.push_back(figure);
    } else {
      *kept = figure;
    }
  }
}

std::string FigureTable::Text() const {
  std::string text(Header);
  for (const Figure& figure : rows_) {
    text += fmt::format("| {} | {} | {} | {} | {} |\n", figure.name, figure.over, figure.bound,
                        Shown(figure.now, figure.decimals), Shown(figure.tolerance, figure.decimals));
  }
  return text;
}

std::optional<std::string> FigureTable::InNotes() {
  const std::string notes = engine::ReadFile(Notes()).value_or("");
  const auto opening = notes.find(OpeningMark);
  // Searched from the opening mark on, so the length taken below cannot go negative.
  const auto closing = notes.find(ClosingMark, opening == std::string::npos ? 0 : opening);
  if (opening == std::string::npos || closing == std::string::npos) return std::nullopt;
  return notes.substr(opening + OpeningMark.size(), closing - opening - OpeningMark.size());
}

bool FigureTable::Write() const {
  std::string notes = engine::ReadFile(Notes()).value_or("");
  const auto opening = notes.find(OpeningMark);
  const auto closing = notes.find(ClosingMark, opening == std::string::npos ? 0 : opening);
  // Checked before either file is touched: without both marks, the table stays as it was too.
  if (opening == std::string::npos || closing == std::string::npos) return false;
  notes.replace(opening + OpeningMark.size(), closing - opening - OpeningMark.size(), Text());
  return engine::ReplaceFile(File(), Text()) && engine::ReplaceFile(Notes(), notes);
}

void ReportFigures(const std::vector<FigureTable::Figure>& measured) {
  // Read even when taking, since Write puts out the whole table and the rows of other tests must
  // survive.
  FigureTable table = FigureTable::Read(FigureTable::File());
  if (FigureTable::Taking()) {
    table.Take(measured);
    EXPECT_TRUE(table.Write()) << FigureTable::File() << " or " << FigureTable::Notes();
  } else if (const auto moved = table.Compare(measured)) {
    ADD_FAILURE() << *moved;
  }
}

}  // namespace test
