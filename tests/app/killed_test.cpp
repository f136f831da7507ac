#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/trials.h"
#include "data/update/file_lists.h"
#include "engine/application/application.h"
#include "engine/disk/files.h"
#include "services/server.h"

namespace {

using namespace engine;
using namespace test;
namespace fs = std::filesystem;

// A running ever_saving_game.
class Victim {
 public:
  explicit Victim(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BinaryDir() / "tests/ever_saving_game");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int failure = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
    if (failure) throw std::system_error(failure, std::generic_category(), arguments[0]);
  }
  ~Victim() { close(output_); }

  // Waits for that many frames more, or saves more.
  void Await(int count, bool saves) {
    while (count > 0 && Listen()) count -= !saves || printed_.back() == 's';
  }

  // Gives all that it has printed.
  std::string Kill() {
    kill(id_, SIGKILL);
    int status = 0;
    waitpid(id_, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had ended by itself";
    while (Listen()) continue;
    return printed_;
  }

 private:
  bool Listen() {
    char mark = 0;
    if (read(output_, &mark, 1) != 1) return false;
    printed_ += mark;
    return true;
  }

  pid_t id_ = 0;
  int output_ = -1;
  std::string printed_;
};

// The asset server has a new edition of every bundle at each start, so there is always something to update.
class Killed : public Trial {
 protected:
  static fs::path Packaged() { return BinaryDir() / "assets/streaming/Android"; }

  // Edition 1 is the packaged one. The others differ from it in the zip's closing comment.
  static std::string Edition(const std::string& name, int edition) {
    std::string bytes = ReadFile(Packaged() / name).value();
    if (edition > 1) bytes.replace(bytes.size() - 2, 2, {'\1', '\0', static_cast<char>(edition)});
    return bytes;
  }

  void PublishNextEdition() {
    ++edition;
    for (const std::string& name : Names()) {
      versions[name] = edition;
      ASSERT_TRUE(ReplaceFile(served.Path() / "Android" / name, Edition(name, edition)));
    }
    ASSERT_TRUE(ReplaceFile(served.Path() / "Android/version.txt", Corvane::Data::FormatVersionList(versions)));
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, version] : versions) names.push_back(name);
    return names;
  }

  // 0 for bytes that never were an edition.
  int EditionAt(const fs::path& folder, const std::string& name) const {
    const std::optional<std::string> bytes = ReadFile(folder / "Android" / name);
    for (int tried = edition; tried > 0; --tried) {
      if (bytes == Edition(name, tried)) return tried;
    }
    return 0;
  }

  // Gives the number of saves that the game had completed.
  int RunAndKill() {
    constexpr int FramesOfAnUpdate = 70;
    if (OnceIn(3, random)) applicationVersion += "+";  // All packaged files are then copied out again.
    Victim game({played.Path(), options.assetsDir, server.AssetServerUrl(), applicationVersion});
    const bool whileSaving = OnceIn(2, random);
    game.Await(random.Int(1, whileSaving ? 10 : FramesOfAnUpdate), whileSaving);
    // Not a wait for anything: it puts the kill at a random point of the next frame.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 1 << random.Int(6, 13))));
    const std::string printed = game.Kill();
    EXPECT_EQ(printed.find_first_not_of(".s"), std::string::npos) << printed;
    return static_cast<int>(std::ranges::count(printed, 's'));
  }

  // On a copy, so that the next victim finds the folder as the last one left it.
  void StartOnWhatIsLeft(const fs::path& copy) {
    fs::copy(played.Path(), copy, fs::copy_options::recursive);
    options.dataDir = copy;
    Restart();
    Application::Instance().version = applicationVersion;
    settings.AssetServerUrl = server.AssetServerUrl();
    Enter();
  }

  TempDir played, served, serverData;
  services::Server server{{.dataDir = serverData.Path(), .assetsDir = served.Path()}};
  Corvane::Data::VersionMap versions = Corvane::Data::ParseVersionList(ReadFile(Packaged() / "version.txt").value());
  int edition = 1;
  std::string applicationVersion = "1";
};

TEST_P(Killed, TheGameStartsAgainWithWholeFilesAndEveryCompletedSave) {
  constexpr int Kills = 4;
  int diamonds = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    SCOPED_TRACE(kill);
    PublishNextEdition();
    diamonds += RunAndKill();
    for (const std::string& name : Names()) {
      EXPECT_TRUE(!fs::exists(played.Path() / "Android" / name) || EditionAt(played.Path(), name) > 0) << name;
    }

    StartOnWhatIsLeft(dataDir.Path() / std::to_string(kill));
    ASSERT_NE(UI().UIState(), UIStateType::Start);
    // The kill may have come between a save and the word of it.
    EXPECT_THAT(Save().DiamondCount, testing::AnyOf(diamonds, diamonds + 1));
    diamonds = Save().DiamondCount;
    for (const std::string& name : Names()) EXPECT_EQ(EditionAt(options.dataDir, name), edition) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, Killed, Seeds(2, 50));

}  // namespace
