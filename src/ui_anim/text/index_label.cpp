#include "ui_anim/text/index_label.h"

#include <algorithm>

#include "engine/core/utf.h"

namespace Corvane::UIOverride::Text {
namespace {

std::size_t Within(std::u16string_view text, int index) {
  return std::min<std::size_t>(std::max(index, 0), text.size());
}

// A position in a label's full text, as one in the full text of its content.
int PastOpeningTag(const IndexLabel& label, int index) {
  const int tagLength = static_cast<int>(label.OpeningTag().size());
  return std::max(index, tagLength) - tagLength;
}

}  // namespace

bool IndexlableCompere::operator()(const IndexLabel& a, const IndexLabel& b) const {
  return a.StartIndex < b.StartIndex;
}

SortedSetIndexLabel::SortedSetIndexLabel(IndexlableCompere comparer) : comparer_(comparer) {}

void SortedSetIndexLabel::Add(IndexLabel label) {
  const auto place = std::lower_bound(labels_.begin(), labels_.end(), label, comparer_);
  if (place == labels_.end() || comparer_(label, *place)) labels_.insert(place, std::move(label));
}

void SortedSetIndexLabel::ResetLableIndex() {
  int visible = 0, full = 0;
  for (IndexLabel& label : labels_) {
    label.StartIndex = visible;
    label.FullStartIndex = full;
    if (label.InnerLables) label.InnerLables->ResetLableIndex();
    visible += label.ShowLength();
    full += label.FullLength();
  }
}

std::u16string SortedSetIndexLabel::GetShowString() const {
  std::u16string text;
  for (const IndexLabel& label : labels_) text += label.GetShowString();
  return text;
}

std::u16string SortedSetIndexLabel::GetShowString(int index, int length) const {
  const std::u16string text = GetShowString();
  return text.substr(Within(text, index), length > 0 ? length : text.npos);
}

std::u16string SortedSetIndexLabel::GetFullString(int length, int* checkCount) const {
  std::u16string text;
  int sum = 0;
  for (const IndexLabel& label : labels_) {
    int count = 0;
    text += label.GetFullString(length - sum, &count);
    sum += count;
    if (sum >= length) break;
  }
  if (checkCount) *checkCount = sum;
  return text;
}

int SortedSetIndexLabel::ChangeFullIndexToShowIndex(int index) const {
  int sum = 0;
  for (const IndexLabel& label : labels_) {
    const int fullLength = label.FullLength();
    if (index < fullLength) return sum + label.ChangeFullIndexToShowIndex(index);
    sum += label.ShowLength();
    index -= fullLength;
  }
  return sum;
}

void SortedSetIndexLabel::InsertString(int index, std::u16string_view str) {
  if (IndexLabel* label = MakeRoom(index, &IndexLabel::ShowLength, str.size())) label->InsertString(index, str);
}

void SortedSetIndexLabel::InsertStringFull(int index, std::u16string_view str) {
  if (IndexLabel* label = MakeRoom(index, &IndexLabel::FullLength, str.size())) label->InsertStringFull(index, str);
}

IndexLabel* SortedSetIndexLabel::MakeRoom(int& index, int (IndexLabel::*length)() const, std::size_t inserted) {
  IndexLabel* found = nullptr;
  for (IndexLabel& label : labels_) {
    if (found) {
      label.StartIndex += static_cast<int>(inserted);
      label.FullStartIndex += static_cast<int>(inserted);
    } else if (const int own = (label.*length)(); index >= own) {
      index -= own;
    } else {
      found = &label;
    }
  }
  return found;
}

std::u16string IndexLabel::OpeningTag() const { return LabelStr.empty() ? u"" : u"<" + LabelStr + followStr + u">"; }

std::u16string IndexLabel::ClosingTag() const { return LabelStr.empty() ? u"" : u"</" + LabelStr + u">"; }

std::u16string IndexLabel::GetShowString() const { return InnerLables ? InnerLables->GetShowString() : ShowText; }

std::u16string IndexLabel::GetFullString(int length, int* thisCount) const {
  if (InnerLables) return OpeningTag() + InnerLables->GetFullString(length, thisCount) + ClosingTag();
  std::u16string content = ShowText.substr(0, Within(ShowText, length));
  if (thisCount) *thisCount = static_cast<int>(content.size());
  if (!content.empty() && engine::IsHighSurrogate(content.back())) content.pop_back();
  return OpeningTag() + content + ClosingTag();
}

int IndexLabel::ChangeFullIndexToShowIndex(int index) const {
  index = PastOpeningTag(*this, index);
  return InnerLables ? InnerLables->ChangeFullIndexToShowIndex(index) : index;
}

void IndexLabel::InsertString(int index, std::u16string_view str) {
  if (InnerLables) return InnerLables->InsertString(index, str);
  ShowText.insert(Within(ShowText, index), str);
}

void IndexLabel::InsertStringFull(int index, std::u16string_view str) {
  index = PastOpeningTag(*this, index);
  if (InnerLables) return InnerLables->InsertStringFull(index, str);
  ShowText.insert(Within(ShowText, index), str);
}

}  // namespace Corvane::UIOverride::Text
