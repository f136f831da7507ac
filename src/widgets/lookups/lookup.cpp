#include "widgets/lookups/lookup.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/defer/awaiters.h"
#include "framework/tools/string_tools.h"

namespace Corvane::Baidu::detail {
namespace {

using namespace engine;

// An error may quote the address, or one that a server made of it.
std::string WithoutKey(std::string_view error, std::string_view key) {
  using Tools::StringTools::Replace;
  constexpr std::string_view Hidden = "***";
  return Replace(Replace(error, EscapeUrlValue(key), Hidden), key, Hidden);
}

}  // namespace

Task<Reply> Fetch(std::string url, std::string errorPrefix) {
  if (!IsWebUrl(url)) throw std::invalid_argument("the lookup service's address is not set to a web address");
  const std::string key = BaiduSDK::AK();
  const WebRequestPtr request = WebRequest::Get(url);
  co_await ExtensionMethods::GetAwaiter(request);

  Reply reply;
  reply.succeeded = request->Succeeded();
  reply.text = reply.succeeded ? request->Text() : errorPrefix + WithoutKey(request->Error(), key);
  co_return reply;
}

std::string ServiceUrl(std::string_view service, std::string_view pathAndQuery) {
  if (service.ends_with('/')) service.remove_suffix(1);
  return fmt::format("{}{}", service, pathAndQuery);
}

std::string MapServiceUrl(std::string_view pathAndQuery) {
  return ServiceUrl(LookupSettings::Instance().MapServiceUrl, pathAndQuery) + "&ak=" + EscapeUrlValue(BaiduSDK::AK());
}

}  // namespace Corvane::Baidu::detail
