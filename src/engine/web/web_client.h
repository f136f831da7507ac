#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/core/ref.h"
#include "engine/web/web_request.h"

namespace engine {

// What ends any request, with or without a time-out of its own, so that nobody waits for ever: neither on a server
// that never answers nor on one that answers a few bytes at a time. A request so ended has timed out.
struct WebLimits {
  int connectSeconds = 5;
  // Moving fewer bytes a second than this, for `silenceSeconds` on end, counts as silence. The wait for the first byte
  // counts too, so a server may think for that long. A weak mobile link still moves several times as much.
  int lowestBytesPerSecond = 1024;
  int silenceSeconds = 15;
  // Of the whole request, from the first try to connect to the last byte. A request's own time-out may only be shorter.
  int longestSeconds = 120;
  std::size_t maxBodyBytes = std::size_t{256} << 20;
};

// Carries the web requests of the running engine and completes them in the Poll phase. The network library is not
// even started before the first request that needs it. Game code only needs WebRequest.
class WebClient : public Object {
 public:
  static WebClient& Instance();
  WebClient();
  ~WebClient() override;

  // Whether a request is waiting for a server.
  bool IsBusy() const;
  // For whoever steps frames faster than real time: blocks until a request can complete, for `limit` at most.
  void WaitForAnswer(std::chrono::milliseconds limit);

  WebLimits limits;

 private:
  friend class WebRequest;
  struct Network;

  void Start(WebRequestPtr request);
  static void AnswerLocally(WebRequest& request);
  void Poll();
  void EndStalled();

  std::unique_ptr<Network> network_;
};

}  // namespace engine
