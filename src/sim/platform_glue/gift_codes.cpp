#include "sim/platform_glue/gift_codes.h"

#include <chrono>
#include <optional>

#include "data/tables/json_to_datas.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/web/web_request.h"
#include "framework/codec/codec.h"
#include "framework/json/json.h"
#include "framework/tools/string_tools.h"
#include "sim/rules/saturate.h"
#include "sim/screen_port.h"

using namespace Corvane;
using namespace engine;

namespace GiftCodes {
namespace {

constexpr int LowestNonce = 1000;
constexpr int HighestNonce = 99998;
// The player waits behind a mask meanwhile, and may try again.
constexpr int AnswerSeconds = 15;
constexpr char FailedTip[] = "礼包码兑换失败，请检查网络后再试";
constexpr char TimedOutTip[] = "礼包码查询超时，请检查网络后再试";
// No code of ours gives more of one award than this; every award is then added to the purse and shown as a pop-up.
constexpr int MostOfOneAward = 10'000;

std::string Address(std::string base) {
  while (base.ends_with('/')) base.pop_back();
  return base + "/api/v1.0/cdk/game/submit-simple";
}

std::string RequestBody(const Asker& asker, const std::string& giftCode) {
  const std::string& clientId = asker.clientId;
  const std::string nonce = fmt::format("{:05}", Random::Shared().Int(LowestNonce, HighestNonce + 1));
  const int timestamp = Saturate(std::chrono::system_clock::to_time_t(WallClock::Now()));

  Json::Writer body;
  body.BeginObject();
  body.Key("client_id").String(clientId);
  body.Key("gift_code").String(giftCode);
  body.Key("character_id").String(asker.playerId);
  body.Key("nonce_str").String(nonce);
  body.Key("timestamp").Integer(timestamp);
  body.Key("sign").String(GetSign(timestamp, nonce, clientId));
  return body.EndObject().Text();
}

std::size_t KnownAwards() {
  const auto* rows = JsonToDatas::Instance().GetDatas<RedemptionCodeStruct>();
  return rows ? rows->size() : 0;
}

// The awards are given one by one, each with its pop-up and its entry in the save record, so an answer that no code of
// ours could give is refused whole: an award that would take away, more awards than there are kinds, or a heap.
std::optional<std::vector<GiftAward>> ReadAwards(const std::string& text) {
  try {
    const Json::Value answer = Json::Value::Parse(text);
    const Json::Value::Array& listed = answer.At("content_obj").AsArray();
    if (listed.size() > KnownAwards()) throw Json::Error(fmt::format("{} awards", listed.size()));
    std::vector<GiftAward> awards;
    for (const Json::Value& award : listed) {
      GiftAward& read =
          awards.emplace_back(GiftAward{.name = std::string(Tools::StringTools::Trim(award.At("name").AsString())),
                                        .number = Json::FromValue<int>(award.At("number"))});
      if (read.number < 1 || read.number > MostOfOneAward) {
        throw Json::Error(fmt::format("{} of {}", read.number, read.name));
      }
    }
    return awards;
  } catch (const Json::Error& error) {
    LogWarning("无法读取礼包内容：{}", error.what());
    return std::nullopt;
  }
}

// What the server wants the player to read, if anything.
std::optional<std::string> ReadRefusal(const std::string& text) {
  try {
    const Json::Value answer = Json::Value::Parse(text);
    return answer.At("error").AsBool() ? std::optional(answer.At("message").AsString()) : std::nullopt;
  } catch (const Json::Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string GetSign(int timestamp, const std::string& nonceStr, const std::string& clientId) {
  return Codec::Sha1Hex(std::to_string(timestamp) + nonceStr + clientId);
}

Job Redeem(Asker asker, std::string giftCode, Callback callBack) {
  const WebRequestPtr request =
      WebRequest::Post(Address(asker.address), RequestBody(asker, giftCode),
                       {.headers = {{"Content-Type", "application/json"}}, .timeoutSeconds = AnswerSeconds});
  co_await request;

  const std::string text = request->Text();
  LogInfo("领取礼包返回结果:{}\r\n{}\r\n{}\r\n{}", request->Status(), NameOf(request->Result()), request->Error(),
          text);
  if (const auto awards = request->Succeeded() ? ReadAwards(text) : std::nullopt) co_return callBack(*awards, true);
  callBack({}, false);
  if (request->TimedOut()) {
    asker.screens->ShowTip(TimedOutTip);
  } else {
    asker.screens->ShowServerTip(ReadRefusal(text).value_or(FailedTip));
  }
}

}  // namespace GiftCodes
