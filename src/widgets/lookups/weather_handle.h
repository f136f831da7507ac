#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/jobs/task.h"

// The weather of a district, from the map service. It answers in the same way as LocationHandle::GetRealAddress.
namespace Corvane::Baidu::WeatherHandle {

struct WeatherData_Location {
  std::string country, province, city, name, id;
};
BOOST_DESCRIBE_STRUCT(WeatherData_Location, (), (country, province, city, name, id))

struct WeatherData_Now {
  std::string text;
  int temp = 0, feels_like = 0, rh = 0;
  std::string wind_class, wind_dir, uptime;
};
BOOST_DESCRIBE_STRUCT(WeatherData_Now, (), (text, temp, feels_like, rh, wind_class, wind_dir, uptime))

struct WeatherData_Forecast {
  std::string text_day, text_night;
  int high = 0, low = 0;
  std::string wc_day, wd_day, wc_night, wd_night, data, week;
};
BOOST_DESCRIBE_STRUCT(WeatherData_Forecast, (),
                      (text_day, text_night, high, low, wc_day, wd_day, wc_night, wd_night, data, week))

struct WeatherData_Result {
  std::optional<WeatherData_Location> location;
  std::optional<WeatherData_Now> now;
  std::vector<WeatherData_Forecast> forecasts;
};
BOOST_DESCRIBE_STRUCT(WeatherData_Result, (), (location, now, forecasts))

struct WeatherData {
  int status = 0;
  std::string message;
  std::optional<WeatherData_Result> result;
};
BOOST_DESCRIBE_STRUCT(WeatherData, (), (status, message, result))

using WeatherCallback = std::function<void(bool, std::string, std::optional<WeatherData>)>;
using WeatherResult = std::tuple<bool, std::string, std::optional<WeatherData>>;

// `adcode` is the district's code.
void GetWeather(int adcode, WeatherCallback Callback);
engine::Task<WeatherResult> GetWeather(int adcode);

}  // namespace Corvane::Baidu::WeatherHandle
