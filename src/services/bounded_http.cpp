#include "services/bounded_http.h"

#include <chrono>

namespace services {
namespace {

// Stopping the server waits for the callers that it has, so these also bound how long that takes.
constexpr int SilenceSeconds = 2;
constexpr std::chrono::seconds LongestRequest{10};

// A connection whose reads fail once the caller has used up its bytes or its time.
class RationedStream final : public httplib::Stream {
 public:
  explicit RationedStream(httplib::Stream& inner) : inner_(inner) {}

  ssize_t read(char* data, std::size_t size) override {
    if (received_ >= BoundedHttp::MaxRequestBytes || Clock::now() > deadline_) return -1;
    const ssize_t count = inner_.read(data, size);
    if (count > 0) received_ += count;
    return count;
  }

  ssize_t write(const char* data, std::size_t size) override { return inner_.write(data, size); }
  bool is_readable() const override { return inner_.is_readable(); }
  bool is_writable() const override { return inner_.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { inner_.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { inner_.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return inner_.socket(); }

 private:
  using Clock = std::chrono::steady_clock;

  httplib::Stream& inner_;
  const Clock::time_point deadline_ = Clock::now() + LongestRequest;
  std::size_t received_ = 0;
};

}  // namespace

bool BoundedHttp::process_and_close_socket(socket_t socket) {
  const auto answer = [this](httplib::Stream& connection) {
    RationedStream stream(connection);
    bool closedByCaller = false;
    return process_request(stream, /*close_connection=*/true, closedByCaller,
                           [](httplib::Request& request) { request.ranges.clear(); });
  };
  // Despite its name, this only wraps the socket in a stream.
  const bool answered = httplib::detail::process_client_socket(socket, SilenceSeconds, 0, write_timeout_sec_,
                                                               write_timeout_usec_, answer);
  shutdown(socket, SHUT_RDWR);
  httplib::detail::close_socket(socket);
  return answered;
}

}  // namespace services
