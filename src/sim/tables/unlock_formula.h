#pragma once

#include <functional>
#include <string>

// Turns a formula over the halves played, such as "game_round>=3|game_random_round>=2", into a test of the save
// record. An empty formula always holds. One that does not parse is logged under its key, and never holds.
std::function<bool()> ParseUnlockFormula(const std::string& key, const std::string& formula);
