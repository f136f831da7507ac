#pragma once

#include <httplib.h>

#include <cstddef>

namespace services {

// The HTTP library's server, with limits on what one caller may cost. By itself it reads headers without end, waits for
// ever on a caller who sends a byte now and then, and repeats an answer for every range that is asked for. Here a
// connection carries one request, of bounded size and duration, and the answer is always whole.
class BoundedHttp final : public httplib::Server {
 public:
  static constexpr std::size_t MaxRequestBytes = 4 << 20;

 private:
  bool process_and_close_socket(socket_t socket) override;
};

}  // namespace services
