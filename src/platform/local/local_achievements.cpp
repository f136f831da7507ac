/*
 * Holds achievement progress in memory and mirrors the whole list to a JSON file. Reach and
 * ReportSteps both end in Merge, which decides whether a report changes anything, queues the
 * notice and writes. If the write fails, a single retry loop takes over until one succeeds. Start
 * should come before any report, since Read replaces the list with what the file holds.
 */
#include "platform/local/local_achievements.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/jobs/waits.h"
#include "platform/local/later.h"

namespace platform {

using namespace engine;

// The field names become the JSON keys, and reading throws if one is missing. Renaming or adding a
// field therefore makes Read set existing files aside.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Achievement, displayId, fullyReached, steps)

namespace {

constexpr float RetrySeconds = 10;  // As for the save record.

}  // namespace

void LocalAchievements::Start() {
  Read();
  Later(*this, [this] {
    const auto listener = listener_.lock();
    if (!listener) return;
    if (script_.achievementStartError) return listener->OnAchievementSDKInitFail(*script_.achievementStartError);
    listener->OnAchievementSDKInitSuccess();
  });
}

Task<std::vector<Achievement>> LocalAchievements::FetchFromServer() {
  // The list is copied when the answer is given, so reports merged since the call are included.
  return AnswerLater<std::vector<Achievement>>(*this, script_.achievementFetchError, [this] { return entries_; });
}

Task<std::vector<Achievement>> LocalAchievements::GetLocalCopy() {
  return AnswerLater<std::vector<Achievement>>(*this, script_.achievementLocalError, [this] { return entries_; });
}

void LocalAchievements::Reach(const std::string& displayId) { Merge({.displayId = displayId, .fullyReached = true}); }

void LocalAchievements::ReportSteps(const std::string& displayId, int steps) {
  Merge({.displayId = displayId, .steps = steps});
}

void LocalAchievements::Merge(const Achievement& report) {
  if (script_.achievementReportError) return Announce(std::nullopt, script_.achievementReportError);

  // Work is done on a copy so that a dropped report leaves no trace: zero steps for an unknown id
  // inserts an entry here, fails the test below and is discarded with the copy.
  std::vector<Achievement> merged = entries_;
  auto entry = std::ranges::find(merged, report.displayId, &Achievement::displayId);
  if (entry == merged.end()) entry = merged.insert(entry, {.displayId = report.displayId});
  // With 5 steps stored, a report of 3 or 5 is dropped and 8 passes. Once fully reached, an entry
  // accepts nothing more, which also keeps OnReached from firing twice.
  if (entry->fullyReached || (!report.fullyReached && report.steps <= entry->steps)) return;

  entry->fullyReached = report.fullyReached;
  // Reach reports zero steps, so the maximum keeps the count gathered so far.
  entry->steps = std::max(entry->steps, report.steps);
  Announce(*entry, std::nullopt);
  entries_ = std::move(merged);
  // While a write is due, the next attempt takes whatever has come since.
  if (unwritten_ || Write(entries_)) return;
  // Set before the loop starts, so that later reports only update entries_ and do not start a
  // second loop.
  unwritten_ = true;
  WriteWhenThereIsRoom();
}

Task<> LocalAchievements::WriteWhenThereIsRoom() {
  const Ref<Object> alive(*this);
  do {
    co_await Seconds(RetrySeconds);
    // The object may have been destroyed during the wait, so this must come before any member is
    // touched.
    if (!alive) co_return;
  } while (!Write(entries_));
  unwritten_ = false;
}

void LocalAchievements::Announce(std::optional<Achievement> entry, std::optional<Error> error) {
  Later(*this, [this, entry = std::move(entry), error = std::move(error)] {
    if (const auto listener = listener_.lock()) listener->OnAchievementStatusUpdate(entry, error);
    if (entry && entry->fullyReached) OnReached(entry->displayId);
  });
}

void LocalAchievements::Read() {
  const std::optional<std::string> text = file_.Read();
  if (!text) return;
  try {
    // The assignment happens only after parsing and conversion have succeeded, so a bad file
    // leaves entries_ as it was.
    entries_ = nlohmann::json::parse(*text).get<std::vector<Achievement>>();
  } catch (const nlohmann::json::exception& error) {
    // Kept for whoever can mend it. The game's next check reports again whatever the save record still proves.
    file_.SetAside(error.what());
  }
}

bool LocalAchievements::Write(const std::vector<Achievement>& entries) {
  return file_.Replace(nlohmann::json(entries).dump());
}

}  // namespace platform
