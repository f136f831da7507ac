/*
 * Cuts a text with tags into stretches of one look. The tags are first read and matched in a pass
 * over the whole text, and only those with a partner count; the rest stay in the runs as ordinary
 * characters. A second pass ends a run at each matched tag and changes the look for the next one.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>

#include "engine/core/utf.h"

namespace engine {
namespace {

enum TagKind { ColorTag, BoldTag, SizeTag, TagKinds };
// In the order of TagKind, because ReadTag turns the index found here into the kind.
constexpr std::array<std::string_view, TagKinds> TagNames{"color", "b", "size"};
constexpr std::size_t LongestTag = 40;

struct Tag {
  std::size_t begin = 0;
  std::size_t end = 0;
  TagKind kind{};
  bool closes = false;
  std::string value;
  bool paired = false;
};

// The tag whose "<" stands at `begin`, if it is one.
std::optional<Tag> ReadTag(std::u16string_view text, std::size_t begin) {
  const std::u16string_view rest = text.substr(begin + 1, LongestTag);
  // Stopping at "<" as well lets a stray one fail here, so that a tag right after it is still
  // read.
  const std::size_t length = rest.find_first_of(u"<>");
  if (length == rest.npos || rest[length] != u'>') return std::nullopt;

  std::string name = ToUtf8(rest.substr(0, length));
  Tag tag{.begin = begin, .end = begin + length + 2, .closes = name.starts_with('/')};
  if (tag.closes) {
    name.erase(0, 1);
  } else if (const std::size_t equals = name.find('='); equals != name.npos) {
    tag.value = name.substr(equals + 1);
    name.resize(equals);
  }
  const auto known = std::ranges::find(TagNames, name);
  if (known == TagNames.end()) return std::nullopt;
  tag.kind = static_cast<TagKind>(known - TagNames.begin());
  return tag;
}

std::vector<Tag> PairedTags(std::u16string_view text) {
  std::vector<Tag> tags;
  std::array<std::vector<std::size_t>, TagKinds> open;
  for (std::size_t at = text.find(u'<'); at != text.npos; at = text.find(u'<', at + 1)) {
    std::optional<Tag> tag = ReadTag(text, at);
    if (!tag) continue;
    std::vector<std::size_t>& waiting = open[tag->kind];
    if (!tag->closes) {
      waiting.push_back(tags.size());
    } else if (!waiting.empty()) {
      // A closing tag takes the latest open one of its own kind, so different kinds may overlap.
      // Indices are kept because `tags` may move as it grows.
      tags[waiting.back()].paired = tag->paired = true;
      waiting.pop_back();
    }
    tags.push_back(std::move(*tag));
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
  return tags;
}

void Open(const Tag& tag, TextRun& run) {
  if (tag.kind == BoldTag) {
    run.bold = true;
  } else if (tag.kind == SizeTag) {
    // On failure from_chars leaves the size as it was.
    std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), run.size);
  } else if (const std::optional<Color> color = Color::Parse(tag.value)) {
    run.color = Color32::From(*color);
  }
}

// Takes back only the tag's own kind: in "<b><size=20></b>x</size>" the x is no longer bold but
// still has size 20.
void Close(const Tag& tag, const TextRun& outer, TextRun& run) {
  if (tag.kind == BoldTag) run.bold = outer.bold;
  if (tag.kind == SizeTag) run.size = outer.size;
  if (tag.kind == ColorTag) run.color = outer.color;
}

}  // namespace

std::vector<TextRun> SplitIntoRuns(std::u16string_view text, const TextStyle& style) {
  std::vector<TextRun> runs;
  TextRun run{.size = style.size, .bold = style.bold};
  const auto endRun = [&](std::size_t end) {
    run.end = end;
    // Tags side by side leave nothing between them, and so no run.
    if (run.end > run.begin) runs.push_back(run);
  };
  std::array<std::vector<TextRun>, TagKinds> outer;
  for (const Tag& tag : style.tags ? PairedTags(text) : std::vector<Tag>()) {
    endRun(tag.begin);
    run.begin = tag.end;
    if (tag.closes) {
      Close(tag, outer[tag.kind].back(), run);
      outer[tag.kind].pop_back();
    } else {
      // Saved before Open changes it, for the closing tag to restore. In "a<b>b</b>c" the runs are
      // 0 to 1, 4 to 5 in bold, and 9 to 10.
      outer[tag.kind].push_back(run);
      Open(tag, run);
    }
  }
  endRun(text.size());
  return runs;
}

}  // namespace engine
