/*
 * Talks to the level server and keeps what it learns: the archive, the ids of the player's own
 * levels, and a cache of level records by id. Login sends only the player's identity; the later
 * calls go through Request, which adds the archive that Login stored. Each call sends, reads the
 * answer in a handler, and changes lists or cache only when the outcome is Done. Cached records
 * are shared with the browser's rows, so a record is updated in place where rows may hold it.
 */
#include "levels/client/level_client.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/web/web_request.h"
#include "framework/tools/string_tools.h"
#include "levels/client/base64_helper.h"
#include "sim/data_controller.h"
#include "sim/rules/lists.h"

using namespace engine;
using namespace Base64Helper;
using namespace Corvane::Tools;
using Corvane::Json::Value;

namespace {

using Outcome = LevelRequest::Outcome;

constexpr auto MayBeEncoded = LevelRequest::Body::JsonOrItsBase64;

DataController& Controller() { return DataController::Instance(); }

FormFields Identity() { return {{"UserID", Controller().SDKUserID()}, {"Platform", Controller().Platform()}}; }

// A text member: a text, or a number as it was written. Anything else is not what the server meant.
std::string Text(const Value& member) {
  // ToText gives a number and a text alike, so an update time may arrive as either.
  if (member.IsString() || member.IsInteger() || member.IsReal()) return member.ToText();
  throw Corvane::Json::Error("expected a text or a number");
}

std::string Decoded(const Value& text) { return Base64Decode(Text(text)); }

// A count of likes, which no level has fewer of than none. A count the server could never reach is shown as its most.
std::int64_t Count(const Value& count) {
  constexpr std::int64_t MostCounted = std::numeric_limits<std::int32_t>::max();
  if (!count.IsInteger()) throw Corvane::Json::Error("expected a count");
  if (std::holds_alternative<std::uint64_t>(count.Raw())) return MostCounted;
  // -5 becomes 0, and 3000000000 becomes 2147483647.
  return std::clamp<std::int64_t>(count.AsInteger(), 0, MostCounted);
}

// A life tells a level from the game's own events by an id above 0.
std::int64_t LevelId(const Value& id) {
  if (id.AsInteger() <= 0) throw Corvane::Json::Error("not a level id");
  return id.AsInteger();
}

std::vector<std::int64_t> ParseIds(const std::string& text) {
  std::vector<std::int64_t> ids;
  // No text means no ids, so nothing is split; "3,8" gives 3 and 8.
  if (text.empty()) return ids;
  for (const std::string& piece : StringTools::Split(text, ",")) ids.push_back(StringTools::ToLong(piece));
  return ids;
}

}  // namespace

LevelClient& LevelClient::Instance() { return Slot<LevelClient>(); }

void LevelClient::LoadServer() {
  // The login runs on by itself and nobody waits for it here, so its results are not there yet
  // when this returns.
  if (Controller().Config().UseServerEvent && CanLogIn()) Login();
}

Task<> LevelClient::Login() {
  // Built by hand and not by Request, which would add the archive that this very answer brings.
  const LevelRequest request{.url = Address() + "Login", .form = Identity(), .body = MayBeEncoded};
  co_await request.Send([this](const Value& answer) {
    ServerArchiveCache = answer.At("archive").ToText();
    SelfCreateCustomEvents = ParseIds(answer.At("selfevents").ToText());
    // Anything but "1" leaves the player without the right to create.
    CanUpdateCustomEvent = answer.At("cancreate").ToText() == "1";
  });
}

void LevelClient::UnlockCustomEventPurview() {
  if (IsLoggedIn()) Unlock();
}

Task<> LevelClient::Unlock() {
  LevelRequest request = Request("UnlockCustomEventPurview");
  request.body = MayBeEncoded;
  const Outcome outcome = co_await request.Send();
  // Logs in again, because only Login reads the right that was just unlocked.
  if (outcome == Outcome::Done) LoadServer();
}

void LevelClient::UploadError(const std::string& error) const {
  if (!IsLoggedIn()) return;
  const LevelRequest request = Request("UploadError", {{"errorMsg", error}});
  // Sent without waiting for the answer, so a report that fails goes unnoticed.
  WebRequest::PostForm(request.url, request.form);
}

Task<std::int64_t> LevelClient::UploadCustomEvent(LevelRecord level) {
  // 0 stands for every failure; a success gives the level's id, which is above 0.
  // OwnTab::FinishDraft tells the two apart by that.
  if (!IsLoggedIn() || !level) co_return 0;
  const bool isNew = level->ID <= 0;
  FormFields fields;
  if (!isNew) fields.emplace_back("eventid", std::to_string(level->ID));
  fields.emplace_back("eventname", Base64Encode(level->EventName));
  fields.emplace_back("eventjson", Base64Encode(level->EventJson));
  LevelRequest request = Request(isNew ? "AddCustomEvent" : "UpdateCustomEvent", fields);
  request.body = MayBeEncoded;

  // Nothing changes before the whole answer is read. A new level is kept on the server once it has an id, so then the
  // time alone cannot make the upload a failure: the draft would stay new, and its next upload would add a copy.
  std::int64_t id = level->ID;
  // Stays empty when a new level's time cannot be read, and the record then keeps the time it had.
  std::optional<std::string> time;
  const Outcome outcome = co_await request.Send([&](const Value& answer) {
    if (!isNew) {
      // An update has no new id to lose, so here an unreadable time is not caught and the upload
      // does not count as done.
      time = Text(answer.At("updatetime"));
      return;
    }
    id = LevelId(answer.At("customid"));
    try {
      time = Text(answer.At("updatetime"));
    } catch (const Corvane::Json::Error& error) {
      LogWarning("关卡已上传，但服务器给的更新时间无法识别：{}", error.what());
    }
  });
  if (outcome != Outcome::Done) co_return 0;
  level->ID = id;
  if (time) level->UpdateTime = *time;
  // Replaces the cached record, so whoever holds the former one does not see this change.
  cache_[level->ID] = level;
  // An updated level is already in the list and must not be counted twice.
  AppendOnce(SelfCreateCustomEvents, level->ID);
  co_return level->ID;
}

Task<LevelRecord> LevelClient::GetCustomEvent(std::int64_t id) {
  // A level known only from a list has no EventJson yet, so it is still downloaded. One with
  // content is answered from the cache, even without a login.
  if (const auto cached = cache_.find(id); cached != cache_.end() && !cached->second->EventJson.empty()) {
    co_return cached->second;
  }
  if (!IsLoggedIn()) co_return nullptr;

  const LevelRequest request = Request("GetCustomEvent", {{"eventid", std::to_string(id)}});
  // Read into a fresh record, so an answer that breaks off halfway leaves the cached one
  // untouched.
  auto level = std::make_shared<FileData::CustomEventData>();
  const Outcome outcome = co_await request.Send([&](const Value& answer) {
    level->ID = id;
    level->EventName = Decoded(answer.At("eventname"));
    level->EventJson = Decoded(answer.At("eventjson"));
    level->UpdateTime = Text(answer.At("updatetime"));
    level->LikeCount = Count(answer.At("likecount"));
  });
  if (outcome == Outcome::LevelGone) {
    // Not put into the cache. Callers have to check ReturnCode, since the result is not null.
    level->ReturnCode = FileData::CustomEventData::Gone;
    co_return level;
  }
  if (outcome != Outcome::Done) co_return nullptr;
  // Whoever shows the level from a list holds the cached record, so that one is filled in.
  const auto [cached, isFirst] = cache_.try_emplace(id, level);
  // Copies the content into the existing record instead of replacing it, so rows that share it can
  // play the level.
  if (!isFirst) *cached->second = *level;
  co_return cached->second;
}

Task<std::vector<LevelRecord>> LevelClient::GetCustomEventItemList(int start, int count) {
  co_return (co_await GetCustomEventPage(start, count)).levels;
}

Task<LevelClient::Page> LevelClient::GetCustomEventPage(int start, int count) {
  Page page;
  // The untouched page tells the caller that nothing came.
  if (!IsLoggedIn()) co_return page;
  const LevelRequest request = Request(
      "GetCustomEventItemList", {{"start", std::to_string(start)}, {"count", std::to_string(count)}, {"orderBy", "1"}});
  const Outcome outcome = co_await request.Send([&](const Value& answer) {
    // The server decides how many it sends; every one that can be read is shown and cached. A page of which none
    // can be read is told as nonsense, but still counts as sent: the pages after it may be read.
    const Value::Array& items = answer.At("eventitems").AsArray();
    for (const Value& item : items) {
      try {
        page.levels.push_back(Listed(item));
      } catch (const Corvane::Json::Error& error) {
        LogWarning("关卡列表中有一项无法识别：{}", error.what());
      }
    }
    // Set before the throw below, so it survives a page of unreadable items. Of 10 items with 7
    // readable, levels has 7 and listed is 10; with none readable, levels is empty and listed is
    // still 10.
    page.listed = items.size();
    if (page.levels.empty() && !items.empty()) throw Corvane::Json::Error("no item can be read");
  });
  if (outcome != Outcome::Done) page.levels.clear();
  co_return page;
}

LevelRecord LevelClient::Listed(const Value& item) {
  const std::int64_t id = LevelId(item.At("id"));
  // The cached record may already hold the downloaded content, which a new one made from the list
  // would lack.
  if (const auto cached = cache_.find(id); cached != cache_.end()) return cached->second;
  // Every member is read before the cache is touched, so an item that throws leaves no empty entry
  // behind.
  const FileData::CustomEventData level{.ID = id,
                                        .EventName = Decoded(item.At("eventname")),
                                        .UpdateTime = Text(item.At("updatetime")),
                                        .LikeCount = Count(item.At("likecount"))};
  return cache_[id] = std::make_shared<FileData::CustomEventData>(level);
}

Task<std::optional<std::int64_t>> LevelClient::LikeCustomEvent(std::int64_t id) {
  if (!IsLoggedIn()) co_return std::nullopt;
  // Decides the direction of the toggle before the wait: a level already liked sends -1, any other
  // sends 1.
  const bool liked = Contains(Controller().FileData().LikeCustomEvents, id);
  const LevelRequest request =
      Request("LikeCustomEvent", {{"eventid", std::to_string(id)}, {"add", liked ? "-1" : "1"}});
  std::int64_t count = 0;
  const Outcome outcome = co_await request.Send([&](const Value& answer) { count = Count(answer.At("likecount")); });
  if (outcome != Outcome::Done) co_return std::nullopt;

  // Rows that share this record find the new count when they are loaded again.
  if (const auto cached = cache_.find(id); cached != cache_.end()) cached->second->LikeCount = count;
  std::vector<std::int64_t>& likes = Controller().FileData().LikeCustomEvents;
  // Erasing first keeps the id in the list at most once. The change is only in memory here, and
  // LevelTab::Like saves it.
  std::erase(likes, id);
  if (!liked) likes.push_back(id);
  co_return count;
}

Task<bool> LevelClient::RemoveCustomEvent(std::int64_t id) {
  if (!IsLoggedIn()) co_return false;
  const LevelRequest request = Request("RemoveCustomEvent", {{"eventid", std::to_string(id)}});
  const Outcome outcome = co_await request.Send();
  // Only a lost connection is told here; any other failure just gives false.
  if (outcome == Outcome::Unreachable) Controller().Screens().ShowTip("因网络原因,删除失败请稍后再试");
  if (outcome != Outcome::Done) co_return false;

  // Only after the server has agreed is the level forgotten in all four places. The likes and
  // bookmarks belong to the player's data, hence the save at the end.
  std::erase(SelfCreateCustomEvents, id);
  std::erase(Controller().FileData().LikeCustomEvents, id);
  std::erase(Controller().FileData().SaveCustomEvents, id);
  cache_.erase(id);
  Controller().Save();
  co_return true;
}

const std::string& LevelClient::Address() const {
  // An address set on the client goes before the configured one.
  return ServerURL.empty() ? Controller().Config().ServerURL : ServerURL;
}

bool LevelClient::CanLogIn() const { return !Address().empty() && !Controller().SDKUserID().empty(); }

LevelRequest LevelClient::Request(const char* endpoint, const FormFields& further) const {
  // Address and endpoint are joined with nothing between them, so the address must end in its own
  // separator.
  LevelRequest request{.url = Address() + endpoint, .form = Identity()};
  request.form.emplace_back("archive", ServerArchiveCache);
  request.form.insert(request.form.end(), further.begin(), further.end());
  return request;
}
