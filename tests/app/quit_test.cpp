#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/disk/files.h"
#include "support/folders.h"
#include "support/http_server.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The game as players start it, in a window of its own (kept in memory, where there is no display), against an asset
// server that has a large new file and sends it slowly, as a weak link does while the start panel waits.
class QuitDuringADownload : public testing::TestWithParam<int> {
 protected:
  static constexpr int BytesPerSecond = 20 << 10;
  static constexpr std::size_t FileBytes = 1 << 20;

  QuitDuringADownload() {
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 31 % 251);
    const std::string checksum = std::to_string(file.size());
    server.On("/*", [this, checksum](const test::HttpRequest& request) {
      if (request.path.ends_with("/Android/version.txt")) {
        return test::HttpReply{.body = "enemyanim.bundle 99", .headers = {{"Content-MD5", "list"}}};
      }
      if (request.path.ends_with("/Android/enemyanim.bundle")) {
        return test::HttpReply{.body = file, .headers = {{"Content-MD5", checksum}}, .bytesPerSecond = BytesPerSecond};
      }
      return test::HttpReply{.status = 404};
    });
    EXPECT_TRUE(engine::ReplaceFile(settings, R"({"AssetServerUrl": ")" + server.Url("/") + R"("})"));
  }

  ~QuitDuringADownload() override {
    if (id_ > 0 && waitpid(id_, nullptr, WNOHANG) == 0) {
      kill(id_, SIGKILL);
      waitpid(id_, nullptr, 0);
    }
  }

  void StartTheGame() {
    std::string program = test::BinaryDir() / "teatable", dataArgument = "--data-dir", folder = data.Path(),
                settingsArgument = "--settings", settingsFile = settings.string();
    char* argv[] = {program.data(),          dataArgument.data(), folder.data(),
                    settingsArgument.data(), settingsFile.data(), nullptr};
    // Under the sanitizers, what the graphics driver and the font libraries still hold at the exit would fail the
    // exit itself; the game's own objects are counted by the tests that run it in their process.
    std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawn(&id_, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(failure, 0) << program;
  }

  // Waits for that much of the file to have gone out, within a minute.
  bool AwaitSent(std::size_t bytes) const {
    for (auto end = std::chrono::steady_clock::now() + 60s; server.BytesSent() < bytes;) {
      if (std::chrono::steady_clock::now() > end || waitpid(id_, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  // Ends the game with the signal; true when it ended by itself, as after the player quit.
  bool End(int signal) {
    kill(id_, signal);
    int status = 0;
    waitpid(id_, &status, 0);
    id_ = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  }

  // What the game kept of the file.
  std::string Kept() const {
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(data.Path() / "LoadCache/PC/default", absent)) {
      if (entry.path().extension() == ".partdata") return engine::ReadFile(entry.path()).value_or("");
    }
    return {};
  }

  std::string file = std::string(FileBytes, '\0');
  test::TempDir data, folder;
  fs::path settings = folder.Path() / "settings.json";
  test::HttpServer server;

 private:
  pid_t id_ = 0;
};

// Closing the window, Esc and 退出, and the signals that a desktop sends as it logs out all end the game in an orderly
// way, which keeps all that came; a kill keeps what came up to a few seconds before.
TEST_P(QuitDuringADownload, KeepsWhatCame) {
  const int signal = GetParam();
  StartTheGame();
  ASSERT_TRUE(AwaitSent(100 << 10)) << "the download never came so far";
  const std::size_t sentBefore = server.BytesSent();
  std::this_thread::sleep_for(3s);
  const std::size_t sent = server.BytesSent();
  const bool orderly = End(signal);
  const std::string kept = Kept();
  EXPECT_TRUE(file.starts_with(kept));
  if (signal == SIGKILL) {
    EXPECT_GE(kept.size(), sentBefore);
  } else {
    EXPECT_TRUE(orderly);
    EXPECT_GE(kept.size() + BytesPerSecond / 4, sent) << "of " << sent << " bytes sent";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitDuringADownload, testing::Values(SIGTERM, SIGINT, SIGKILL),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
