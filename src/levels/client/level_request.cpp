/*
 * Posts the form and sorts what comes back into one Outcome. AwaitAnswer settles whether the
 * server was reached, then TakeAnswer checks the size, decodes, looks at the code and calls the
 * reader. Whatever raises Json::Error on that way ends in the one catch, as Failed.
 */
#include "levels/client/level_request.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/web/web_request.h"
#include "levels/client/base64_helper.h"
#include "levels/client/extension_methods.h"
#include "levels/model/custom_event_data.h"
#include "sim/data_controller.h"

using namespace engine;
namespace Json = Corvane::Json;

namespace {

using Outcome = LevelRequest::Outcome;

// 4 * 1,048,576 = 4,194,304 bytes. An answer of just that size still passes.
constexpr std::size_t MaxAnswerBytes = 4 << 20;

// Only the low 32 bits count.
std::int32_t CodeOf(const Json::Value& answer) {
  const Json::Value& code = answer.At("code");
  // The cast cuts the number down: 4294967295 becomes -1, which counts as a refusal.
  if (const auto* huge = std::get_if<std::uint64_t>(&code.Raw())) return static_cast<std::int32_t>(*huge);
  return static_cast<std::int32_t>(code.AsInteger());
}

Outcome TakeAnswer(const WebRequest& request, LevelRequest::Body body, const LevelRequest::Reader& read) {
  if (request.Bytes().size() > MaxAnswerBytes) throw Json::Error("too long");
  const std::string text = request.Text();
  // A member nested past all reason costs only the level that holds it.
  const auto answer = Json::Value::Parse(body == LevelRequest::Body::Json ? text : Base64Helper::Base64Decode(text),
                                         Json::Value::TooDeep::BecomesNull);
  if (const std::int32_t code = CodeOf(answer); code != 0) {
    DataController::Instance().Screens().ShowServerTip(answer.At("error").ToText());
    return code == FileData::CustomEventData::Gone ? Outcome::LevelGone : Outcome::Failed;
  }
  if (read) read(answer);
  return Outcome::Done;
}

// The parameters are taken by value, so they live in the coroutine's frame and the wait does not
// lean on the LevelRequest, which may be a temporary.
Task<Outcome> AwaitAnswer(WebRequestPtr request, LevelRequest::Body body, LevelRequest::Reader read) {
  co_await ::ExtensionMethods::GetAwaiter(request);
  // No tip here: whether the player hears of it is left to the caller.
  if (!request->Succeeded()) co_return Outcome::Unreachable;
  try {
    co_return TakeAnswer(*request, body, read);
  } catch (const Json::Error&) {
    // The reason may quote the answer, and with it the token.
    LogWarning("关卡服务器的回复无法识别：{}", request->Url());
    DataController::Instance().Screens().ShowTip("服务器的回复无法识别，请稍后再试");
    co_return Outcome::Failed;
  }
}

}  // namespace

Task<Outcome> LevelRequest::Send(Reader read) const {
  return AwaitAnswer(WebRequest::PostForm(url, form), body, std::move(read));
}
