#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tagged text as a tree, from which any beginning of it can be written with all its tags closed. The "show" text is
// what a reader sees, the "full" text has the tags too; positions and lengths are UTF-16 units.
namespace Corvane::UIOverride::Text {

inline constexpr int WholeText = std::numeric_limits<int>::max();

struct IndexLabel;

struct IndexlableCompere {
  bool operator()(const IndexLabel& a, const IndexLabel& b) const;
};

// One level of the tree, in text order.
class SortedSetIndexLabel {
 public:
  explicit SortedSetIndexLabel(IndexlableCompere comparer = {});

  void Add(IndexLabel label);  // Unless one starts at the same place.
  const std::vector<IndexLabel>& Labels() const { return labels_; }
  // Makes the labels' two start indices true, throughout the tree.
  void ResetLableIndex();

  std::u16string GetShowString() const;
  std::u16string GetShowString(int index, int length) const;  // A length of 0 or less: all the rest.
  // The first `length` visible units inside their tags. `checkCount` gets how many there were.
  std::u16string GetFullString(int length = WholeText, int* checkCount = nullptr) const;
  int ChangeFullIndexToShowIndex(int index) const;

  // At a visible position, or at one of the full text. Nothing is inserted at the very end.
  void InsertString(int index, std::u16string_view str);
  void InsertStringFull(int index, std::u16string_view str);

 private:
  // The label at a position, which becomes a position in that label; those after it move by `inserted`.
  IndexLabel* MakeRoom(int& index, int (IndexLabel::*length)() const, std::size_t inserted);

  IndexlableCompere comparer_;
  std::vector<IndexLabel> labels_;
};

// A run of plain text, or a pair of tags with its content.
struct IndexLabel {
  std::u16string GetShowString() const;
  // Half a surrogate pair counts but is not written.
  std::u16string GetFullString(int length = WholeText, int* thisCount = nullptr) const;
  int ChangeFullIndexToShowIndex(int index) const;
  void InsertString(int index, std::u16string_view str);
  void InsertStringFull(int index, std::u16string_view str);

  int ShowLength() const { return static_cast<int>(GetShowString().size()); }
  int FullLength() const { return static_cast<int>(GetFullString().size()); }
  std::u16string OpeningTag() const;  // Both are empty for plain text.
  std::u16string ClosingTag() const;

  int StartIndex = 0;  // Both count from the start of the parent's content.
  int FullStartIndex = 0;
  std::u16string ShowText;   // The content, unless there are inner labels.
  std::u16string LabelStr;   // The tag's name,
  std::u16string followStr;  // and what follows it in the opening tag.
  std::optional<SortedSetIndexLabel> InnerLables;
};

}  // namespace Corvane::UIOverride::Text
