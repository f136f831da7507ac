#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/jobs/task.h"
#include "widgets/lookups/lookup_settings.h"

// The device's public IP address, and the place that belongs to one. Every lookup answers once, to a callback (which
// may be empty) or through a task: with true and its finding, or with false and an error text. If the service's
// address is no web address, the task fails and the callback is not called.
namespace Corvane::Baidu::LocationHandle {

struct RealAddress_Point {
  std::string x, y;
};
BOOST_DESCRIBE_STRUCT(RealAddress_Point, (), (x, y))

struct RealAddress_Detail {
  int adcode = 0;
  std::string city;
  int city_code = 0;
  std::string province, district, street, street_number;
};
BOOST_DESCRIBE_STRUCT(RealAddress_Detail, (), (adcode, city, city_code, province, district, street, street_number))

struct RealAddress_Content {
  std::string address;
  std::optional<RealAddress_Detail> address_detail;
  std::optional<RealAddress_Point> point;
};
BOOST_DESCRIBE_STRUCT(RealAddress_Content, (), (address, address_detail, point))

struct RealAddress {
  std::string address;
  int status = 0;
  std::optional<RealAddress_Content> content;
};
BOOST_DESCRIBE_STRUCT(RealAddress, (), (address, status, content))

using TextCallback = std::function<void(bool, std::string)>;
using TextResult = std::tuple<bool, std::string>;
using AddressCallback = std::function<void(bool, std::string, std::optional<RealAddress>)>;
using AddressResult = std::tuple<bool, std::string, std::optional<RealAddress>>;

inline std::vector<std::string>& GetPublicIPApiList() { return LookupSettings::Instance().PublicIPApiList; }

// From the first service of the list that answers.
void GetPublicIPAddress(TextCallback Callback);
engine::Task<TextResult> GetPublicIPAddress();

// The keyless service's answer as it came.
void GetRealAddressFree(std::string_view ip, TextCallback Callback);
engine::Task<TextResult> GetRealAddressFree(std::string_view ip);

// The map service's answer as it came and as a record. An answer that cannot be read is a success without a record.
void GetRealAddress(std::string_view ip, AddressCallback Callback);
engine::Task<AddressResult> GetRealAddress(std::string_view ip);

}  // namespace Corvane::Baidu::LocationHandle
