/*
 * Runs the servers as a program: reads the options, starts a Server, prints its addresses as JSON
 * settings and sleeps until SIGINT or SIGTERM. The server works on its own threads, so the main
 * thread only waits. Leaving Serve destroys the server, which stops it in order.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "services/server.h"

namespace {

constexpr int DefaultPort = 8642;
constexpr int HighestPort = 65535;

// Called before any thread starts, so that none of them takes the signals.
sigset_t HoldStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit this mask, and sigwait needs the signals blocked. Left unblocked, they would
  // end the process at once, without the server's destructor.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const services::ServerOptions& options) {
  const sigset_t signals = HoldStopSignals();
  const services::Server server(options);
  fmt::print("{{\n  \"LevelServerUrl\": \"{}\",\n  \"GiftCodeUrl\": \"{}\",\n  \"AssetServerUrl\": \"{}\"\n}}\n",
             server.LevelServerUrl(), server.GiftCodeUrl(), server.AssetServerUrl());
  // Output to a pipe is held in a buffer, and the wait below would keep the settings from their
  // reader until the end.
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  services::ServerOptions options{.dataDir = "teatable-services", .port = DefaultPort};
  CLI::App app(
      "The level, gift-code and asset servers on their own, so that several games can share levels.\n"
      "Prints the settings that point a game at them, and runs until it is interrupted.");
  // Must come before the options are added, since each takes these defaults over when it is made.
  app.option_defaults()->always_capture_default();
  app.add_option("--data-dir", options.dataDir, "Where levels, likes and redeemed codes are stored");
  app.add_option("--assets-dir", options.assetsDir, "The assets/streaming folder to offer as an update")
      ->check(CLI::ExistingDirectory);
  app.add_option("--host", options.host, "The address to listen on");
  app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, HighestPort));
  app.add_flag("--require-unlock", options.requireUnlock, "Let players create levels only after the unlock");
  app.footer(
      "The protocol's login proves nobody's identity: whoever knows a player's id can log in as that player and\n"
      "change or remove their levels, and nothing is encrypted. Listen only where you trust everyone.");
  CLI11_PARSE(app, argc, argv);

  try {
    Serve(options);
    return 0;
  } catch (const std::exception& error) {
    // A store that cannot be opened or a port that is taken ends up here.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
