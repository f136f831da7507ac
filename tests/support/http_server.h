#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct HttpRequest {
  std::string method;
  std::string path;                            // Unescaped, without the query.
  std::map<std::string, std::string> headers;  // By lower-case name.
  std::map<std::string, std::string> fields;   // Of the query and of a form, unescaped.
  std::string body;
};

struct HttpReply {
  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers;
  int bytesPerSecond = 0;  // Above 0, the body trickles out at about this rate, after a header that names its length.
  bool ignoresRange = false;  // A request for part of the body gets all of it, as from a server without ranges.
  // Once this many bytes of the body are out, nothing more comes for `pauseSeconds`.
  std::size_t pauseAfterBytes = 0;
  double pauseSeconds = 0;
};

// A real web server on a free loopback port, which answers as the test scripts it and with 404 otherwise.
//
//   server.Reply("/login", {R"({"code":0})"});
//   const auto request = WebRequest::Get(server.Url("/login"));
//   ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
class HttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpServer();
  ~HttpServer();

  std::string Url(const std::string& path = "/") const;
  // An address where nobody listens.
  static std::string DeadUrl(const std::string& path = "/");

  // For every method. A path that ends in "*" stands for all that begin so. Handlers run on the server's threads, one
  // at a time, and must leave the engine and this server alone.
  void On(const std::string& path, Handler handler);
  void Reply(const std::string& path, HttpReply reply);

  // Between the two, requests are taken but not answered.
  void Hold();
  void Release();

  std::vector<HttpRequest> Requests() const;  // All so far, in order of arrival.
  // Of bodies that trickle out or pause, all that were handed to the connections so far.
  std::size_t BytesSent() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
