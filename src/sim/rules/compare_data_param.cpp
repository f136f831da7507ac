/*
 * Parses a condition text and tests it against the properties of a life or a save. "|" separates
 * alternatives, of which one has to hold; "," separates the demands within one alternative, which
 * must hold together. Each alternative is a CheckFragment, and the methods of CompareDataParam ask
 * the fragments in turn and combine their answers. So "[4]>5,[7]=1|[9]<3" passes with property 4
 * at 6 and 7 at 1, or with 9 at 2.
 */
#include "sim/rules/compare_data_param.h"

#include <algorithm>
#include <array>

#include "framework/tools/string_tools.h"
#include "sim/rules/lists.h"
#include "sim/rules/passed_families.h"

using namespace Corvane::Tools;

namespace {

// Less and Greater have an ASCII and a full-width spelling each, which lead to the same kind.
constexpr std::array<AtomOperator, 5> Operators{{{"<", CompareDataParam::Less},
                                                 {"＜", CompareDataParam::Less},
                                                 {"=", CompareDataParam::Equal},
                                                 {">", CompareDataParam::Greater},
                                                 {"＞", CompareDataParam::Greater}}};

bool Holds(const Atom& atom, int property) {
  switch (atom.kind) {
    case CompareDataParam::Less: return property < atom.value;
    case CompareDataParam::Greater: return property > atom.value;
    // Stands for Equal, the one kind left in the table above.
    default: return property == atom.value;
  }
}

// The answer comes from the running PassedFamilies and not from the transfer, so it can change
// while the transfer stays the same.
bool IsAllPassed(const std::string& eventId) { return PassedFamilies::Running().IsEventAllPassed(eventId); }

}  // namespace

CompareDataParam::CheckFragment::CheckFragment(std::string_view param) {
  for (const std::string& text : StringTools::Split(param, ",")) {
    if (Bracketed::Find(text)) {
      if (const auto atom = Atom::Parse(text, Operators)) comparisons_.push_back(*atom);
      // A text with brackets is a comparison or nothing: one that does not parse is left out and
      // is not tried as event_all_pass.
      continue;
    }
    const std::vector<std::string> sides = StringTools::Split(text, "=");
    if (sides.size() == 2 && sides[0] == "event_all_pass") allPassEventIds_.push_back(sides[1]);
  }
}

bool CompareDataParam::CheckFragment::Check(const ITransfer& transfer, std::span<const int> ignoreProperties) const {
  for (const Atom& atom : comparisons_) {
    const std::optional<int> property = transfer.TryGetProperty(atom.propertyId);
    // An ignored property is excused from its comparison only; the transfer must still have it.
    if (!property || !(Holds(atom, *property) || Contains(ignoreProperties, atom.propertyId))) return false;
  }
  return std::ranges::all_of(allPassEventIds_, IsAllPassed);
}

// Counts the demands that hold instead of stopping at the first that fails: two out of three give
// 2. A property that the transfer lacks adds nothing.
int CompareDataParam::CheckFragment::CheckCount(const ITransfer& transfer) const {
  const auto holds = [&transfer](const Atom& atom) {
    const std::optional<int> property = transfer.TryGetProperty(atom.propertyId);
    return property && Holds(atom, *property);
  };
  return static_cast<int>(std::ranges::count_if(comparisons_, holds) +
                          std::ranges::count_if(allPassEventIds_, IsAllPassed));
}

// If the property is compared more than once, the first number written wins, whatever its
// operator.
std::optional<int> CompareDataParam::CheckFragment::CheckTargetPropertyValue(int property) const {
  const auto atom = std::ranges::find(comparisons_, property, &Atom::propertyId);
  return atom == comparisons_.end() ? std::nullopt : std::optional(atom->value);
}

std::optional<int> CompareDataParam::CheckFragment::CheckTargetPropertyValue(const ITransfer& transfer,
                                                                             int property) const {
  const std::optional<int> value = CheckTargetPropertyValue(property);
  // The property's own comparison is left out of the test. For "[4]>5,[7]=1", asking for 4 gives 5
  // as soon as 7 is 1, even if 4 is still 0.
  return value && Check(transfer, {&property, 1}) ? value : std::nullopt;
}

std::optional<int> CompareDataParam::CheckFragment::CheckPropertyIDRange(int start, int length) const {
  for (const Atom& atom : comparisons_) {
    // Both ends belong to the range: start 300 and length 100 take in 300 and 400. The sum is made
    // in 64 bits so that it cannot overflow an int.
    if (atom.propertyId >= start && atom.propertyId <= std::int64_t{start} + length) return atom.propertyId;
  }
  return std::nullopt;
}

std::vector<int> CompareDataParam::CheckFragment::GetEqualsProperties() const {
  std::vector<int> ids;
  for (const Atom& atom : comparisons_) {
    if (atom.kind == Equal) AppendOnce(ids, atom.propertyId);
  }
  return ids;
}

CompareDataParam::CompareDataParam(std::string param) : param_(std::move(param)) {
  // An empty text leaves no alternatives, which CheckPass takes as no demand at all.
  if (param_.empty()) return;
  for (const std::string& alternative : StringTools::Split(param_, "|")) checkFragments_.emplace_back(alternative);
}

bool CompareDataParam::CheckPass(const ITransfer* transfer, std::span<const int> ignoreProperties) const {
  // A missing transfer fails even the empty condition, so this test has to come first.
  if (!transfer) return false;
  return checkFragments_.empty() || std::ranges::any_of(checkFragments_, [&](const CheckFragment& fragment) {
           return fragment.Check(*transfer, ignoreProperties);
         });
}

int CompareDataParam::CheckPassCount(const ITransfer* transfer) const {
  if (!transfer) return 0;
  // The alternatives compete and are not added up: counts of 2 and 3 give 3. An empty condition
  // passes but counts 0.
  int best = 0;
  for (const CheckFragment& fragment : checkFragments_) best = std::max(best, fragment.CheckCount(*transfer));
  return best;
}

std::vector<int> CompareDataParam::CheckTargetPropertyValue(int propertyId) const {
  std::vector<int> values;
  // One value per alternative that names the property, in the order of the text and with repeats
  // kept.
  for (const CheckFragment& fragment : checkFragments_) {
    if (const auto value = fragment.CheckTargetPropertyValue(propertyId)) values.push_back(*value);
  }
  return values;
}

std::optional<int> CompareDataParam::FirstTargetPropertyValue(int propertyId) const {
  const std::vector<int> values = CheckTargetPropertyValue(propertyId);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

std::vector<int> CompareDataParam::CheckPassIgnoreTargetPropertyValue(const ITransfer* transfer, int propertyId) const {
  if (!transfer) return {};
  std::vector<int> values;
  for (const CheckFragment& fragment : checkFragments_) {
    // An alternative whose other demands fail gives no value, so the result lists what the
    // property is compared with where only it may still be missing.
    if (const auto value = fragment.CheckTargetPropertyValue(*transfer, propertyId)) values.push_back(*value);
  }
  return values;
}

std::vector<int> CompareDataParam::CheckPropertyIDRange(int start, int length) const {
  std::vector<int> ids;
  for (const CheckFragment& fragment : checkFragments_) {
    // Takes the first id in the range from each alternative, so a second one in the same
    // alternative is not reported.
    if (const auto id = fragment.CheckPropertyIDRange(start, length)) AppendOnce(ids, *id);
  }
  return ids;
}

std::vector<int> CompareDataParam::GetEqualsProperties() const {
  std::vector<int> ids;
  for (const CheckFragment& fragment : checkFragments_) {
    // Fragments may name the same property, so duplicates are removed again across them.
    for (const int id : fragment.GetEqualsProperties()) AppendOnce(ids, id);
  }
  return ids;
}
