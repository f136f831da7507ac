#include <gmock/gmock.h>

#include "support/http_server.h"
#include "support/shell.h"
#include "widgets/lookups/baidu_manager.h"
#include "widgets/lookups/baidu_sdk.h"
#include "widgets/lookups/location_handle.h"
#include "widgets/lookups/weather_handle.h"

namespace {

using namespace engine;
using namespace test;
using namespace Corvane::Baidu;
using namespace LocationHandle;
using namespace WeatherHandle;
using Fields = std::map<std::string, std::string>;

class LookupTest : public EngineTest {
 protected:
  LookupTest() {
    LookupSettings::Instance() = {.FreeLocationUrl = server.Url("/free"), .MapServiceUrl = server.Url(), .AK = "k&y=1"};
  }

  // Runs a lookup in both of its forms, which must agree.
  template <class Lookup>
  auto Ask(Lookup lookup) {
    const auto task = lookup();
    using Result = decltype(task.Result());
    std::vector<Result> called;
    lookup([&](auto... values) { called.emplace_back(values...); });
    EXPECT_TRUE(StepUntil([&] { return task.IsDone() && !called.empty(); }));
    const Result result = task.Result();
    EXPECT_EQ(called.size(), 1U);
    EXPECT_EQ(std::get<0>(called.at(0)), std::get<0>(result));
    EXPECT_EQ(std::get<1>(called.at(0)), std::get<1>(result));
    return result;
  }

  TextResult PublicIP() {
    return Ask([](auto... callback) { return GetPublicIPAddress(callback...); });
  }
  TextResult FreePlace(std::string ip) {
    return Ask([&](auto... callback) { return GetRealAddressFree(ip, callback...); });
  }
  AddressResult Place(std::string ip) {
    return Ask([&](auto... callback) { return GetRealAddress(ip, callback...); });
  }
  WeatherResult Weather() {
    return Ask([](auto... callback) { return GetWeather(110101, callback...); });
  }

  HttpServer server;
};

TEST_F(LookupTest, ThePublicAddressComesFromTheFirstServiceThatAnswers) {
  EXPECT_EQ(PublicIP(), TextResult(false, "查询公网ip报错："));
  server.Reply("/busy", {"", 503});
  server.Reply("/echo", {" 203.0.113.7\n"});
  GetPublicIPApiList() = {server.Url("/busy"), server.Url("/gone")};
  EXPECT_EQ(PublicIP(), TextResult(false, "查询公网ip报错：HTTP 503/r/nHTTP 404"));

  GetPublicIPApiList() = {HttpServer::DeadUrl(), server.Url("/echo"), server.Url("/unasked")};
  EXPECT_EQ(PublicIP(), TextResult(true, "203.0.113.7"));
  EXPECT_EQ(server.Requests().back().path, "/echo");
}

TEST_F(LookupTest, PlacesAreAskedForWithEncodedValues) {
  const std::string ip = "1.2.3.4&coor=x#";
  EXPECT_EQ(FreePlace(ip), TextResult(false, "查询真实地址报错：HTTP 404"));
  EXPECT_EQ(std::get<1>(Place(ip)), "查询真实地址报错：HTTP 404");

  server.Reply("/free/common/ip_location", {" 北京\n"});
  EXPECT_EQ(FreePlace(ip), TextResult(true, " 北京\n"));
  EXPECT_EQ(server.Requests().back().fields, (Fields{{"ip", ip}}));

  const std::string reply = R"({"status":0,"content":{"address_detail":{"adcode":110000,"city":"\u5317\u4eac"},)"
                            R"("point":{"x":"116.4","y":"39.9"}}})";
  server.Reply("/location/ip", {reply});
  const auto [found, text, record] = Place(ip);
  EXPECT_EQ(TextResult(found, text), TextResult(true, reply));
  EXPECT_EQ(record.value().content.value().address_detail.value().city, "北京");
  EXPECT_EQ(record->content->point.value().y, "39.9");
  EXPECT_EQ(server.Requests().back().fields, (Fields{{"ip", ip}, {"coor", "bd09ll"}, {"ak", "k&y=1"}}));
}

TEST_F(LookupTest, AnyAnswerIsASuccessAndAReadableOneHasARecord) {
  const std::pair<std::string, std::optional<std::string>> messages[] = {
      {"<html>", std::nullopt},
      {R"({"status":"fine"})", std::nullopt},
      {R"({"other":1})", ""},
      {R"({"message":"a \"b\"\n"})", "a \"b\"\n"},
  };
  for (const auto& [reply, message] : messages) {
    server.Reply("/weather/v1/", {reply});
    const auto [found, text, record] = Weather();
    EXPECT_EQ(TextResult(found, text), TextResult(true, reply));
    EXPECT_EQ(record ? std::optional(record->message) : std::nullopt, message) << reply;
  }

  server.Reply("/weather/v1/", {R"({"result":{"now":{"temp":-3},"forecasts":[{},{"text_day":"晴","high":4}]}})"});
  const WeatherData_Result weather = std::get<2>(Weather()).value().result.value();
  EXPECT_EQ(weather.now.value().temp, -3);
  EXPECT_EQ(weather.forecasts.at(1).text_day, "晴");
  EXPECT_EQ(server.Requests().back().fields,
            (Fields{{"district_id", "110101"}, {"data_type", "all"}, {"ak", "k&y=1"}}));
}

TEST_F(LookupTest, NoFailureShowsTheKey) {
  // A refused redirect is reported by its scheme, which gives a server a way to put the key into an error.
  BaiduSDK::AK() = "gopher";
  server.Reply("/weather/v1/", {"", 302, {{"Location", "gopher://elsewhere/"}}});
  const auto [found, error, record] = Weather();
  EXPECT_FALSE(found || record);
  EXPECT_THAT(error, testing::StartsWith("查询天气报错："));
  EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("***"), testing::Not(testing::HasSubstr("gopher"))));

  // Without a service the rest of the address would be taken for the name of a file.
  LookupSettings::Instance().MapServiceUrl.clear();
  GetWeather(1, [](auto...) { ADD_FAILURE(); });
  EXPECT_THROW(GetWeather(1).Result(), std::invalid_argument);
  Step(3);
  EXPECT_EQ(TakeErrors().size(), 1U);
  EXPECT_FALSE(Logged("gopher"));
}

TEST_F(LookupTest, CallbacksEndWithTheirHostAndTasksDoNot) {
  GetRealAddressFree("", [](auto...) { ADD_FAILURE(); });
  const auto task = GetRealAddressFree("");
  BaiduManager::Instance().GetNode().DestroyNow();
  GetRealAddressFree("", nullptr);
  FreePlace("");
  EXPECT_TRUE(StepUntil([&] { return task.IsDone() && server.Requests().size() == 5; }));
  Step(3);
}

TEST_F(LookupTest, TextCodingsReadBackWhatTheyWrite) {
  using namespace BaiduSDK;
  EXPECT_EQ(EscapeUnicode("A中"), R"(\u0041\u4e2d)");
  EXPECT_EQ(UnescapeUnicode(EscapeUnicode("茶😀")), "茶😀");
  EXPECT_EQ(UnescapeUnicode(R"(\x41\101\cJ\t\/\\中)"), "AA\n\t/\\中");
  for (const char* broken : {R"(\u4e)", R"(\u4e2g)", R"(\q)", "\\"}) {
    EXPECT_THROW(UnescapeUnicode(broken), std::invalid_argument) << broken;
  }

  EXPECT_EQ(Str2ASCII("a\n中"), "610AE4B8AD");
  EXPECT_EQ(ASCII2Str("610ae4B8AD7"), "a\n中");
  EXPECT_FALSE(Logged("异常"));
  EXPECT_EQ(ASCII2Str("616g"), "");
  EXPECT_TRUE(Logged("ASCII转含中文字符串异常"));
  EXPECT_EQ(Str2ASCII(std::nullopt), "");
  EXPECT_TRUE(Logged("含中文字符串转ASCII异常"));
}

}  // namespace
