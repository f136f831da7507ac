/*
 * Parses an effect into atoms and applies them to a transfer's properties in the order written.
 */
#include "sim/rules/update_data_param.h"

#include <array>

#include "framework/tools/string_tools.h"
#include "sim/rules/saturate.h"

using namespace Corvane::Tools;

namespace {

constexpr std::array<AtomOperator, 3> EffectOperators{
    {{"+", UpdateDataParam::Add}, {"-", UpdateDataParam::Subtract}, {"=", UpdateDataParam::Set}}};

// The kind serves as the sign: "[6]-2" gives -1 * 2 = -2. In 64 bits even the lowest int can be
// negated.
std::int64_t Change(const Atom& atom) { return std::int64_t{atom.kind} * atom.value; }

}  // namespace

UpdateDataParam::UpdateDataParam(std::string param) : param_(std::move(param)) {
  for (const std::string& text : StringTools::Split(param_, ",")) {
    if (const auto atom = Atom::Parse(text, EffectOperators)) atoms_.push_back(*atom);
  }
}

void UpdateDataParam::UpdateData(ITransfer& transfer) const {
  for (const Atom& atom : atoms_) {
    // Read anew for each atom, so that a later one builds on an earlier: from 10, "[4]+5,[4]-2"
    // writes 15 and then 13.
    const std::optional<int> old = transfer.TryGetProperty(atom.propertyId);
    if (old) transfer.SetProperty(atom.propertyId, atom.kind == Set ? atom.value : SaturatedSum(*old, Change(atom)));
  }
}

int UpdateDataParam::GetFixValue(int property) const {
  for (const Atom& atom : atoms_) {
    // Set atoms are passed over, as their change would come out as 0 whatever value they set.
    if (atom.propertyId == property && atom.kind != Set) return Saturate(Change(atom));
  }
  return 0;
}
