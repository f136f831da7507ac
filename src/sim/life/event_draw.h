#pragma once

class EventData;
class FileData;
class RunningData;
struct GameTables;

// Draws a top event that this life has not met and whose condition holds; null when there is none.
//
// Events whose special select holds shut out the rest, and so does fine work that was never played. What is left is
// ranked by tendency, then by how many of the life's talents it has choices for, then by how seldom it was played.
// Each place down the ranking halves an event's chance, and its rate formula scales it.
//
// The save record gains a play count of 0 for each event that is ranked for the first time.
const EventData* DrawEvent(const GameTables& tables, const RunningData& life, FileData& save);
