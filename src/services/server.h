#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace services {

struct ServerOptions {
  std::filesystem::path dataDir;    // Holds the store. Made when missing.
  std::filesystem::path assetsDir;  // What the asset server hands out: a build's assets/streaming. None: nothing.
  std::string host = "127.0.0.1";
  int port = 0;                // 0: any that is free.
  bool requireUnlock = false;  // Only a player who has asked for the right may create levels.
};

// The stand-in for the level, gift-code and asset servers. It answers on threads of its own from its construction to
// its destruction, sleeps in between requests, and shares nothing with a game in the same process but a socket.
class Server {
 public:
  // Raises std::runtime_error when the store cannot be opened or the port cannot be had. A store that is damaged is
  // not a reason: it is set aside, and the server begins with an empty one.
  explicit Server(const ServerOptions& options);
  Server(const Server&) = delete;
  ~Server();

  // Where the damaged store went, when there was one.
  const std::optional<std::filesystem::path>& SetAsideStore() const;

  // The values for the game's settings of the same names.
  std::string LevelServerUrl() const;
  std::string GiftCodeUrl() const;
  std::string AssetServerUrl() const;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace services
