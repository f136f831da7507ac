#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/jobs/job.h"
#include "engine/jobs/task.h"
#include "framework/json/json.h"
#include "widgets/lookups/baidu_sdk.h"

// What the lookups are made of. Each is written once, as a job that ends by calling back: the callback form runs that
// job on the BaiduManager, and the awaitable form inside a task.
namespace Corvane::Baidu::detail {

struct Reply {
  bool succeeded = false;
  std::string text;  // The body, or else the error after its prefix. An error never shows the access key.
};

// One GET. Fails, rather than answering, when `url` is no web address; so does a service that has not been set.
engine::Task<Reply> Fetch(std::string url, std::string errorPrefix);

std::string ServiceUrl(std::string_view service, std::string_view pathAndQuery);
// With the access key as the last value of the query.
std::string MapServiceUrl(std::string_view pathAndQuery);

template <class Record>
std::optional<Record> ReadReply(std::string_view text) {
  const auto read = [text](bool unescape) -> std::optional<Record> {
    try {
      return Json::FromJson<std::optional<Record>>(unescape ? BaiduSDK::UnescapeUnicode(text) : std::string(text));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  // Unescaping breaks sound JSON that has a quote or a line break inside a text.
  if (auto record = read(true)) return record;
  return read(false);
}

template <class Record>
engine::Job FetchRecord(std::string url, std::string errorPrefix,
                        std::function<void(bool, std::string, std::optional<Record>)> callback) {
  const engine::Task<Reply> fetch = Fetch(url, errorPrefix);
  const Reply reply = co_await fetch;
  if (callback) callback(reply.succeeded, reply.text, reply.succeeded ? ReadReply<Record>(reply.text) : std::nullopt);
}

// `makeJob` is given the callback whose arguments become the task's result.
template <class Result, class MakeJob>
engine::Task<Result> RunAsTask(MakeJob makeJob) {
  Result result;
  engine::Job job = makeJob([&result](auto... values) { result = Result(std::move(values)...); });
  co_await job;
  co_return result;
}

}  // namespace Corvane::Baidu::detail
