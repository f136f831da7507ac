#include "data/cache/load_task.h"

#include <filesystem>

#include "data/cache/stage_load_manager.h"

namespace Corvane::StageLoadCache {
namespace {

using namespace engine;

WebOptions Expecting(WebBody body) {
  return {.timeoutSeconds = StageLoadManager::Settings().WebRequestTimeOut, .expect = body};
}

Job AfterAFrame(Job job) {
  co_await NextFrame();
  co_await job;
}

std::optional<std::string> ChecksumIn(const WebRequest& head) {
  if (head.ResponseHeaders().empty()) return StageLoadManager::GetMD5(head.Url());
  for (const std::string& name : StageLoadManager::Settings().MD5Keys) {
    if (auto value = head.ResponseHeader(name)) return value;
  }
  return std::nullopt;
}

Job GetMD5Task(std::string url, RequestPtr<std::string> request) {
  std::optional<std::string> checksum;
  if (std::error_code ignored; std::filesystem::is_regular_file(url, ignored)) {
    checksum = StageLoadManager::GetMD5(url);
  } else {
    const WebRequestPtr head = WebRequest::Head(url, Expecting(WebBody::Bytes));
    co_await head;
    if (!head->Succeeded()) co_return request->Fail("获取文件MD5失败,网络故障");
    checksum = ChecksumIn(*head);
  }
  request->Complete(checksum ? SuccessCode : FailureCode, std::make_shared<std::string>(checksum.value_or("")),
                    checksum ? "" : "拉取MD5失败");
}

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
  if (get->Succeeded() && !get->Bytes().empty()) {
    request->Bytes = std::make_shared<ByteArray>(get->Bytes().begin(), get->Bytes().end());
    request->Complete(SuccessCode, ResultOf<T>(*get, request->Bytes), {});
  } else if (Body == WebBody::Bundle && get->Result() == WebResult::DataProcessingError) {
    request->Fail(get->Error());
  } else {
    request->Fail("获取文件失败,网络故障");
  }
}

}  // namespace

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

RequestPtr<Texture> LoadTask::LoadTexture(const std::string& url, Handler<Texture> callBack) {
  return Send(DownloadTask<Texture, WebBody::Texture>, url, std::move(callBack));
}

RequestPtr<Bundle> LoadTask::LoadAssetBundle(const std::string& url, Handler<Bundle> callBack) {
  return Send(DownloadTask<Bundle, WebBody::Bundle>, url, std::move(callBack));
}

}  // namespace Corvane::StageLoadCache
