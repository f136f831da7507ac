#include "engine/web/web_client.h"

#include <limits>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/disk/files.h"
#include "engine/web/transfer.h"

namespace engine {

struct WebClient::Network {
  ~Network() {
    transfers.clear();
    curl_multi_cleanup(multi);
  }

  // Moves what the sockets allow without waiting; true when some transfer has ended.
  bool Advance() {
    int running = 0;
    curl_multi_perform(multi, &running);
    return static_cast<std::size_t>(running) < transfers.size();
  }

  CURLM* multi = curl_multi_init();
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
};

WebClient& WebClient::Instance() { return Slot<WebClient>(); }

WebClient::WebClient() {
  Engine::Current().On(Phase::Poll).Subscribe(*this, &WebClient::Poll);
  // The network is asked each frame while a request is out.
  Engine::Current().AddRestCheck(
      [this] { return IsBusy() ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity(); });
}

WebClient::~WebClient() = default;

bool WebClient::IsBusy() const { return network_ && !network_->transfers.empty(); }

void WebClient::WaitForAnswer(std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + limit;
  while (IsBusy() && !network_->Advance()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    curl_multi_poll(network_->multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
  }
}

void WebClient::Start(WebRequestPtr request) {
  if (!IsWebUrl(request->url_)) {
    Engine::Current().Post([request] { AnswerLocally(*request); });
    return;
  }
  if (!network_) network_ = std::make_unique<Network>();
  auto transfer = std::make_unique<Transfer>(network_->multi, std::move(request), limits);
  CURL* const handle = transfer->Handle();
  network_->transfers.emplace(handle, std::move(transfer));
  network_->Advance();  // The connection is made while the frame goes on.
}

void WebClient::AnswerLocally(WebRequest& request) {
  const std::optional<std::string> path = LocalPathOf(request.url_);
  if (!path || request.method_ == WebRequest::Method::Post) {
    return request.Finish(WebResult::ConnectionError, "not an http or https address");
  }
  // Only a plain file has a size. A pipe or a device could hold the frame, or fill the memory, for ever.
  std::error_code notAFile;
  const std::uintmax_t size = std::filesystem::file_size(*path, notAFile);
  if (!notAFile && size > Instance().limits.maxBodyBytes) {
    return request.Finish(WebResult::DataProcessingError, "the file is too large");
  }
  std::optional<std::string> bytes = notAFile ? std::nullopt : ReadFile(*path);
  if (!bytes) return request.Finish(WebResult::ConnectionError, "cannot read " + *path);
  if (request.method_ == WebRequest::Method::Get) request.bytes_ = std::move(*bytes);
  request.Finish(WebResult::Success);
}

void WebClient::Poll() {
  if (!IsBusy()) return;
  if (!network_->Advance()) return EndStalled();

  // Gathered first: a listener may send the next request, which belongs to a later frame.
  std::vector<std::pair<CURL*, CURLcode>> ended;
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(network_->multi, &queued)) {
    if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
  }
  for (const auto& [handle, code] : ended) network_->transfers.extract(handle).mapped()->Finish(code);
}

void WebClient::EndStalled() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<CURL*> stalled;
  for (const auto& [handle, transfer] : network_->transfers) {
    if (transfer->Stalled(now)) stalled.push_back(handle);
  }
  for (CURL* handle : stalled) network_->transfers.extract(handle).mapped()->Finish(CURLE_OPERATION_TIMEDOUT);
}

}  // namespace engine
