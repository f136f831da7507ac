/*
 * Runs an httplib server on a thread of its own and answers from a table of handlers that the test
 * fills. A request goes through `Serve` to `Describe`, which puts it in plain form, then to
 * `Answer`, which records it, waits while the server is held and picks the handler. `Serve` then
 * sends the reply whole or has `Drip` pace it. The test's thread and the server's threads share
 * `State` under one mutex, and `released` wakes those that wait.
 */
#include "support/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {
namespace {

constexpr char Host[] = "127.0.0.1";

HttpRequest Describe(const httplib::Request& incoming, std::string body) {
  HttpRequest request{.method = incoming.method, .path = incoming.path, .body = std::move(body)};
  for (const auto& [key, value] : incoming.headers) {
    std::string name = key;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    request.headers[name] = value;
  }
  // A name in both the query and the form keeps the query's value: it comes first among equal
  // keys, and the `insert` below takes only the first.
  httplib::Params fields = incoming.params;
  if (incoming.get_header_value("Content-Type") == "application/x-www-form-urlencoded") {
    httplib::detail::parse_query_text(request.body, fields);
  }
  request.fields.insert(fields.begin(), fields.end());
  return request;
}

}  // namespace

struct HttpServer::State {
  HttpReply Answer(const HttpRequest& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The request is recorded before the wait, so a test can see one that is held. Waiting frees
    // the mutex, and the handler is looked up only afterwards, so one that is set meanwhile
    // counts.
    released.wait(lock, [this] { return !held; });
    if (const auto exact = handlers.find(request.path); exact != handlers.end()) return exact->second(request);
    // The first match in key order wins, not the longest: with `/a*` and `/a/b*`, the path
    // `/a/b/c` goes to `/a*`, since `*` sorts before `/`.
    for (const auto& [path, handler] : handlers) {
      if (path.ends_with('*') && request.path.starts_with(path.substr(0, path.size() - 1))) return handler(request);
    }
    return {.status = 404};
  }

  void Serve(const httplib::Request& incoming, std::string body, httplib::Response& response) {
    HttpReply reply = Answer(Describe(incoming, std::move(body)));
    // The library cuts out the range that was asked for, and answers 206 where the status is left to it.
    if (reply.ignoresRange) const_cast<httplib::Request&>(incoming).ranges.clear();  // The library's own object.
    if (reply.status != 200 || incoming.ranges.empty()) response.status = reply.status;
    if ((reply.bytesPerSecond > 0 || reply.pauseSeconds > 0) && !reply.body.empty()) {
      // Taken out of the headers, since the content provider sets it and the insert below would
      // add it a second time.
      const auto type = reply.headers.extract("Content-Type");
      Drip(response, reply, type ? type.mapped() : "text/plain");
    } else {
      response.body = std::move(reply.body);
    }
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  }

  // A few bytes, then a pause, until the client gives up or the server ends. At full speed without a rate.
  void Drip(httplib::Response& response, HttpReply& reply, const std::string& type) {
    constexpr int StepsPerSecond = 10;
    constexpr std::size_t FullSpeedStep = 64 << 10;
    // The library calls the provider after `Serve` has returned, when `reply` is gone.
    const auto shared = std::make_shared<const std::string>(std::move(reply.body));
    const int rate = reply.bytesPerSecond;
    // At 1000 bytes a second this gives 100 bytes every 100 ms; at 5 it gives 1 byte every 200 ms.
    const std::size_t step = rate > 0 ? std::max(1, rate / StepsPerSecond) : FullSpeedStep;
    const auto pause =
        rate > 0 ? std::chrono::milliseconds(1000) * static_cast<int>(step) / rate : std::chrono::milliseconds(0);
    const std::size_t pauseAt = reply.pauseAfterBytes;
    const auto pauseFor = std::chrono::duration<double>(reply.pauseSeconds);
    response.set_content_provider(
        shared->size(), type,
        [this, shared, step, pause, pauseAt, pauseFor](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          const auto wait = offset == pauseAt && pauseFor.count() > 0 ? pauseFor : pause;
          std::unique_lock lock(mutex);
          if (released.wait_for(lock, wait, [this] { return stopping; })) return false;
          // A write to a slow client must not hold up the other requests.
          lock.unlock();
          // Cuts a step short at `pauseAt`, since the long wait needs an offset that hits it
          // exactly. With steps of 100 and a pause at 250, the offsets are 0, 100, 200, 250 and
          // then 350.
          const std::size_t end = offset < pauseAt ? std::min(pauseAt, offset + step) : offset + step;
          const std::size_t size = std::min(end, shared->size()) - offset;
          if (!sink.write(shared->data() + offset, size)) return false;
          bytesSent += size;
          return true;
        });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  // Guards `held`, `stopping`, `handlers` and `requests`. `bytesSent` is atomic because it is
  // counted and read without the lock.
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  bool stopping = false;
  std::atomic<std::size_t> bytesSent = 0;
  std::map<std::string, Handler> handlers;
  std::vector<HttpRequest> requests;
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.server.Get(".*", [&state](const httplib::Request& in, httplib::Response& out) { state.Serve(in, {}, out); });
  // Read by hand, since the library refuses a form of more than a few kilobytes.
  state.server.Post(".*",
                    [&state](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                      std::string body;
                      read([&body](const char* data, std::size_t size) {
                        body.append(data, size);
                        return true;
                      });
                      state.Serve(in, std::move(body), out);
                    });
  state.server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
  state.server.set_tcp_nodelay(true);
  state.port = state.server.bind_to_any_port(Host);
  if (state.port < 0) throw std::runtime_error("no free loopback port");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

// `Release` lets held requests go, and `stopping`, set before its wake-up, ends dripping bodies at
// once; `join` would otherwise have to wait for them.
HttpServer::~HttpServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  Release();
  state_->server.stop();
  state_->thread.join();
}

std::string HttpServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", Host, state_->port, path);
}

std::string HttpServer::DeadUrl(const std::string& path) { return fmt::format("http://{}:1{}", Host, path); }

void HttpServer::On(const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::Reply(const std::string& path, HttpReply reply) {
  // Gives a copy each time, because `Serve` moves the body out of the reply that it gets.
  On(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void HttpServer::Hold() {
  const std::lock_guard lock(state_->mutex);
  state_->held = true;
}

void HttpServer::Release() {
  const std::lock_guard lock(state_->mutex);
  state_->held = false;
  state_->released.notify_all();
}

std::vector<HttpRequest> HttpServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::size_t HttpServer::BytesSent() const { return state_->bytesSent; }

}  // namespace test
