#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>

#include "engine/web/web_client.h"
#include "engine/web/web_request.h"

namespace engine {

// The libcurl side of one request on the network. WebClient owns it from sending to completion.
class Transfer {
 public:
  Transfer(CURLM* multi, WebRequestPtr request, const WebLimits& limits);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  CURL* Handle() const { return handle_; }
  void Finish(CURLcode code);
  // Whether fewer bytes came than the limits' lowest rate over the last `silenceSeconds`, counted from the start.
  // The network library averages over a few seconds of the past, so a burst before a pause would hide the pause.
  bool Stalled(std::chrono::steady_clock::time_point now);

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }
  void SetAddress();
  void SetMessage();
  void SetLimits(const WebLimits& limits);

  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  WebRequestPtr request_;
  std::size_t maxBodyBytes_;
  std::size_t lowestBytesPerSecond_;
  std::chrono::steady_clock::duration silence_;
  std::size_t received_ = 0;                                                            // Headers and body.
  std::deque<std::pair<std::chrono::steady_clock::time_point, std::size_t>> arrivals_;  // Received, by then.
  std::array<char, CURL_ERROR_SIZE> error_{};
};

}  // namespace engine
