/*
 * Starts downloads and checksum lookups as jobs, and hands the caller a request that the job
 * completes later. The plain loaders go through Send; a download that resumes starts
 * RestOfBytesTask directly. That task asks for the bytes after those in a PartialBody, and SoFar
 * judges the answer by its status and Content-Range before any of it is joined to them. What has
 * come goes out through onPart at intervals, when the job is stopped, and when the download ends
 * without the whole file.
 */
#include "data/cache/load_task.h"

#include <charconv>
#include <chrono>
#include <filesystem>

#include <fmt/format.h>

#include "data/cache/stage_load_manager.h"
#include "engine/core/log.h"

namespace Corvane::StageLoadCache {
namespace {

using namespace engine;

WebOptions Expecting(WebBody body) {
  return {.timeoutSeconds = StageLoadManager::Settings().WebRequestTimeOut, .expect = body};
}

// Gives a caller who passed no handler one frame to subscribe to the returned request before it
// can complete.
Job AfterAFrame(Job job) {
  co_await NextFrame();
  co_await job;
}

// An answer without headers has its checksum worked out from the address instead. Otherwise the
// first name in MD5Keys that the answer carries wins, so their order matters.
std::optional<std::string> ChecksumIn(const WebRequest& head) {
  if (head.ResponseHeaders().empty()) return StageLoadManager::GetMD5(head.Url());
  for (const std::string& name : StageLoadManager::Settings().MD5Keys) {
    if (auto value = head.ResponseHeader(name)) return value;
  }
  return std::nullopt;
}

Job GetMD5Task(std::string url, RequestPtr<std::string> request) {
  std::optional<std::string> checksum;
  // A path to a file on disk needs no request. An error while looking counts as no file, and the
  // address is then asked over the web.
  if (std::error_code ignored; std::filesystem::is_regular_file(url, ignored)) {
    checksum = StageLoadManager::GetMD5(url);
  } else {
    const WebRequestPtr head = WebRequest::Head(url, Expecting(WebBody::Bytes));
    co_await head;
    if (!head->Succeeded()) co_return request->Fail("获取文件MD5失败,网络故障");
    checksum = ChecksumIn(*head);
  }
  // Without a checksum the request fails but still carries an empty string, while the network
  // failure above leaves its data null.
  request->Complete(checksum ? SuccessCode : FailureCode, std::make_shared<std::string>(checksum.value_or("")),
                    checksum ? "" : "拉取MD5失败");
}

// One branch is compiled for each result type. For ByteArray the result is the same object as the
// request's Bytes, not a second copy.
template <class T>
std::shared_ptr<T> ResultOf(const WebRequest& get, const std::shared_ptr<ByteArray>& bytes) {
  if constexpr (std::same_as<T, std::string>) return std::make_shared<std::string>(get.Text());
  if constexpr (std::same_as<T, ByteArray>) return bytes;
  if constexpr (std::same_as<T, Texture>) return get.GetTexture();
  if constexpr (std::same_as<T, Bundle>) return get.GetBundle();
}

template <class T, WebBody Body>
Job DownloadTask(std::string url, RequestPtr<T> request) {
  const WebRequestPtr get = WebRequest::Get(url, Expecting(Body));
  while (!get->IsDone()) {
    request->Progress = get->Progress();
    request->NotifyProgress();
    co_await NextFrame();
  }
  // An empty body counts as a failure even when the web request succeeded.
  if (get->Succeeded() && !get->Bytes().empty()) {
    request->Bytes = std::make_shared<ByteArray>(get->Bytes().begin(), get->Bytes().end());
    request->Complete(SuccessCode, ResultOf<T>(*get, request->Bytes), {});
  } else if (Body == WebBody::Bundle && get->Result() == WebResult::DataProcessingError) {
    // Only a bundle that could not be processed keeps the web request's own message; other
    // failures are told as network trouble.
    request->Fail(get->Error());
  } else {
    request->Fail("获取文件失败,网络故障");
  }
}

constexpr int WholeBodyStatus = 200;
constexpr int PartOfBodyStatus = 206;
constexpr int RangeNotSatisfiableStatus = 416;

// Reads digits off the front of the text and moves the text past them. A sign, a space or a number
// too large for size_t gives nothing and leaves the text as it was.
std::optional<std::size_t> NumberIn(std::string_view& text) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return number;
}

bool Skip(std::string_view& text, std::string_view what) {
  if (!text.starts_with(what)) return false;
  text.remove_prefix(what.size());
  return true;
}

// Whether a "Content-Range" of "bytes <first>-<last>/<total>" takes up at the end of `partial` and reaches no
// further than the file's end. Gives the file's size.
std::optional<std::size_t> TotalIfItGoesOn(std::string_view range, const PartialBody& partial) {
  const auto first = Skip(range, "bytes ") ? NumberIn(range) : std::nullopt;
  const auto last = first && Skip(range, "-") ? NumberIn(range) : std::nullopt;
  const auto total = last && Skip(range, "/") ? NumberIn(range) : std::nullopt;
  // The last position is inclusive, so it must stay below the total: 499 is the highest for a file
  // of 500 bytes.
  if (!total || !range.empty() || *first != partial.bytes.size() || *last < *first || *last >= *total) {
    return std::nullopt;
  }
  // A kept total of 0 means the size is not known yet, and then any total will do.
  if (partial.total != 0 && partial.total != *total) return std::nullopt;
  return total;
}

// The ETag comes before the date. What is found here goes back as If-Range when the download is
// taken up again.
std::string ValidatorOf(const WebRequest& get) {
  if (auto tag = get.ResponseHeader("ETag")) return *tag;
  return get.ResponseHeader("Last-Modified").value_or("");
}

// Gives 0, which stands for an unknown size, when the header is missing or does not start with a
// number.
std::size_t ContentLengthOf(const WebRequest& get) {
  const std::string length = get.ResponseHeader("Content-Length").value_or("");
  std::string_view digits = length;
  return NumberIn(digits).value_or(0);
}

// What the answer has brought of the file so far, on top of `partial`; nothing when it is no part of the file that was
// asked for. Before the answer begins, and after a failure that sent no part, that is `partial` as it was.
std::optional<PartSoFar> SoFar(const WebRequest& get, const PartialBody& partial) {
  const std::string_view bytes = get.Bytes();
  const auto range = get.ResponseHeader("Content-Range");
  PartSoFar part{
      .kept = {partial.bytes.data(), partial.bytes.size()}, .validator = partial.validator, .total = partial.total};
  // Some servers send a part with the status of a whole body; the range that they name tells.
  if (get.Status() == PartOfBodyStatus || (get.Status() == WholeBodyStatus && range)) {
    const auto total = TotalIfItGoesOn(range.value_or(""), partial);
    if (!total) return std::nullopt;
    part.total = *total;
    part.arrived = bytes;
  } else if (get.Status() == WholeBodyStatus) {  // All of it, from the start, whatever was asked.
    // Leaves kept empty, since the bytes from before must not be put in front of a body that
    // starts at the first byte.
    part = {.arrived = bytes, .total = ContentLengthOf(get), .anew = true};
  } else if (get.Status() == RangeNotSatisfiableStatus) {
    return std::nullopt;  // A range past the end has no future.
  } else {
    // Any other status brings nothing of the file, so an error page's text is never taken for its
    // bytes.
    return part;
  }
  if (std::string validator = ValidatorOf(get); !validator.empty()) part.validator = std::move(validator);
  // More bytes than the file has cannot belong to it. An unknown total of 0 cannot be checked this
  // way.
  if (part.total != 0 && part.kept.size() + part.arrived.size() > part.total) return std::nullopt;
  return part;
}

// How often what has come is handed on while the body comes: what a kill of the game may lose.
constexpr auto TellPartEvery = std::chrono::seconds(2);

// Runs a call when a job is stopped before its end, as when the game quits in the middle of a download.
struct WhenStopped {
  explicit WhenStopped(std::function<void()> call) : call(std::move(call)) {}
  // A copy would run the call a second time when it is destroyed.
  WhenStopped(const WhenStopped&) = delete;
  std::function<void()> call;
  ~WhenStopped() {
    if (!call) return;
    // An exception that left a destructor would end the program, so it is logged here.
    try {
      call();
    } catch (const std::exception& failure) {
      LogError("{}", failure.what());
    }
  }
};

Job RestOfBytesTask(std::string url, std::shared_ptr<PartialBody> partial, OnPart onPart,
                    RequestPtr<ByteArray> request) {
  WebOptions options = Expecting(WebBody::Bytes);
  options.keepPartialBody = true;
  const std::size_t kept = partial->bytes.size();
  // With 100 bytes kept the header reads "bytes=100-", everything from the 101st byte on. With
  // none kept, a plain request is sent.
  if (kept > 0) {
    options.headers.emplace_back("Range", fmt::format("bytes={}-", kept));
    // The server sends the whole file instead when it has changed since.
    if (!partial->validator.empty()) options.headers.emplace_back("If-Range", partial->validator);
  }
  const WebRequestPtr get = WebRequest::Get(url, options);
  const auto tellSoFar = [&] {
    if (const auto part = SoFar(*get, *partial); part && !part->arrived.empty()) onPart(*part);
  };
  // Declared after the web request and so destroyed before it: the call can still read the bytes
  // that came.
  WhenStopped stopped{tellSoFar};
  auto told = std::chrono::steady_clock::now();
  while (!get->IsDone()) {
    // Progress counts the kept bytes only when the server really goes on from them: 100 kept and
    // 100 arrived of 400 give 0.5. A body sent from its start uses the web request's own progress.
    const bool goesOn = partial->total > 0 && get->ResponseHeader("Content-Range").has_value();
    request->Progress =
        goesOn ? std::min(1.0F, static_cast<float>(kept + get->Bytes().size()) / static_cast<float>(partial->total))
               : get->Progress();
    request->NotifyProgress();
    if (const auto now = std::chrono::steady_clock::now(); now - told >= TellPartEvery) {
      tellSoFar();
      told = now;
    }
    co_await NextFrame();
  }
  // The download has ended and its outcome is told below, so the guard must not tell it again.
  stopped.call = nullptr;

  const std::optional<PartSoFar> part = SoFar(*get, *partial);
  const std::size_t size = part ? part->kept.size() + part->arrived.size() : 0;
  // Without a known total, any body that is not empty passes for whole, provided the web request
  // also succeeded.
  const bool whole = part && size > 0 && (part->total == 0 || size == part->total);
  // An answer that does not fit is told as an empty part that begins anew, which KeptPart::Keep
  // takes as the order to remove what is on disk. A whole file is not told here.
  if (!get->Succeeded() || !whole) onPart(part.value_or(PartSoFar{.anew = true}));
  // The part was made from partial, so the joined body is put together separately before partial
  // is overwritten. If the answer did not fit, partial ends up empty and the next try starts from
  // the first byte.
  PartialBody came;
  if (part) {
    came = {{part->kept.begin(), part->kept.end()}, part->validator, part->total};
    came.bytes.insert(came.bytes.end(), part->arrived.begin(), part->arrived.end());
  }
  *partial = std::move(came);
  if (get->Succeeded() && whole) {
    request->Bytes = std::make_shared<ByteArray>(partial->bytes);
    request->Complete(SuccessCode, request->Bytes, {});
  } else {
    request->Fail("获取文件失败,网络故障");
  }
}

}  // namespace

// The handler is subscribed before the task starts, so it cannot miss the completion, and the task
// then need not wait a frame.
template <class T>
RequestPtr<T> LoadTask::Send(Job (*task)(std::string, RequestPtr<T>), const std::string& url, Handler<T> callBack) {
  auto request = std::make_shared<LoadRequestYield<T>>(false);
  if (callBack) request->OnComplete.Subscribe(callBack);
  StartJob(callBack ? task(url, request) : AfterAFrame(task(url, request)));
  return request;
}

RequestPtr<std::string> LoadTask::GetMD5(const std::string& url, Handler<std::string> callBack) {
  return Send(GetMD5Task, url, std::move(callBack));
}

RequestPtr<std::string> LoadTask::LoadText(const std::string& url, Handler<std::string> callBack) {
  return Send(DownloadTask<std::string, WebBody::Bytes>, url, std::move(callBack));
}

RequestPtr<ByteArray> LoadTask::LoadBytes(const std::string& url, Handler<ByteArray> callBack) {
  return Send(DownloadTask<ByteArray, WebBody::Bytes>, url, std::move(callBack));
}

RequestPtr<ByteArray> LoadTask::LoadRestOfBytes(const std::string& url, std::shared_ptr<PartialBody> partial,
                                                OnPart onPart) {
  auto request = std::make_shared<LoadRequestYield<ByteArray>>(false);
  // There is no handler to pass in here, so the task always waits the frame.
  StartJob(AfterAFrame(RestOfBytesTask(url, std::move(partial), std::move(onPart), request)));
  return request;
}

RequestPtr<Texture> LoadTask::LoadTexture(const std::string& url, Handler<Texture> callBack) {
  return Send(DownloadTask<Texture, WebBody::Texture>, url, std::move(callBack));
}

RequestPtr<Bundle> LoadTask::LoadAssetBundle(const std::string& url, Handler<Bundle> callBack) {
  return Send(DownloadTask<Bundle, WebBody::Bundle>, url, std::move(callBack));
}

}  // namespace Corvane::StageLoadCache
