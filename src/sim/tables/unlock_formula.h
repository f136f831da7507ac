#pragma once

#include <functional>
#include <string>

class FileData;

// A test of the save record that it is given at each call; without one, every count reads 0.
using UnlockFormula = std::function<bool(const FileData*)>;

// Turns a formula over the halves played, such as "game_round>=3|game_random_round>=2", into a test of the save
// record. An empty formula always holds. One that does not parse is logged under its key, and never holds.
UnlockFormula ParseUnlockFormula(const std::string& key, const std::string& formula);
