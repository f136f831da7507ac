/*
 * Checks a signed JSON request, looks its code up in the built-in list and records the redemption
 * before handing out the awards. The steps run from cheap to lasting: the database is touched only
 * once the request, signature, player and code have passed.
 */
#include "services/endpoints/gift_endpoint.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "services/built_in_content.h"
#include "services/crypto.h"

namespace services {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxRequestBytes = 4 << 10;

struct GiftRequest {
  std::string code;
  std::string player;
  bool isSigned = false;
};

// Codes are typed by hand, so case and blanks do not count.
std::string Normalized(std::string_view typed) {
  std::string code;
  for (const unsigned char c : typed) {
    if (!std::isspace(c)) code += static_cast<char>(std::toupper(c));
  }
  return code;
}

std::optional<GiftRequest> Parse(std::string_view body) {
  if (body.size() > MaxRequestBytes) return std::nullopt;
  try {
    const Json request = Json::parse(body);
    const auto text = [&](const char* member) { return request.at(member).get<std::string>(); };
    if (!request.at("timestamp").is_number_integer()) return std::nullopt;
    // The digest covers the three values joined without separators: 17, "ab" and "c" give "17abc".
    // The timestamp must be an integer, because dump() would put quotes around a string.
    const std::string sign = Sha1Hex(request.at("timestamp").dump() + text("nonce_str") + text("client_id"));
    return GiftRequest{Normalized(text("gift_code")), text("character_id"), text("sign") == sign};
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

Reply Refuse(const char* message) {
  return {.status = BadRequest, .body = Json{{"error", true}, {"message", message}}.dump()};
}

}  // namespace

GiftEndpoint::GiftEndpoint(Database& database) : database_(database) {
  database_.Run("CREATE TABLE IF NOT EXISTS redemptions (code TEXT, player TEXT, PRIMARY KEY (code, player))");
}

Reply GiftEndpoint::Answer(std::string_view body) {
  const std::optional<GiftRequest> request = Parse(body);
  if (!request) return Refuse("请求有误，请稍后重试");
  if (!request->isSigned) return Refuse("签名校验失败");
  if (request->player.empty()) return Refuse("请先登录再兑换");

  const Json codes = Json::parse(GiftCodesJson());
  // Keys in the list match only when written in upper case without blanks, as Normalized leaves
  // the typed code.
  const auto awards = codes.find(request->code);
  if (awards == codes.end()) return Refuse("没有这个礼包码，再对一对？");
  // One statement both checks and records. For a pair that is already there the primary key makes
  // it insert nothing, and RETURNING then gives no row.
  const auto added =
      database_.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?) RETURNING 1", {request->code, request->player});
  if (added.empty()) return Refuse("这个礼包你已经领过了");
  return {.body = Json{{"content_obj", *awards}}.dump()};
}

}  // namespace services
