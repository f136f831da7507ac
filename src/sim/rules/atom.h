#pragma once

#include <optional>
#include <span>
#include <string_view>

// The shape that all rule texts share: something in square brackets, and what follows it.
struct Bracketed {
  std::string_view inside;
  std::string_view after;

  // By the first "[" and the first "]"; none unless at least one character lies between them.
  static std::optional<Bracketed> Find(std::string_view text);
};

// An operator's spelling, and the kind that it stands for.
struct AtomOperator {
  std::string_view symbol;
  int kind;
};

// "[4] + 5": a property id, an operator and a number.
struct Atom {
  int propertyId = 0;
  int kind = 0;
  int value = 0;

  static std::optional<Atom> Parse(std::string_view text, std::span<const AtomOperator> operators);
  bool operator==(const Atom&) const = default;
};
