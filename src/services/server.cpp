/*
 * Puts the level, gift and asset endpoints behind one HTTP listener. The pre-routing handler
 * answers every method but POST, with GET and HEAD going to the assets; a POST has its body read
 * within a limit and then goes to gifts or levels by its path. Those two share one database, so a
 * mutex admits one of them at a time, while assets need no lock. Construction opens the store,
 * sets the routes, binds the port and starts the listening thread, in that order; destruction
 * stops and joins that thread.
 */
#include "services/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "services/bounded_http.h"
#include "services/endpoints/asset_endpoint.h"
#include "services/endpoints/gift_endpoint.h"
#include "services/endpoints/level_endpoints.h"
#include "services/store/store_file.h"

namespace services {
namespace {

constexpr std::string_view LevelPath = "/levels/";
constexpr std::string_view AssetPath = "/assets/";
constexpr std::string_view GiftPath = "/api/v1.0/cdk/game/submit-simple";

constexpr std::size_t MaxBodyBytes = 1 << 20;  // The editor's largest level takes about a quarter of this.
constexpr std::size_t Workers = 8;

// Counted here, since the library's own limit does not see a chunked or a compressed body.
std::optional<std::string> ReadBody(const httplib::ContentReader& read) {
  std::string body;
  // Returning false from the receiver ends the reading, so at most one chunk beyond the limit is
  // held in memory.
  const bool whole =
      read([&body](const char* data, std::size_t size) { return body.append(data, size).size() <= MaxBodyBytes; });
  return whole ? std::optional(std::move(body)) : std::nullopt;
}

Form ParseForm(const std::string& body) {
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  // A field that is sent twice keeps one value, since Form has one entry for each name.
  return {fields.begin(), fields.end()};
}

void Send(Reply reply, httplib::Response& response) {
  response.status = reply.status;
  response.body = std::move(reply.body);
  response.set_header("Content-Type", reply.contentType);
  if (!reply.checksum.empty()) response.set_header("Content-MD5", reply.checksum);
}

// The library's default would let a second server share a port that is taken.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  // Lets a restarted server bind its port while old connections still linger in TIME_WAIT.
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

// Members are built in the order of their declaration, which matters: the level and gift endpoints
// are constructed from the store and so must follow it.
struct Server::Running {
  explicit Running(const ServerOptions& options)
      : store(OpenStore(options.dataDir, setAside)),
        levels(store, options.requireUnlock),
        gifts(store),
        assets(options.assetsDir) {}

  // Takes no lock, because the asset endpoint holds nothing but a path that is fixed at
  // construction. A large download therefore does not hold up the store.
  Reply Get(std::string_view path) const {
    return path.starts_with(AssetPath) ? assets.Answer(path.substr(AssetPath.size())) : Reply{.status = NotFound};
  }

  Reply Post(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return {.status = BadRequest};
    const std::optional<std::string> body = ReadBody(read);
    if (!body) return {.status = TooLarge};
    const std::string_view path = request.path;
    // Taken after the body has arrived, so a slow sender does not block the others, and kept until
    // the answer is ready, so the statements of two requests do not mix.
    const std::lock_guard lock(storeInUse);
    if (path == GiftPath) return gifts.Answer(*body);
    // "/levels/Login" reaches the level endpoints as "Login".
    if (path.starts_with(LevelPath)) return levels.Answer(path.substr(LevelPath.size()), ParseForm(*body));
    return {.status = NotFound};
  }

  void Route() {
    using httplib::Request, httplib::Response;
    using Routed = httplib::Server::HandlerResponse;
    // All but POST is answered before the library would read a body.
    http.set_pre_routing_handler([this](const Request& request, Response& response) {
      if (request.method == "POST") return Routed::Unhandled;
      const bool reads = request.method == "GET" || request.method == "HEAD";
      Send(reads ? Get(request.path) : Reply{.status = BadRequest}, response);
      return Routed::Handled;
    });
    // "[^]*" matches any path, even one with a line break, which "." would not. Post itself
    // decides what is not found.
    http.Post("[^]*", [this](const Request& request, Response& response, const httplib::ContentReader& read) {
      Send(Post(request, read), response);
    });
    http.set_exception_handler([](const Request&, Response& response, const std::exception_ptr& failure) {
      response.status = InternalError;
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& error) {
        // The details go to the log; the caller sees just the status.
        fmt::print(stderr, "services: {}\n", error.what());
      }
    });
  }

  void Listen(const std::string& host, int port) {
    http.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    http.set_socket_options(ReuseAddressOnly).set_tcp_nodelay(true).set_payload_max_length(MaxBodyBytes);

    // Either way this ends as the real port or -1. Binding here, not on the listener's thread,
    // lets a failure reach the constructor's caller and makes the port known for the origin.
    const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}, port {}", host, port));
    const bool isIpv6 = host.find(':') != std::string::npos;
    origin = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, bound);

    listener = std::thread([this] {
      http.listen_after_bind();
      // Ends the wait below when listening fails at once and is_running() never turns true.
      ended = true;
    });
    while (!http.is_running() && !ended) std::this_thread::yield();  // An earlier stop would go unheard.
  }

  std::optional<std::filesystem::path> setAside;  // Before the store, which fills it in.
  Database store;
  std::mutex storeInUse;
  LevelEndpoints levels;
  GiftEndpoint gifts;
  AssetEndpoint assets;

  BoundedHttp http;
  std::string origin;
  std::thread listener;
  std::atomic<bool> ended = false;
};

Server::Server(const ServerOptions& options) : running_(std::make_unique<Running>(options)) {
  running_->Route();
  // When this throws, ~Server does not run. That leaves nothing to join, as the thread starts
  // last.
  running_->Listen(options.host, options.port);
}

Server::~Server() {
  // Stopping makes listen_after_bind return, so the join can finish. The join must come before
  // running_ is destroyed, since destroying a joinable std::thread terminates the program.
  running_->http.stop();
  running_->listener.join();
}

const std::optional<std::filesystem::path>& Server::SetAsideStore() const { return running_->setAside; }

std::string Server::LevelServerUrl() const { return running_->origin + std::string(LevelPath); }
// The origin alone, without GiftPath; whoever uses it has to append that path.
std::string Server::GiftCodeUrl() const { return running_->origin; }
std::string Server::AssetServerUrl() const { return running_->origin + std::string(AssetPath); }

}  // namespace services
