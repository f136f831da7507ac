#include "widgets/lookups/weather_handle.h"

#include <fmt/format.h>

#include <utility>

#include "widgets/lookups/baidu_manager.h"
#include "widgets/lookups/lookup.h"

namespace Corvane::Baidu::WeatherHandle {
namespace {

engine::Job FindWeather(int adcode, WeatherCallback callback) {
  const std::string url = detail::MapServiceUrl(fmt::format("/weather/v1/?district_id={}&data_type=all", adcode));
  return detail::FetchRecord<WeatherData>(url, "查询天气报错：", std::move(callback));
}

}  // namespace

void GetWeather(int adcode, WeatherCallback Callback) {
  BaiduManager::Instance().StartJob(FindWeather(adcode, std::move(Callback)));
}

engine::Task<WeatherResult> GetWeather(int adcode) {
  return detail::RunAsTask<WeatherResult>(std::bind_front(FindWeather, adcode));
}

}  // namespace Corvane::Baidu::WeatherHandle
