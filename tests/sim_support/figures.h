#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The balance figures that the content tests measure, kept in a checked-in table so that a change to the tables shows
// what it moved. The notes for writers show the same table, between two marks, written by the same command.
//
//   test::ReportFigures({{"random: lives lost", "200 players, 8 lives", "1/4 to 1/2", lost / lives, 0.02}});
class FigureTable {
 public:
  struct Figure {
    std::string name;   // As it reads in the table; the key of its row.
    std::string over;   // What it is measured over.
    std::string bound;  // What the tests hold it to, or empty.
    double now = 0;
    double tolerance = 0;  // How far it may move before a test says so.
    int decimals = 3;
  };

  // How far a share of lives or of talents may move.
  static constexpr double ShareMoves = 0.02;

  // The checked-in table, and the notes that show it.
  static std::filesystem::path File();
  static std::filesystem::path Notes();
  // The command that takes new figures, as the failures name it.
  static const char* TakeCommand();
  // Whether this run takes the figures that it measures instead of comparing them.
  static bool Taking();

  // A table that is missing or unreadable has no rows.
  static FigureTable Read(const std::filesystem::path& file);
  // The rows that moved beyond their tolerance, or that the table lacks, as a table with the command that takes them;
  // nothing when none did.
  std::optional<std::string> Compare(const std::vector<Figure>& measured) const;
  // Puts the measured figures in, in place of the rows of the same name, and new ones last.
  void Take(const std::vector<Figure>& measured);
  // The table in Markdown.
  std::string Text() const;
  // Writes the table to its file and between the marks of the notes.
  bool Write() const;
  // The table that the notes show between their marks, or nothing when they lack the marks.
  static std::optional<std::string> InNotes();

  const std::vector<Figure>& Rows() const { return rows_; }

 private:
  std::vector<Figure> rows_;
};

// A test's figures against the checked-in table, as a failure of that test that lists what moved; or, when this run
// takes the figures, into the table and the notes.
void ReportFigures(const std::vector<FigureTable::Figure>& measured);

}  // namespace test
