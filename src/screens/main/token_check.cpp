#include "screens/main/token_check.h"

#include "engine/core/log.h"
#include "engine/web/web_request.h"

using namespace engine;

Job CheckWXCanAdTask(ScreenSettings settings) {
  if (settings.TokenApiUrl.empty()) {
    LogWarning("令牌检查：未设置 TokenApiUrl");
    co_return;
  }
  if (settings.TokenApiUrl.ends_with('/')) settings.TokenApiUrl.pop_back();
  const WebRequestPtr request = WebRequest::Get(
      fmt::format("{}/cgi-bin/token?grant_type=client_credential&appid={}&secret={}", settings.TokenApiUrl,
                  EscapeUrlValue(settings.TokenAppId), EscapeUrlValue(settings.TokenAppSecret)));
  co_await request;

  // An error text may quote the address and an answer holds the token, so the line is made of neither.
  if (!request->Succeeded()) {
    LogWarning("令牌检查：请求失败，{}，状态码{}", NameOf(request->Result()), request->Status());
  } else if (request->Bytes().find("\"access_token\"") == std::string::npos) {
    LogWarning("令牌检查：服务器未发放令牌");
  } else {
    LogWarning("令牌检查：成功");
  }
}
