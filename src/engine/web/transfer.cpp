/*
 * Drives one request through a libcurl easy handle and writes what arrives straight into the
 * WebRequest. The constructor sets every option and then joins the multi handle; as WebClient
 * advances that, libcurl calls OnHeader and OnBody. Both add to `received_`, which Stalled samples
 * over time to measure the recent rate. WebClient takes the transfer out of its map before it
 * calls Finish, which turns the libcurl code and the HTTP status into one WebResult.
 */
#include "engine/web/transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr char WebProtocols[] = "http,https";
constexpr long MaxRedirects = 10;
constexpr long ReceiveBufferBytes = 256 * 1024;  // Sockets are read once a frame, so each read must count.
constexpr int FirstFailureStatus = 400;

// Text of blanks alone gives an empty string: the first search is clipped to the size, and in the
// second npos + 1 wraps round to 0. " text/html\r\n" gives "text/html".
std::string Trimmed(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

}  // namespace

Transfer::Transfer(CURLM* multi, WebRequestPtr request, const WebLimits& limits)
    : multi_(multi),
      request_(std::move(request)),
      maxBodyBytes_(limits.maxBodyBytes),
      lowestBytesPerSecond_(static_cast<std::size_t>(std::max(1, limits.lowestBytesPerSecond))),
      silence_(std::chrono::seconds(std::max(1, limits.silenceSeconds))) {
  // The start counts as a sample of 0 bytes, so the wait for the first byte is measured too.
  arrivals_.emplace_back(std::chrono::steady_clock::now(), 0);
  SetAddress();
  SetMessage();
  SetLimits(limits);
  // libcurl keeps this pointer and the two `this` below, so the object must stay at its address
  // while the handle lives.
  Set(CURLOPT_ERRORBUFFER, error_.data());
  Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);
  // Comes last, since the handle must be fully set up before the multi handle may run it.
  curl_multi_add_handle(multi_, handle_);
}

Transfer::~Transfer() {
  // The order matters: the handle leaves the multi handle before it is freed, and the header list
  // outlives the handle that points to it.
  curl_multi_remove_handle(multi_, handle_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

void Transfer::SetAddress() {
  const std::string url = EscapeStrayBytes(request_->url_);
  Set(CURLOPT_URL, url.c_str());
  if (IsLoopbackUrl(url)) Set(CURLOPT_PROXY, "");
  Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
  // Redirects are held to the same protocols, so a server cannot send the request on to a file
  // address.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, MaxRedirects);
}

void Transfer::SetMessage() {
  if (request_->method_ == WebRequest::Method::Head) Set(CURLOPT_NOBODY, 1L);
  if (request_->method_ == WebRequest::Method::Post) {
    // The size is given because a body may hold zero bytes. libcurl does not copy the body, so
    // `upload_` must stay unchanged until the transfer is gone.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_->upload_.size()));
    Set(CURLOPT_POSTFIELDS, request_->upload_.data());
  }
  headers_ = curl_slist_append(headers_, "Expect:");  // Saves a round trip before a long body.
  for (const auto& [name, value] : request_->options_.headers) {
    std::string line = name + ": " + value;
    // A line break inside a name or value would start another header line. The value "a\r\nX: b"
    // goes out as "aX: b".
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    headers_ = curl_slist_append(headers_, line.c_str());
  }
  Set(CURLOPT_HTTPHEADER, headers_);
}

void Transfer::SetLimits(const WebLimits& limits) {
  const int own = request_->options_.timeoutSeconds;
  // With a longest time of 120, an own time-out of 30 gives 30, while 300 or 0 gives 120.
  const int whole = own > 0 ? std::min(own, limits.longestSeconds) : limits.longestSeconds;
  Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
  Set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max(1, limits.lowestBytesPerSecond)));
  Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, limits.silenceSeconds)));
  // At least 1, because libcurl reads 0 as no time-out at all.
  Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(1, whole)));
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up on a name look-up must not wait for it.
}

// libcurl passes one whole header line per call. Returning anything but `size` would abort the
// transfer.
std::size_t Transfer::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  transfer.received_ += size;
  WebHeaders& headers = transfer.request_->responseHeaders_;
  const std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    headers.clear();  // They belonged to a redirect.
    // Known before the body comes, for a caller that reads the body as it comes.
    const std::string_view status = line.substr(std::min(line.find(' '), line.size()));
    // `status` still starts with the blank, which is skipped: "HTTP/1.1 404 Not Found" gives 404.
    // A line without a blank or a number leaves 0.
    int code = 0;
    std::from_chars(status.data() + std::min<std::size_t>(1, status.size()), status.data() + status.size(), code);
    transfer.request_->status_ = code;
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Split at the first colon, so a value may hold more of them. Lines without one, such as the
    // blank line that ends the headers, are dropped.
    headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
  }
  return size;
}

std::size_t Transfer::OnBody(char* data, std::size_t, std::size_t size, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  WebRequest& request = *transfer.request_;
  // Taking fewer bytes than offered makes libcurl end with CURLE_WRITE_ERROR, which Finish reports
  // as too large an answer.
  if (request.bytes_.size() + size > transfer.maxBodyBytes_) return 0;
  request.bytes_.append(data, size);
  transfer.received_ += size;

  curl_off_t total = 0;
  curl_easy_getinfo(transfer.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The length is -1 when the server names none; progress then stays put until completion. 512 of
  // 2048 bytes give 0.25.
  if (total > 0) request.progress_ = std::min(1.0F, static_cast<float>(request.bytes_.size()) / total);
  return size;
}

bool Transfer::Stalled(std::chrono::steady_clock::time_point now) {
  // The oldest arrival kept is the last one that lies a whole silence back, or the start.
  arrivals_.emplace_back(now, received_);
  while (arrivals_.size() > 2 && now - arrivals_[1].first >= silence_) arrivals_.pop_front();
  // With a silence of 15 s and samples at 0, 5, 16 and now 20 s, the front is the one at 5 s. At
  // 1024 bytes a second, fewer than 15360 bytes since then is a stall.
  const auto& [since, then] = arrivals_.front();
  if (now - since < silence_) return false;
  const double seconds = std::chrono::duration<double>(now - since).count();
  return static_cast<double>(received_ - then) < seconds * static_cast<double>(lowestBytesPerSecond_);
}

void Transfer::Finish(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  // Set before the request's own Finish, which runs the listeners.
  request_->status_ = static_cast<int>(status);

  // Only an answer that broke off below status 400 can keep its part. A whole body stays even with
  // a status of 400 or more, so that the server's explanation can be read.
  const bool cutShort = code != CURLE_OK && code != CURLE_WRITE_ERROR && status < FirstFailureStatus;
  if (code != CURLE_OK && !(cutShort && request_->options_.keepPartialBody)) request_->bytes_ = std::string();
  if (code == CURLE_WRITE_ERROR) {
    request_->Finish(WebResult::DataProcessingError, "the answer is too large");
  } else if (code != CURLE_OK) {
    // WebClient passes this same code for a stalled transfer, for which libcurl may have left
    // `error_` empty; the general text then stands in.
    request_->timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
    request_->Finish(WebResult::ConnectionError, error_[0] ? error_.data() : curl_easy_strerror(code));
  } else if (status >= FirstFailureStatus) {
    request_->Finish(WebResult::ProtocolError, fmt::format("HTTP {}", status));
  } else {
    request_->Finish(WebResult::Success);
  }
}

}  // namespace engine
