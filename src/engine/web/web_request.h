#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/jobs/waits.h"
#include "engine/web/url.h"

namespace engine {

class Bundle;
class Texture;
class WebRequest;

using WebRequestPtr = std::shared_ptr<WebRequest>;
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

enum class WebResult {
  InProgress,
  Success,
  ConnectionError,      // No whole answer: a bad address, a missing file, a refused connection, a time-out.
  ProtocolError,        // The server answered with a status of 400 or more. The body is kept.
  DataProcessingError,  // The body is not what was expected.
};

std::string_view NameOf(WebResult result);

enum class WebBody { Bytes, Texture, Bundle };

struct WebOptions {
  WebHeaders headers;
  // Of real time, for the whole request. With 0, or with more, the limits of WebClient apply.
  int timeoutSeconds = 0;
  WebBody expect = WebBody::Bytes;
  // A request that ends before its whole body came (it timed out, or the connection broke) keeps the bytes that did,
  // for a caller that will ask for the rest. Without it, such a request has no body.
  bool keepPartialBody = false;
};

// One request to an http, https or file address, sent as it is made. It never blocks a frame and never raises: it
// completes in a later Poll phase, whether or not anyone keeps it, and then says how it went.
//
//   const WebRequestPtr request = WebRequest::Get(url);
//   co_await request;
//   if (request->Succeeded()) Show(request->Text());
class WebRequest : public WaitObject {
 public:
  static WebRequestPtr Get(std::string url, WebOptions options = {});
  static WebRequestPtr Head(std::string url, WebOptions options = {});
  // The body as it stands; name its "Content-Type" among the headers.
  static WebRequestPtr Post(std::string url, std::string body, WebOptions options = {});
  static WebRequestPtr PostForm(std::string url, const FormFields& fields, WebOptions options = {});

  const std::string& Url() const { return url_; }
  bool IsDone() const { return result_ != WebResult::InProgress; }
  bool KeepWaiting() const override { return !IsDone(); }
  float Progress() const { return progress_; }  // Of the download, 0 to 1.
  // Calls `call` at completion, or at once when that is past.
  void WhenDone(std::function<void()> call);

  WebResult Result() const { return result_; }
  bool Succeeded() const { return result_ == WebResult::Success; }
  const std::string& Error() const { return error_; }  // Empty unless it failed.
  int Status() const { return status_; }               // 0 where no server answered.
  // A connection error because the server took too long, or sent too little for too long.
  bool TimedOut() const { return timedOut_; }

  const WebHeaders& ResponseHeaders() const { return responseHeaders_; }
  std::optional<std::string> ResponseHeader(std::string_view name) const;  // The name's case does not matter.

  // The body so far while the request runs. After a failure only what the server said of its failure, or, with
  // `keepPartialBody`, what came of a body that was cut short.
  const std::string& Bytes() const { return bytes_; }
  // The body as valid UTF-8, decoded from the character set that the response names.
  std::string Text() const;
  // Null unless that was expected and the request succeeded.
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const std::shared_ptr<Bundle>& GetBundle() const { return bundle_; }

  Event<> OnCompleted;

 private:
  friend class Transfer;
  friend class WebClient;

  enum class Method { Get, Head, Post };

  static WebRequestPtr Send(Method method, std::string url, std::string body, WebOptions options);
  void Finish(WebResult result, std::string error = {});
  void DecodeBody();

  Method method_ = Method::Get;
  std::string url_;
  std::string upload_;
  WebOptions options_;

  WebResult result_ = WebResult::InProgress;
  std::string error_;
  bool timedOut_ = false;
  int status_ = 0;
  float progress_ = 0;
  WebHeaders responseHeaders_;
  std::string bytes_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Bundle> bundle_;
};

}  // namespace engine
