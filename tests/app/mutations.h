#pragma once

#include <string>

#include "engine/core/random.h"

// Ways to spoil good input, from the blind to those that leave it well-formed and so reach the code behind the parser.
namespace test::Mutate {

// Flips, cuts, repeats or truncates a few stretches of any bytes.
std::string Bytes(std::string bytes, engine::Random& random);

// Makes that many numbers extreme, wherever they stand, and leaves all else alone.
std::string Numbers(std::string text, int count, engine::Random& random);

// Edits valid UTF-8 into valid UTF-8: extreme numbers, stray separators of the rule languages, tags, odd characters.
std::string Text(std::string text, engine::Random& random);

// Spoils about one value in `oneIn`. Most of the time every value keeps its type; now and then one does not, or the
// result is no JSON at all.
std::string Json(const std::string& json, int oneIn, engine::Random& random);

}  // namespace test::Mutate
