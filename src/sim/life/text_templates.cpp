/*
 * Turns a template into plain text for one life. Parse cuts it into segments, which are kept, and
 * Expand joins them on each call and asks the life for its sex or identity as it goes, so the
 * cache holds nothing that depends on a life.
 */
#include "sim/life/text_templates.h"

#include "data/language/multilingualism.h"
#include "framework/tools/string_tools.h"
#include "sim/life/running_data.h"
#include "sim/tables/game_tables.h"

using namespace Corvane::Tools;

namespace {

using Pieces = std::vector<std::string>;

constexpr std::string_view Open = "[[";
constexpr std::string_view Close = "]]";
constexpr std::string_view Split_DouHao = ",";  // Between the pieces of a placeholder.
constexpr std::string_view Split_Caret = "^";   // Between an identity id and its text.

std::string BySex(const Pieces& pieces, const ITransfer& life) {
  const std::optional<int> sex = life.TryGetProperty(RunningData::Sex);
  // A sex of 0 takes the piece after the keyword and any other value the one after that; Fill has
  // checked that both exist.
  return sex ? Multilingualism::Instance().GetValue(pieces[*sex == 0 ? 1 : 2], true) : "";
}

std::string ByIdentity(const Pieces& pieces, const ITransfer& life, const GameTables& tables) {
  const std::optional<int> id = life.TryGetProperty(RunningData::PlayerIdentity);
  if (!id) return "";
  const PlayerIdentityData* identity = tables.PlayerIdentityDataDic.Find(*id);
  if (!identity) return pieces.back();

  std::string text = identity->PlayerIdentityStruct.Identity;
  // The last piece is left out, being the text for an id without a record. In
  // [[identity,1^A,2^B,C]] identity 2 gets B, a 3 with a record keeps its own name, and a 3
  // without one gets C.
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    const Pieces pair = StringTools::Split(pieces[i], Split_Caret, StringTools::EmptyPieces::Drop);
    if (pair.size() == 2 && StringTools::ToInt(pair[0]) == *id) text = pair[1];
  }
  return text;
}

std::string Fill(const Pieces& pieces, const ITransfer& life, const GameTables& tables) {
  if (pieces.size() >= 3 && pieces[0] == "sex") return BySex(pieces, life);
  if (pieces.size() >= 2 && pieces[0] == "identity") return ByIdentity(pieces, life, tables);
  return "";
}

}  // namespace

std::vector<TextTemplates::Segment> TextTemplates::Parse(std::string_view text) {
  std::vector<Segment> segments;
  std::size_t open = text.find(Open);
  while (open != text.npos) {
    const std::size_t start = open + Open.size();
    const std::size_t close = text.find(Close, start);
    if (close == text.npos) break;

    const std::string_view inside = text.substr(start, close - start);
    // The close found here may belong to a later opening. If "[[a" ends a line and "[[b]]" follows
    // on the next, the search resumes at the line break, the first brackets stay plain text and b
    // becomes the placeholder.
    if (const std::size_t lineEnd = inside.rfind('\n'); lineEnd != inside.npos) {
      open = text.find(Open, start + lineEnd);  // A placeholder lies on one line.
      continue;
    }
    segments.push_back(
        {std::string(text.substr(0, open)), StringTools::Split(inside, Split_DouHao, StringTools::EmptyPieces::Drop)});
    text.remove_prefix(close + Close.size());
    open = text.find(Open);
  }
  // The rest after the last placeholder, possibly empty. An opening that is never closed ends up
  // here, brackets included.
  segments.push_back({std::string(text)});
  return segments;
}

std::string TextTemplates::Expand(const std::string& text, const ITransfer* life, const GameTables& tables) {
  if (!text.starts_with('$')) return text;
  const auto [entry, isNew] = analysisMultilingualismTemplateDatas_.try_emplace(text);
  // A reference, not the iterator: filling a placeholder may come back here with another text.
  std::vector<Segment>& segments = entry->second;
  // Parsed before anything is filled, so a nested call with the same text finds the segments
  // ready. The leading "$" is dropped here but stays in the key.
  if (isNew) segments = Parse(std::string_view(text).substr(1));

  std::string expanded;
  for (const Segment& segment : segments) {
    expanded += segment.text;
    if (life) expanded += Fill(segment.placeholder, *life, tables);
  }
  return expanded;
}
