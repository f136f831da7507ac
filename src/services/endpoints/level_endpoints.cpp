/*
 * Answers the level protocol by looking the endpoint's name up in a table of member functions and
 * running the one found on the form. Handlers return the JSON of a success, while the helpers that
 * read fields, players and levels throw a Refusal, which Answer turns into an error code. Handlers
 * check everything before they change the store, so a refused request leaves no change to levels
 * or likes. Other exceptions, such as a failing database, pass through to the caller.
 */
#include "services/endpoints/level_endpoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "services/crypto.h"

namespace services {
namespace {

// Raised by an endpoint to end with this answer.
struct Refusal {
  // Sent as "code". 0 means success, so no refusal may use it.
  int code;
  const char* error;
};

constexpr Refusal Malformed{1, "请求有误，请稍后重试"};
constexpr Refusal NotLoggedIn{2, "登录已失效，请重新进入游戏"};
constexpr Refusal MayNotCreate{3, "还没有创建关卡的权限"};
constexpr Refusal NotTheOwner{4, "只能修改或删除自己的关卡"};
constexpr Refusal TooLong{5, "关卡的名字或内容太长了"};
constexpr Refusal LevelGone{32, "这个关卡已经被作者删除了"};  // The one code that the game tells from the others.

constexpr std::size_t MaxIdBytes = 128;
constexpr std::size_t MaxNameBytes = 1 << 10;
// Counts Base64 digits, so the level itself may take three quarters of this, 384 KiB.
constexpr std::size_t MaxLevelBytes = 512 << 10;
constexpr std::int64_t MaxPageSize = 100;

std::string_view Text(const Form& form, std::string_view field) {
  const auto found = form.find(field);
  return found == form.end() ? std::string_view() : found->second;
}

std::int64_t Number(const Form& form, std::string_view field) {
  const std::string_view text = Text(form, field);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number in range: "12x", an overflow and a missing field, which reads
  // as empty, are all malformed.
  if (error != std::errc() || end != text.end()) throw Malformed;
  return number;
}

std::string_view Base64Text(const Form& form, std::string_view field, std::size_t maxBytes) {
  const std::string_view text = Text(form, field);
  if (text.size() > maxBytes) throw TooLong;
  if (!IsBase64(text)) throw Malformed;
  return text;
}

// A missing or empty name passes, unlike an empty level below.
std::string_view LevelName(const Form& form) { return Base64Text(form, "eventname", MaxNameBytes); }

std::string_view LevelText(const Form& form) {
  const std::string_view text = Base64Text(form, "eventjson", MaxLevelBytes);
  if (text.empty()) throw Malformed;
  return text;
}

Account AccountOf(const Form& form) {
  const Account account{.platform = Text(form, "Platform"), .userId = Text(form, "UserID")};
  // The platform may be empty, the user id may not.
  if (account.userId.empty() || std::max(account.userId.size(), account.platform.size()) > MaxIdBytes) throw Malformed;
  return account;
}

}  // namespace

Reply LevelEndpoints::Answer(std::string_view endpoint, const Form& form) {
  static const std::map<std::string_view, Json (LevelEndpoints::*)(const Form&)> Handlers = {
      {"Login", &LevelEndpoints::Login},
      {"UnlockCustomEventPurview", &LevelEndpoints::Unlock},
      {"AddCustomEvent", &LevelEndpoints::Add},
      {"UpdateCustomEvent", &LevelEndpoints::Update},
      {"GetCustomEvent", &LevelEndpoints::Get},
      {"GetCustomEventItemList", &LevelEndpoints::List},
      {"LikeCustomEvent", &LevelEndpoints::Like},
      {"RemoveCustomEvent", &LevelEndpoints::Remove},
      {"UploadError", &LevelEndpoints::UploadError},
  };
  const auto handler = Handlers.find(endpoint);
  if (handler == Handlers.end()) return {.status = NotFound};
  try {
    Json answer = (this->*handler->second)(form);
    // A handler that returns {} gives a null value, which this assignment turns into an object, so
    // the answer is {"code":0}.
    answer["code"] = 0;
    return {.body = answer.dump()};
  } catch (const Refusal& refusal) {
    // The HTTP status stays Ok for a refusal; the code in the body alone tells it from a success.
    return {.body = Json{{"code", refusal.code}, {"error", refusal.error}}.dump()};
  }
}

LevelEndpoints::Json LevelEndpoints::Login(const Form& form) {
  const std::string token = RandomToken();
  const Player player = store_.LogIn(AccountOf(form), token);
  // The token goes out under "archive", the field in which Sender expects it back with later
  // requests.
  return {{"archive", token},
          {"selfevents", fmt::format("{}", fmt::join(store_.LevelsOf(player), ","))},
          {"cancreate", CanCreate(player) ? "1" : "0"}};
}

LevelEndpoints::Json LevelEndpoints::Unlock(const Form& form) {
  store_.Unlock(Sender(form));
  return {};
}

LevelEndpoints::Json LevelEndpoints::Add(const Form& form) {
  const Player player = Sender(form);
  if (!CanCreate(player)) throw MayNotCreate;
  // Both texts are checked while the arguments are built, so a bad one throws before the store is
  // called.
  const std::int64_t id = store_.Add(player.id, LevelName(form), LevelText(form));
  // Read back for the time that the store gave it. The level is surely still there, since the
  // server holds its lock for the whole answer.
  return {{"customid", id}, {"updatetime", store_.Find(id).value().updated}};
}

LevelEndpoints::Json LevelEndpoints::Update(const Form& form) {
  const std::int64_t id = OwnLevel(form).id;
  store_.Update(id, LevelName(form), LevelText(form));
  return {{"updatetime", store_.Find(id).value().updated}};
}

LevelEndpoints::Json LevelEndpoints::Get(const Form& form) {
  // Called for its check alone: it throws unless the sender is logged in.
  Sender(form);
  const Level level = NamedLevel(form);
  return {
      {"eventname", level.name}, {"eventjson", level.text}, {"updatetime", level.updated}, {"likecount", level.likes}};
}

LevelEndpoints::Json LevelEndpoints::List(const Form& form) {
  Sender(form);
  const std::int64_t start = Number(form, "start"), count = Number(form, "count");
  if (start < 0 || count < 0) throw Malformed;
  Json items = Json::array();
  // A count above the limit is cut, not refused: 500 asks the store for 100.
  for (const Level& level : store_.Page(start, std::min(count, MaxPageSize))) {
    items.push_back(
        {{"id", level.id}, {"eventname", level.name}, {"updatetime", level.updated}, {"likecount", level.likes}});
  }
  return {{"eventitems", items}};
}

LevelEndpoints::Json LevelEndpoints::Like(const Form& form) {
  const Player player = Sender(form);
  const std::int64_t id = NamedLevel(form).id, add = Number(form, "add");
  // 1 sets the like and -1 takes it back. Anything else is refused before the store changes.
  if (add != 1 && add != -1) throw Malformed;
  store_.SetLiked(id, player, add == 1);
  return {{"likecount", store_.Find(id).value().likes}};
}

LevelEndpoints::Json LevelEndpoints::Remove(const Form& form) {
  store_.Remove(OwnLevel(form).id);
  return {};
}

LevelEndpoints::Json LevelEndpoints::UploadError(const Form& form) {
  store_.AddErrorReport(Sender(form), Text(form, "errorMsg"));
  return {};
}

Player LevelEndpoints::Sender(const Form& form) {
  // A missing token is looked up as empty text.
  const std::optional<Player> player = store_.FindPlayer(AccountOf(form), Text(form, "archive"));
  if (!player) throw NotLoggedIn;
  return *player;
}

Level LevelEndpoints::NamedLevel(const Form& form) {
  std::optional<Level> level = store_.Find(Number(form, "eventid"));
  // An id that never existed gets this answer as well as a removed one.
  if (!level) throw LevelGone;
  return std::move(*level);
}

Level LevelEndpoints::OwnLevel(const Form& form) {
  // The login comes first, so a sender without a valid token is refused before learning whether
  // the level exists. After that a missing level is told before a foreign one.
  const Player player = Sender(form);
  Level level = NamedLevel(form);
  if (level.owner != player.id) throw NotTheOwner;
  return level;
}

}  // namespace services
