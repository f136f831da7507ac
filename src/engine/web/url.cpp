/*
 * Sorts addresses by scheme and host, and percent-encodes text for them. Both encoders share one
 * loop and differ only in the bytes they keep, while libcurl's parser finds the host. The
 * functions share no state.
 */
#include "engine/web/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <memory>

namespace engine {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

// Works on bytes, not characters: a UTF-8 "é" becomes "%C3%A9".
std::string Escape(std::string_view text, bool (*keep)(unsigned char)) {
  std::string escaped;
  for (const unsigned char byte : text) {
    if (keep(byte)) {
      escaped += static_cast<char>(byte);
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
  // The string is copied before the temporary owner frees libcurl's buffer.
  return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

}  // namespace

bool IsWebUrl(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = HostOf(url);
  if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // libcurl hands out an IPv6 host with its brackets.
  return strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]";
}

std::optional<std::string> LocalPathOf(std::string_view url) {
  constexpr std::string_view Scheme = "file://";
  if (HasScheme(url, Scheme)) return std::string(url.substr(Scheme.size()));
  if (url.starts_with('/')) return std::string(url);
  return std::nullopt;
}

std::string EscapeUrlValue(std::string_view value) {
  return Escape(value, [](unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
  });
}

std::string EscapeStrayBytes(std::string_view url) {
  // "%" is kept, so existing escapes are not encoded twice: "a b%20c" becomes "a%20b%20c".
  return Escape(url, [](unsigned char byte) { return byte > ' ' && byte <= '~'; });
}

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even a pair of empty strings adds "=", so the body is empty only before the first pair.
    if (!body.empty()) body += '&';
    body += EscapeUrlValue(name) + '=' + EscapeUrlValue(value);
  }
  return body;
}

}  // namespace engine
