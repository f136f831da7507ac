#pragma once

#include "sim/rules/transfer.h"

class FileData;
struct GameTables;
struct NarrationData;

// Draws a narration of that moment whose condition holds; null when there is none. Those that the player has never
// seen go first, then those whose condition fits best, and among them `PriorityLevel` is the weight.
const NarrationData* DrawNarration(const GameTables& tables, const ITransfer& life, const FileData& save,
                                   GameTimingType timing);
