#include "widgets/lookups/location_handle.h"

#include <fmt/format.h>

#include <utility>

#include "engine/web/url.h"
#include "framework/tools/string_tools.h"
#include "widgets/lookups/baidu_manager.h"
#include "widgets/lookups/lookup.h"

namespace Corvane::Baidu::LocationHandle {
namespace {

using engine::EscapeUrlValue;
using engine::Job;
using engine::Task;

constexpr const char* PlaceError = "查询真实地址报错：";
constexpr std::string_view ErrorSeparator = "/r/n";  // Four characters, and no line break.

Job FindPublicIP(TextCallback callback) {
  const std::vector<std::string> services = GetPublicIPApiList();
  std::vector<std::string> errors;
  for (const std::string& service : services) {
    const Task<detail::Reply> fetch = detail::Fetch(service, "");
    const detail::Reply reply = co_await fetch;
    if (reply.succeeded) {
      if (callback) callback(true, std::string(Tools::StringTools::Trim(reply.text)));
      co_return;
    }
    errors.push_back(reply.text);
  }
  if (callback) callback(false, fmt::format("查询公网ip报错：{}", fmt::join(errors, ErrorSeparator)));
}

Job FindPlaceFree(std::string ip, TextCallback callback) {
  const std::string url =
      detail::ServiceUrl(LookupSettings::Instance().FreeLocationUrl, "/common/ip_location?ip=" + EscapeUrlValue(ip));
  const Task<detail::Reply> fetch = detail::Fetch(url, PlaceError);
  const detail::Reply reply = co_await fetch;
  if (callback) callback(reply.succeeded, reply.text);
}

Job FindPlace(std::string_view ip, AddressCallback callback) {
  const std::string url = detail::MapServiceUrl(fmt::format("/location/ip?ip={}&coor=bd09ll", EscapeUrlValue(ip)));
  return detail::FetchRecord<RealAddress>(url, PlaceError, std::move(callback));
}

}  // namespace

void GetPublicIPAddress(TextCallback Callback) { BaiduManager::Instance().StartJob(FindPublicIP(std::move(Callback))); }

Task<TextResult> GetPublicIPAddress() { return detail::RunAsTask<TextResult>(FindPublicIP); }

void GetRealAddressFree(std::string_view ip, TextCallback Callback) {
  BaiduManager::Instance().StartJob(FindPlaceFree(std::string(ip), std::move(Callback)));
}

Task<TextResult> GetRealAddressFree(std::string_view ip) {
  return detail::RunAsTask<TextResult>(std::bind_front(FindPlaceFree, std::string(ip)));
}

void GetRealAddress(std::string_view ip, AddressCallback Callback) {
  BaiduManager::Instance().StartJob(FindPlace(ip, std::move(Callback)));
}

Task<AddressResult> GetRealAddress(std::string_view ip) {
  return detail::RunAsTask<AddressResult>(std::bind_front(FindPlace, std::string(ip)));
}

}  // namespace Corvane::Baidu::LocationHandle
