/*
 * Creates web requests, hands them to WebClient and turns the answer into text, a texture or a
 * bundle. The public factories all lead to Send, which returns a request still in progress.
 * Transfer or WebClient fills in the answer and calls Finish, which settles the result, decodes
 * the body if asked to, and then tells the listeners. Text converts the bytes afresh on each call.
 */
#include "engine/web/web_request.h"

#include <iconv.h>
#include <strings.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/assets/bundle.h"
#include "engine/core/utf.h"
#include "engine/graphics/texture.h"
#include "engine/web/web_client.h"

namespace engine {
namespace {

// The "GBK" of `text/html; charset="GBK"`; empty when none is named.
std::string CharsetOf(const std::string& contentType) {
  constexpr char Label[] = "charset=";
  const char* name = strcasestr(contentType.c_str(), Label);
  if (!name) return {};
  name += std::strlen(Label);
  name += std::strspn(name, "\"");
  // Stopping at a slash keeps out suffixes that iconv would take as options: "GBK//IGNORE" gives
  // "GBK".
  return {name, std::strcspn(name, "\"; /")};
}

// Bytes in a character set that the system does not know are returned as they are.
std::string ToUtf8From(const std::string& charset, std::string bytes) {
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return bytes;

  std::string text;
  char* in = bytes.data();
  for (std::size_t inLeft = bytes.size(); inLeft > 0;) {
    std::array<char, 4096> chunk;
    char* out = chunk.data();
    std::size_t outLeft = chunk.size();
    // E2BIG only means that the chunk is full, and the next round goes on from `in`. Any other
    // error leaves `in` at a sequence that is invalid or cut off.
    const bool broken =
        iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && errno != E2BIG;
    text.append(chunk.data(), out);
    if (broken && inLeft > 0) {
      // One replacement character stands for one skipped byte, after which conversion resumes. The
      // skip also ensures that the loop ends.
      text += "\uFFFD";
      ++in, --inLeft;
    }
  }
  iconv_close(converter);
  return text;
}

}  // namespace

std::string_view NameOf(WebResult result) {
  // The order must match that of WebResult, whose value is the index.
  constexpr std::array Names = {"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
  return Names.at(static_cast<std::size_t>(result));
}

WebRequestPtr WebRequest::Get(std::string url, WebOptions options) {
  return Send(Method::Get, std::move(url), {}, std::move(options));
}

WebRequestPtr WebRequest::Head(std::string url, WebOptions options) {
  return Send(Method::Head, std::move(url), {}, std::move(options));
}

WebRequestPtr WebRequest::Post(std::string url, std::string body, WebOptions options) {
  return Send(Method::Post, std::move(url), std::move(body), std::move(options));
}

WebRequestPtr WebRequest::PostForm(std::string url, const FormFields& fields, WebOptions options) {
  options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return Post(std::move(url), EncodeForm(fields), std::move(options));
}

WebRequestPtr WebRequest::Send(Method method, std::string url, std::string body, WebOptions options) {
  auto request = std::make_shared<WebRequest>();
  request->method_ = method;
  request->url_ = std::move(url);
  request->upload_ = std::move(body);
  request->options_ = std::move(options);
  // The client holds its own share of the request until completion, so the caller may drop the
  // returned pointer.
  WebClient::Instance().Start(request);
  return request;
}

void WebRequest::WhenDone(std::function<void()> call) {
  // Finish sets the result before it raises the event, so a call added by a listener runs at once
  // instead of joining a list about to be cleared.
  if (IsDone()) {
    call();
  } else {
    OnCompleted.Subscribe(std::move(call));
  }
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : responseHeaders_) {
    // The first match wins where a header is repeated.
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

std::string WebRequest::Text() const {
  constexpr std::string_view ByteOrderMark = "\uFEFF";
  const std::string charset = CharsetOf(ResponseHeader("Content-Type").value_or(""));
  // Without a named character set the bytes are taken as UTF-8.
  std::string text = ValidUtf8(charset.empty() ? bytes_ : ToUtf8From(charset, bytes_));
  // Removed after conversion, so a mark that came in another character set goes too.
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  return text;
}

void WebRequest::Finish(WebResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  progress_ = 1;
  try {
    // Decoding comes before the event, so listeners see the final result. A body that cannot be
    // decoded turns success into DataProcessingError, with status and bytes kept.
    if (Succeeded()) DecodeBody();
  } catch (const std::exception& failure) {
    result_ = WebResult::DataProcessingError;
    error_ = failure.what();
  }
  OnCompleted();
  OnCompleted.Clear();  // A listener often holds the request.
}

void WebRequest::DecodeBody() {
  if (options_.expect == WebBody::Bundle) bundle_ = Bundle::Open(bytes_);
  if (options_.expect == WebBody::Texture) {
    std::optional<Picture> picture = Picture::Decode(bytes_);
    // Caught in Finish, where this text becomes the request's error.
    if (!picture) throw std::runtime_error("not a readable picture");
    texture_ = std::make_shared<Texture>(std::move(*picture));
  }
}

}  // namespace engine
