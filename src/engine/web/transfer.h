#pragma once

#include <curl/curl.h>

#include <array>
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
  std::array<char, CURL_ERROR_SIZE> error_{};
};

}  // namespace engine
