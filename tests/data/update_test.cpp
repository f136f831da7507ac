#include <sys/mount.h>

#include <array>
#include <map>
#include <set>

#include "data/cache/kept_part.h"
#include "data/cache/stage_load_manager.h"
#include "data/config/framework_config_asset.h"
#include "data/loading/ab_loader.h"
#include "data/update/asset_loader_handle.h"
#include "data/update/asset_update_manager.h"
#include "engine/application/preferences.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/disk/files.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"
#include "engine/web/web_client.h"
#include "package_fixture.h"
#include "support/http_server.h"

namespace {

using namespace engine;
using namespace Corvane::StageLoadCache;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
namespace fs = std::filesystem;

class ServedTest : public test::PackageTest {
 protected:
  void Serve(const std::string& path, const std::string& body, const std::string& header = "Content-MD5") {
    server.Reply(path, {.body = body, .headers = {{header, StageLoadManager::GetMD5(body)}}});
  }

  // The paths that were fetched since the last call.
  std::vector<std::string> TakeGets() {
    std::vector<std::string> paths;
    for (const auto requests = server.Requests(); seen_ < requests.size(); ++seen_) {
      if (requests[seen_].method == "GET") paths.push_back(requests[seen_].path);
    }
    return paths;
  }

  template <class Wait>
  Wait Done(Wait wait) {
    EXPECT_TRUE(StepUntil([&] { return !wait->KeepWaiting(); }));
    return wait;
  }

  test::HttpServer server;

 private:
  std::size_t seen_ = 0;
};

class CacheTest : public ServedTest {
 protected:
  static StageLoadManager& Cache() { return StageLoadManager::Instance(); }

  // The text, or the error.
  std::string Load(const std::string& path, std::optional<int> minutes = {}) {
    const auto request = Done(Cache().LoadFile<std::string>(server.Url(path), minutes));
    return request->Succeeded() ? *request->Data : request->Error;
  }
  std::string Entry(const std::string& path, const std::string& extension) const {
    return "LoadCache/PC/default/" + StageLoadManager::GetMD5(server.Url(path)) + extension;
  }
};

TEST_F(CacheTest, LoadsOfOneAddressShareOneDownloadAndOneObject) {
  Serve("/a", "body");
  const auto first = Cache().LoadFile<ByteArray>(server.Url("/a")),
             second = Cache().LoadFile<ByteArray>(server.Url("/a"));
  std::string events;
  first->OnComplete.Subscribe([&] { events += "typed "; });
  first->LoadRequestYield<>::OnComplete.Subscribe([&] { events += "plain "; });
  Done(second);
  EXPECT_EQ(events, "plain typed ");
  EXPECT_EQ(second->Data, first->Data);
  EXPECT_EQ(first->Bytes->size(), 4);
  EXPECT_EQ(second->Bytes, nullptr);
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_EQ(Installed(Entry("/a", ".loadinfo")), "841a2d689ad86bd1611447453c22c6fc|662065056000000000");
  EXPECT_EQ(Installed(Entry("/a", ".loaddata")), "body");
}

TEST_F(CacheTest, TheStoredCopyServesOnlyWhileTheServerConfirmsItAndItIsThere) {
  const auto nextRun = [&](const std::string& expected) {
    Restart();
    EXPECT_EQ(Load("/a"), expected);
    return TakeGets().size();
  };
  Serve("/a", "one", "x-reqid");
  EXPECT_EQ(nextRun("one"), 1);
  EXPECT_EQ(nextRun("one"), 0);
  fs::remove(dataDir.Path() / Entry("/a", ".loaddata"));
  EXPECT_EQ(nextRun("one"), 1);
  Serve("/a", "two");
  EXPECT_EQ(nextRun("two"), 1);
  server.Reply("/a", {.status = 500});
  EXPECT_EQ(nextRun("获取文件失败,文件已被移除"), 0);
  Serve("/a", "two");
  EXPECT_EQ(Load("/a"), "two");
}

TEST_F(CacheTest, NoInfoFileVouchesForABodyThatCouldNotBeWritten) {
  Serve("/a", "one");
  Load("/a");
  Restart();
  Serve("/a", "two");
  fs::create_directory(dataDir.Path() / Entry("/a", ".loaddata.partial"));  // In the way of the new content.
  EXPECT_EQ(Load("/a"), "two");
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_EQ(Installed(Entry("/a", ".loadinfo")), "missing");
}

TEST_F(CacheTest, EachFailureHasItsMessage) {
  server.Reply("/no-checksum", {"body"});
  server.On("/no-body", [](const test::HttpRequest& request) {
    return test::HttpReply{.status = request.method == "HEAD" ? 200 : 500, .headers = {{"Content-MD5", "x"}}};
  });
  Serve("/a", "body");
  EXPECT_EQ(Done(Cache().GetUrlMD5(server.Url("/no-checksum")))->Error, "拉取MD5失败");
  EXPECT_EQ(Done(Cache().GetUrlMD5(test::HttpServer::DeadUrl()))->Error, "获取文件MD5失败,网络故障");
  const auto first = Cache().LoadFile<std::string>(server.Url("/no-body"));
  EXPECT_EQ(Load("/no-body"), "获取文件失败,文件已被移除");
  EXPECT_EQ(first->Error, "文件获取失败,网络故障");
  EXPECT_EQ(Done(Cache().LoadFile<Sprite>(server.Url("/a")))->Error, "不支持的类型engine::Sprite");
  EXPECT_EQ(Done(Cache().LoadFile<Bundle>(server.Url("/a")))->Code, FailureCode);
  EXPECT_EQ(Load("/a"), "body");
  EXPECT_EQ(Done(Cache().LoadFile<ByteArray>(server.Url("/a")))->Code, FailureCode);
}

// A body that the link cut short, and how the server answers the next load of it.
TEST_F(CacheTest, ACutShortBodyGoesOnWhereItEndedWhileTheFileStaysTheSame) {
  std::string body(8000, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 23);
  const std::string changed = body + "!";
  const auto headersOf = [](const std::string& bytes) {
    return std::map<std::string, std::string>{{"Content-MD5", StageLoadManager::GetMD5(bytes)}, {"ETag", "\"one\""}};
  };
  enum class Then { TheRest, AllOfItFromAServerWithoutRanges, AChangedFile, APartFromElsewhere };
  for (const Then then :
       {Then::TheRest, Then::AllOfItFromAServerWithoutRanges, Then::AChangedFile, Then::APartFromElsewhere}) {
    SCOPED_TRACE(static_cast<int>(then));
    const std::string path = fmt::format("/file{}", static_cast<int>(then));
    Restart();
    WebClient::Instance().limits.longestSeconds = 1;
    server.Reply(path, {.body = body, .headers = headersOf(body), .bytesPerSecond = 4096});
    EXPECT_EQ(Done(Cache().LoadFile<ByteArray>(server.Url(path)))->Code, FailureCode);
    const std::size_t kept = Installed(Entry(path, ".partdata")).size();
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, body.size());

    Restart();
    if (then == Then::TheRest) server.Reply(path, {.body = body, .headers = headersOf(body)});
    if (then == Then::AllOfItFromAServerWithoutRanges) {
      server.Reply(path, {.body = body, .headers = headersOf(body), .ignoresRange = true});
    }
    if (then == Then::AChangedFile) server.Reply(path, {.body = changed, .headers = headersOf(changed)});
    if (then == Then::APartFromElsewhere) {  // Of the length asked for, but from the file's start.
      auto headers = headersOf(body);
      headers["Content-Range"] = fmt::format("bytes 0-{}/{}", body.size() - kept - 1, body.size());
      server.Reply(
          path, {.body = body.substr(0, body.size() - kept), .status = 206, .headers = headers, .ignoresRange = true});
    }
    const auto load = Done(Cache().LoadFile<ByteArray>(server.Url(path)));
    const test::HttpRequest get = server.Requests().back();
    const std::string asked = get.headers.contains("range") ? get.headers.at("range") : "";
    EXPECT_EQ(asked, then == Then::AChangedFile ? "" : fmt::format("bytes={}-", kept));
    if (!asked.empty()) {
      EXPECT_EQ(get.headers.at("if-range"), "\"one\"");
    }
    const std::string expected = then == Then::AChangedFile ? changed : body;
    if (then == Then::APartFromElsewhere) {
      EXPECT_EQ(load->Code, FailureCode);
    } else {
      ASSERT_TRUE(load->Succeeded());
      EXPECT_TRUE(std::string(load->Data->begin(), load->Data->end()) == expected);
      EXPECT_TRUE(Installed(Entry(path, ".loaddata")) == expected);
    }
    EXPECT_EQ(Installed(Entry(path, ".partdata")), "missing");
    EXPECT_EQ(Installed(Entry(path, ".partinfo")), "missing");
  }
}

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
  return bytes;
}

class PartTest : public CacheTest {
 protected:
  PartTest() { server.Reply("/a", {.body = body, .headers = headers}); }

  std::string Part() const { return Installed(Entry("/a", ".partdata")); }
  std::string PartPath() const { return Cache().BasePath() + "/" + StageLoadManager::GetMD5(server.Url("/a")); }
  // The range that the last request asked for, if any.
  std::string AskedRange() const {
    const auto headers = server.Requests().back().headers;
    return headers.contains("range") ? headers.at("range") : "";
  }
  // Loads the whole file from a quick server, and says from where it asked.
  std::string LoadsWhole() {
    server.Reply("/a", {.body = body, .headers = headers});
    const auto load = Done(Cache().LoadFile<ByteArray>(server.Url("/a"), 0));  // As the update does: kept nowhere else.
    EXPECT_TRUE(load->Succeeded() && std::string(load->Data->begin(), load->Data->end()) == body);
    EXPECT_FALSE(fs::exists(PartPath() + ".partdata"));
    return AskedRange();
  }

  const std::string body = Pattern(60'000);
  const std::map<std::string, std::string> headers{{"Content-MD5", StageLoadManager::GetMD5(body)},
                                                   {"ETag", "\"one\""}};
};

// The player may quit at any moment of a long download, or the game be killed: what came is not fetched again.
TEST_F(PartTest, WhatCameIsKeptEveryFewSecondsAndWhenTheGameEnds) {
  server.Reply("/a", {.body = body, .headers = headers, .bytesPerSecond = 8192});
  const auto load = Cache().LoadFile<ByteArray>(server.Url("/a"));
  ASSERT_TRUE(StepUntil([&] { return server.BytesSent() >= 4096; }));
  // A kill loses no more than the last few seconds.
  const std::size_t sentBefore = server.BytesSent();
  const auto since = std::chrono::steady_clock::now();
  ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() - since > 2500ms; }));
  EXPECT_GE(Part().size(), sentBefore);
  EXPECT_TRUE(body.starts_with(Part()));

  // An orderly end keeps all of it.
  ASSERT_TRUE(StepUntil([&] { return server.BytesSent() >= 24'000; }));
  WebClient::Instance().WaitForAnswer(50ms);
  const std::size_t sent = server.BytesSent();
  Restart();
  const std::string kept = Part();
  EXPECT_GE(kept.size() + 1024, sent);
  EXPECT_TRUE(body.starts_with(kept));
  EXPECT_EQ(LoadsWhole(), fmt::format("bytes={}-", kept.size()));
}

// Bytes on disk can be spoilt, cut off or added to: only those that check out are gone on from.
TEST_F(PartTest, AKeptPartIsCheckedBeforeMoreIsAskedFor) {
  enum class Damage {
    None,
    LateByteFlipped,
    EarlyByteFlipped,
    BytesAdded,
    BytesLost,
    InfoOfAnOldEdition,
    InfoCutShort
  };
  const std::pair<Damage, std::string> cases[] = {
      {Damage::None, "bytes=20000-"},         {Damage::LateByteFlipped, "bytes=10000-"},
      {Damage::EarlyByteFlipped, ""},         {Damage::BytesAdded, "bytes=20000-"},
      {Damage::BytesLost, "bytes=10000-"},    {Damage::InfoOfAnOldEdition, ""},
      {Damage::InfoCutShort, "bytes=10000-"},
  };
  for (const auto& [damage, range] : cases) {
    SCOPED_TRACE(static_cast<int>(damage));
    Restart();
    // Kept in two stretches, as while a body comes.
    KeptPart part(PartPath(), headers.at("Content-MD5"));
    for (const std::size_t end : {10'000, 20'000}) {
      part.Keep({.arrived = std::string_view(body).substr(0, end), .validator = "\"one\"", .total = body.size()});
    }
    const fs::path data = PartPath() + ".partdata", info = PartPath() + ".partinfo";
    std::string bytes = Part();
    ASSERT_EQ(bytes.size(), 20'000);
    if (damage == Damage::LateByteFlipped) bytes[15'000] ^= 1;
    if (damage == Damage::EarlyByteFlipped) bytes[5'000] ^= 1;
    if (damage == Damage::BytesAdded) bytes += "more";
    if (damage == Damage::BytesLost) bytes.resize(15'000);
    ASSERT_TRUE(ReplaceFile(data, bytes));
    const std::string record = ReadFile(info).value();
    if (damage == Damage::InfoOfAnOldEdition) {
      ASSERT_TRUE(ReplaceFile(info, fmt::format("{}\n{}\n\"one\"", headers.at("Content-MD5"), body.size())));
    }
    if (damage == Damage::InfoCutShort) {
      ASSERT_TRUE(ReplaceFile(info, record.substr(0, record.size() - 5)));
    }
    EXPECT_EQ(LoadsWhole(), range);
  }
}

// A server without ranges sends the file from its start again; a start that brings less of it than was kept keeps
// what was, and one that brings more keeps that.
TEST_F(PartTest, AServerWithoutRangesNeverLeavesLessThanWasKept) {
  KeptPart(PartPath(), headers.at("Content-MD5"))
      .Keep({.arrived = std::string_view(body).substr(0, 20'000), .validator = "\"one\"", .total = body.size()});
  WebClient::Instance().limits.longestSeconds = 1;
  for (const int rate : {8192, 40'000}) {
    SCOPED_TRACE(rate);
    Restart();
    WebClient::Instance().limits.longestSeconds = 1;
    server.Reply("/a", {.body = body, .headers = headers, .bytesPerSecond = rate, .ignoresRange = true});
    EXPECT_EQ(Done(Cache().LoadFile<ByteArray>(server.Url("/a"), 0))->Code, FailureCode);
    const std::string kept = Part();
    EXPECT_TRUE(body.starts_with(kept));
    if (rate < 20'000) {
      EXPECT_EQ(kept.size(), 20'000);
    } else {
      EXPECT_GT(kept.size(), 20'000);
    }
  }
}

// A folder, say, where a part belongs is set aside, and parts are kept again from then on.
TEST_F(PartTest, WhatStandsWherePartsBelongIsSetAside) {
  for (const char* extension : {".partdata", ".partinfo"}) {
    SCOPED_TRACE(extension);
    Restart();
    log.clear();
    fs::create_directories(PartPath() + extension + "/inside");
    WebClient::Instance().limits.longestSeconds = 1;
    server.Reply("/a", {.body = body, .headers = headers, .bytesPerSecond = 8192});
    EXPECT_EQ(Done(Cache().LoadFile<ByteArray>(server.Url("/a")))->Code, FailureCode);
    EXPECT_TRUE(Logged("不是普通文件"));
    EXPECT_TRUE(fs::is_directory(PartPath() + extension + ".unreadable-1/inside"));
    const std::size_t kept = Part().size();
    EXPECT_GT(kept, 1000);
    Restart();
    EXPECT_EQ(LoadsWhole(), fmt::format("bytes={}-", kept));
  }
}

TEST_F(CacheTest, ADownloadReportsEveryFrameUntilItsAnswerComes) {
  Serve("/a", "body");
  server.Hold();
  const auto request = Node::Create().Add<LoadTask>().LoadText(server.Url("/a"));
  int updates = 0;
  request->OnUpdate.Subscribe([&] { ++updates; });
  Step(3);
  EXPECT_EQ(updates, 3);
  server.Release();
  EXPECT_EQ(Done(request)->Progress, 1);
}

TEST_F(CacheTest, ALocalFileIsCopiedOnceOnEveryPlatform) {
  const std::string file = assets.Path() / "picture";
  for (const auto& [platform, folder] :
       {std::pair(Platform::Android, "/LoadCache/Android/default"), std::pair(Platform::IOS, "/LoadCache/iOS/default"),
        std::pair(Platform::Other, "/LoadCache/default")}) {
    for (const int width : {2, 3}) {
      Restart();
      Application::Instance().platform = platform;
      ASSERT_TRUE(ReplaceFile(file, Picture(width, 1).EncodePng()));
      EXPECT_EQ(Done(Cache().LoadFile<Texture>(file))->Data->Width(), 2);
      EXPECT_THAT(Cache().BasePath(), EndsWith(folder));
    }
  }
}

TEST_F(CacheTest, TheCleanUpDeletesExactlyWhatHasExpired) {
  WallClock::Set(std::chrono::sys_days(2026y / 12 / 18) + 2h, 8h);
  StageLoadManager::SaveInfo(dataDir.Path() / "example", "sum", 60);
  EXPECT_EQ(Installed("example"), "sum|-8584040440854775808");

  for (const char* path : {"/now", "/hour", "/never"}) Serve(path, "body");
  Load("/now", 0), Load("/hour", 60), Load("/never");
  ASSERT_TRUE(ReplaceFile(dataDir.Path() / Entry("/garbled", ".loadinfo"), "sum|soon"));
  EXPECT_TRUE(*Done(Cache().CheckTimeOverProgress())->Data);
  EXPECT_EQ(Installed(Entry("/now", ".loaddata")), "missing");
  EXPECT_EQ(Installed(Entry("/hour", ".loaddata")), "body");

  Restart();  // Weeks later.
  Cache();
  Step(2);
  EXPECT_EQ(Installed(Entry("/hour", ".loadinfo")), "missing");
  EXPECT_EQ(Installed(Entry("/never", ".loaddata")), "body");
  EXPECT_EQ(Installed(Entry("/garbled", ".loadinfo")), "sum|soon");
}

class UpdateTest : public ServedTest {
 protected:
  UpdateTest() {
    Package("files.txt", " a.ab \r\n\nb.ab\nversion.txt\n");
    Package("P/a.ab", "packaged a");
    Package("P/b.ab", "packaged b");
    Package("P/version.txt", "b.ab 1\n");
  }

  // A start of the game; `steps` gathers what is to be seen between frames.
  std::shared_ptr<WaitAssetUpdating> Start(const std::string& version = "1", IAssetUpdate* updater = nullptr) {
    Restart();
    log.clear();
    Application::Instance().version = version;
    const auto wait = (updater ? *updater : AssetUpdateManager::Instance()).UpdateAsset(NewHost(), server.Url("/v"));
    steps.clear();
    EXPECT_TRUE(StepUntil([&] {
      const std::string step = wait->AssetProgress->StepName + wait->AssetProgress->Msg;
      if (steps.empty() || steps.back() != step) steps.push_back(step);
      if (eachFrame) eachFrame();
      return !wait->KeepWaiting();
    }));
    return wait;
  }
  static std::string StoredVersion() { return Preferences::Instance().GetString("AssetUpdateManager_Version"); }

  std::vector<std::string> steps;
  std::function<void()> eachFrame;
};

TEST_F(UpdateTest, OnlyNewerFilesAreDownloadedAndTheInstalledListKeepsItsOrder) {
  EXPECT_TRUE(Start()->Result);
  EXPECT_THAT(steps, ElementsAre("加载清单文件...", "检测是否更新...", "无可更新资源", "进入游戏..."));
  EXPECT_EQ(Installed("P/a.ab"), "packaged a");
  EXPECT_EQ(Installed("P/version.txt"), "");

  ASSERT_TRUE(ReplaceFile(dataDir.Path() / "P/version.txt", "b.ab 1\nold.ab 4\nsame.ab 2"));
  Serve("/v/P/version.txt", "a.ab   3\r\n\nb.ab 2\nsame.ab 2\nzero.ab 0", "x-oss-hash-crc64ecma");
  Serve("/v/P/a.ab", "new a");
  Serve("/v/P/b.ab", "new b");
  Start();
  std::erase_if(steps, [](const std::string& step) { return !step.starts_with("更新资源..."); });
  EXPECT_THAT(steps, ElementsAre("更新资源...a.ab (0/2)", "更新资源...a.ab (1/2)", "更新资源...b.ab (1/2)",
                                 "更新资源...b.ab (2/2)"));
  EXPECT_THAT(TakeGets(), ElementsAre("/v/P/version.txt", "/v/P/a.ab", "/v/P/b.ab"));
  EXPECT_EQ(Installed("P/version.txt"), "b.ab 2\nold.ab 4\nsame.ab 2\na.ab 3");

  Start();
  EXPECT_THAT(TakeGets(), IsEmpty());
  EXPECT_FALSE(Logged("拷贝文件"));
  EXPECT_EQ(Installed("P/a.ab"), "new a");
}

TEST_F(UpdateTest, AFileThatDidNotArriveOrCouldNotBeWrittenIsNotRecorded) {
  Start();
  Serve("/v/P/version.txt", "absent.ab 1\nempty.ab 1\na.ab 1\nb.ab 1");
  Serve("/v/P/empty.ab", "");
  Serve("/v/P/a.ab", "new a");
  Serve("/v/P/b.ab", "new b");
  fs::create_directory(dataDir.Path() / "P/a.ab.partial");  // In the way of the new content.
  EXPECT_TRUE(Start()->Result);
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_EQ(Installed("P/a.ab"), "packaged a");
  EXPECT_EQ(Installed("P/version.txt"), "b.ab 1");
  fs::remove(dataDir.Path() / "P/a.ab.partial");  // Once the way is clear, the next start brings it.
  Start();
  EXPECT_EQ(Installed("P/a.ab"), "new a");
}

TEST_F(UpdateTest, ADamagedDownloadDoesNotReplaceAWholeBundle) {
  const std::string whole = Archive::Pack({{"tone", AssetKind::Sound, {"samples"}}});
  std::string flipped = whole;
  flipped[whole.find("samples")] ^= 1;
  Package("P/a.ab", whole);
  Serve("/v/P/version.txt", "a.ab 2");
  for (const std::string& damaged : {std::string("<html>"), whole.substr(0, whole.size() / 2), flipped}) {
    Serve("/v/P/a.ab", damaged);
    EXPECT_TRUE(Start()->Result);
    EXPECT_EQ(Installed("P/a.ab"), whole);
    EXPECT_EQ(Installed("P/version.txt"), "");
  }
}

TEST_F(UpdateTest, ALostFileIsBroughtBackToTheServersVersion) {
  Serve("/v/P/version.txt", "a.ab 2");
  Serve("/v/P/a.ab", "new a");
  Start();
  fs::remove(dataDir.Path() / "P/a.ab");
  Start();
  EXPECT_EQ(Installed("P/a.ab"), "new a");
}

TEST_F(UpdateTest, ADownloadAnsweredFromMemoryIsWrittenWhole) {
  Serve("/v/P/version.txt", "a.ab 1");
  Serve("/v/P/a.ab", "new a");
  Start();
  fs::remove_all(dataDir.Path() / "P");
  Done(AssetUpdateManager::Instance().UpdateAsset(NewHost(), server.Url("/v")));
  EXPECT_EQ(Installed("P/a.ab"), "new a");
}

TEST_F(UpdateTest, NamesThatLeaveTheFolderAndUnreadableLinesAreSkipped) {
  Package("files.txt", "../evil\n/evil\na.ab");
  Package("evil", "evil");
  Serve("/v/P/version.txt", "../evil 1\n/evil 1\nx\nx 1 2\nx 99999999999\nb.ab 1\nb.ab 5");
  for (const char* path : {"/v/evil", "/v/P//evil", "/v/P/b.ab"}) Serve(path, "served");
  EXPECT_TRUE(Start()->Result);
  EXPECT_EQ(Installed("evil"), "missing");
  EXPECT_EQ(Installed("P/version.txt"), "b.ab 1");
  EXPECT_EQ(LinesLogged("已跳过"), 8);
}

// A line of the installed list that cannot be read would be lost with the next write: the file is kept first.
TEST_F(UpdateTest, AnInstalledListWithALineThatCannotBeReadKeepsACopyAndTheOtherLines) {
  Start();
  const std::string damaged = "b.ab 2\nnot a line\n";
  ASSERT_TRUE(ReplaceFile(dataDir.Path() / "P/version.txt", damaged));
  Serve("/v/P/version.txt", "a.ab 1\nb.ab 2");
  Serve("/v/P/a.ab", "new a");
  Serve("/v/P/b.ab", "new b");
  Start();
  EXPECT_THAT(TakeGets(), ElementsAre("/v/P/version.txt", "/v/P/a.ab"));
  EXPECT_EQ(Installed("P/version.txt.unreadable-1"), damaged);
  EXPECT_EQ(Installed("P/version.txt"), "b.ab 2\na.ab 1");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  Start();
  EXPECT_EQ(Installed("P/version.txt.unreadable-2"), "missing");
}

TEST_F(UpdateTest, ANewApplicationVersionIsStoredOnlyOnceEveryFileIsCopiedOut) {
  Start("1");
  Package("P/a.ab", "rebuilt a");
  fs::remove(dataDir.Path() / "P/b.ab");
  Start("1");
  EXPECT_EQ(Installed("P/a.ab") + Installed("P/b.ab"), "packaged apackaged b");

  fs::create_directory(dataDir.Path() / "P/a.ab.partial");  // In the way of the new content.
  EXPECT_TRUE(Start("2")->Result);
  EXPECT_THAT(TakeErrors(), testing::Contains("拷贝文件P/a.ab失败"));
  EXPECT_EQ(StoredVersion(), "1");
  fs::remove(dataDir.Path() / "P/a.ab.partial");
  Start("2");
  EXPECT_EQ(StoredVersion(), "2");
  EXPECT_EQ(Installed("P/a.ab"), "rebuilt a");
  EXPECT_EQ(Installed("P/version.txt"), "b.ab 1\n");
}

TEST_F(UpdateTest, WithoutThePackagedListTheUpdateAndTheLoadEndInFailure) {
  fs::remove(assets.Path() / "streaming/files.txt");
  const auto wait = Start();
  EXPECT_TRUE(wait->Failed && !wait->Result);
  EXPECT_EQ(wait->AssetProgress->Msg, "加载清单文件失败!");

  std::vector<std::pair<float, bool>> reports;
  ABLoader::Instance().RunningComp = NewHost();
  ABLoader::Instance().LoadAllAssetBundlAsync("1", [&](float rate, bool state) { reports.emplace_back(rate, state); });
  Step(5);
  EXPECT_THAT(reports, ElementsAre(testing::Pair(1, false)));
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(UpdateTest, TheFrameworksUpdaterIgnoresTheApplicationVersion) {
  Corvane::AssetLoader::Update::FilesAssetUpdater updater("P", assets.Path() / "streaming/");
  Serve("/v/P/version.txt", "b.ab 1");
  Serve("/v/P/b.ab", "new b");
  EXPECT_EQ(Start("1", &updater)->AssetProgress->StepName, "更新完成...");
  Package("P/a.ab", "rebuilt a");
  Start("2", &updater);
  EXPECT_EQ(Installed("P/a.ab") + Installed("P/b.ab"), "packaged anew b");
  EXPECT_EQ(StoredVersion(), "");
  EXPECT_EQ(StageLoadManager::Settings().WebRequestTimeOut, 5000);
}

TEST_F(UpdateTest, AFileIsRecordedTheMomentItIsInstalled) {
  Start();
  Serve("/v/P/version.txt", "a.ab 2\nb.ab 2");
  Serve("/v/P/a.ab", "new a");
  server.Reply("/v/P/b.ab",
               {.body = std::string(100'000, 'b'), .headers = {{"Content-MD5", "b"}}, .bytesPerSecond = 4096});
  Restart();
  Application::Instance().version = "1";
  AssetUpdateManager::Instance().UpdateAsset(NewHost(), server.Url("/v"));
  std::size_t gets = 0;
  ASSERT_TRUE(StepUntil([&] { return (gets += TakeGets().size()) == 3; }));  // The list, a.ab, and b.ab on its way.
  Restart();                                                                 // The player closes the game.
  EXPECT_EQ(Installed("P/a.ab"), "new a");
  // Even a line that a write left unfinished keeps what came before it.
  ASSERT_TRUE(TryAppendToFile(dataDir.Path() / "P/version.txt.added", "b.a") == std::nullopt);
  Serve("/v/P/b.ab", "new b");
  Start();
  EXPECT_THAT(TakeGets(), ElementsAre("/v/P/b.ab"));
  EXPECT_EQ(Installed("P/version.txt"), "a.ab 2\nb.ab 2");
  EXPECT_EQ(Installed("P/version.txt.added"), "missing");
}

// Each file is recorded with a line of its own; the list is written whole once, at the end.
TEST_F(UpdateTest, ManyFilesAreRecordedWithoutWritingTheWholeListForEach) {
  Start();
  std::string listed;
  for (int i = 0; i < 40; ++i) {
    const std::string name = fmt::format("f{}.ab", i);
    listed += name + " 1\n";
    Serve("/v/P/" + name, name);
  }
  Serve("/v/P/version.txt", listed);
  std::set<std::pair<fs::file_time_type, std::uintmax_t>> editions;  // Of the list, as seen between frames.
  eachFrame = [&] {
    std::error_code absent;
    const fs::path list = dataDir.Path() / "P/version.txt";
    editions.emplace(fs::last_write_time(list, absent), fs::file_size(list, absent));
  };
  Start();
  EXPECT_LE(editions.size(), 2);
  EXPECT_EQ(Installed("P/version.txt"), listed.substr(0, listed.size() - 1));
}

// A data folder on a disk of its own, of which only so much is free. Mounting needs the right to, which a test run
// by a user without it lacks.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder) : folder_(folder) {
    mounted_ = mount("none", folder_.c_str(), "tmpfs", 0, "size=64m") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  // Leaves `bytes` free, as far as the disk's blocks allow.
  bool LeaveFree(std::uintmax_t bytes) const {
    const fs::space_info space = fs::space(folder_);
    const std::uintmax_t used = space.capacity - space.free;
    return mount("none", folder_.c_str(), "tmpfs", MS_REMOUNT, fmt::format("size={}", used + bytes).c_str()) == 0;
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// The room that a file takes once it is installed is all that its download needs, also when it comes in parts.
TEST_F(UpdateTest, AFileInstallsWhereItsOwnSizeAndALittleMoreIsFree) {
  const SmallDisk disk(dataDir.Path());
  if (!disk.Mounted()) GTEST_SKIP() << "a small disk of its own cannot be mounted here";
  Start();
  const std::string big = Pattern(600'000);
  Serve("/v/P/version.txt", "a.ab 2");
  server.Reply("/v/P/a.ab", {.body = big, .headers = {{"Content-MD5", StageLoadManager::GetMD5(big)}}});
  ASSERT_TRUE(disk.LeaveFree(big.size() + big.size() / 4));
  Start();
  EXPECT_EQ(Installed("P/version.txt"), "a.ab 2");
  EXPECT_TRUE(Installed("P/a.ab") == big);
}

// A part that no download that is still due can use goes, once the server has said what is due.
TEST_F(UpdateTest, PartsThatNoDownloadCanUseAreThrownAway) {
  Start();
  const auto part = [&](const std::string& url) {
    return dataDir.Path() / "LoadCache/PC/default" / StageLoadManager::GetMD5(url);
  };
  const std::string due = server.Url("/v/P/due.ab"), installed = server.Url("/v/P/a.ab"),
                    unlisted = server.Url("/v/P/gone.ab"), ofAnotherVersion = server.Url("/old/P/due.ab");
  for (const std::string& url : {due, installed, unlisted, ofAnotherVersion}) {
    KeptPart(part(url), "sum").Keep({.arrived = "some"});
  }
  ASSERT_TRUE(ReplaceFile(dataDir.Path() / "P/version.txt", "a.ab 2"));
  server.Reply("/v/P/version.txt", {.status = 503});
  Start();
  for (const std::string& url : {due, installed, unlisted, ofAnotherVersion}) {
    EXPECT_TRUE(fs::exists(part(url).string() + ".partinfo")) << "without the server's list: " << url;
  }
  Serve("/v/P/version.txt", "due.ab 1\na.ab 2");
  server.Reply("/v/P/due.ab", {.status = 503});
  Start();
  for (const std::string& url : {due, installed, unlisted, ofAnotherVersion}) {
    EXPECT_EQ(fs::exists(part(url).string() + ".partinfo"), url == due) << url;
    EXPECT_EQ(fs::exists(part(url).string() + ".partdata"), url == due) << url;
  }
}

TEST_F(UpdateTest, AServerThatListsThousandsOfFilesThatItHasNotIsLeftAtOnce) {
  std::string listed = "a.ab 2\n";
  for (int i = 0; i < 100'000; ++i) listed += fmt::format("lost{}.ab 1\n", i);
  Serve("/v/P/version.txt", listed + "b.ab 2");
  Serve("/v/P/a.ab", "new a");
  Serve("/v/P/b.ab", "new b");
  EXPECT_TRUE(Start()->Result);
  EXPECT_LT(Time::UnscaledElapsed(), 3) << "seconds of game time";
  EXPECT_LT(server.Requests().size(), 40);
  EXPECT_EQ(Installed("P/a.ab") + Installed("P/b.ab"), "new apackaged b");
  EXPECT_EQ(Installed("P/version.txt"), "a.ab 2");
  EXPECT_TRUE(Logged("资源服务器接连32个文件没有给出"));

  // A few that it has not do not keep back what it has.
  listed.clear();
  for (int i = 0; i < 31; ++i) listed += fmt::format("lost{}.ab 1\n", i);
  Serve("/v/P/version.txt", listed + "b.ab 2");
  Start();
  EXPECT_EQ(Installed("P/b.ab"), "new b");
}

// A link of a set speed, with the update's limits scaled down: the budget of 60 s becomes 1 s, and the engine's limits,
// which count whole seconds, become 3 s for the whole request and 2 s below the lowest rate. Game time is the link's
// own: each frame lasts as long as the bytes that the server sent during it take at the link's rate. A busy machine
// then slows the link and the game alike, where with the wall clock the requests and frames between the files, which
// move no bytes, would eat into the budget as they slow down, and a file that starts in time on a quiet machine would
// not on a loaded one.
struct LinkCase {
  friend void PrintTo(const LinkCase& link, std::ostream* out) { *out << link.what; }

  std::string what;
  int bytesPerSecond;                                // 0: as fast as loopback goes.
  std::vector<std::pair<std::string, float>> files;  // In the server's order, each with its seconds on the link.
  std::vector<std::string> installedAfter;           // The installed list after each start.
  bool ignoresRange = false;
};

class SlowLinkTest : public UpdateTest, public testing::WithParamInterface<LinkCase> {
 protected:
  static constexpr float BudgetSeconds = 1;
  static constexpr int LongestSeconds = 3;
  static constexpr int SilenceSeconds = 2;
  static constexpr int FullSpeed = 1 << 20;  // Bytes a second, of the link without a set rate.
  // Of a frame in which nothing came: the requests between the files move no bytes, and take next to no time.
  static constexpr float MomentSeconds = 1e-4F;

  void SetUp() override {
    const LinkCase& link = GetParam();
    std::string listed;
    for (const auto& [name, seconds] : link.files) {
      const auto size = static_cast<std::size_t>(
          seconds * static_cast<float>(link.bytesPerSecond > 0 ? link.bytesPerSecond : FullSpeed));
      std::string body(size, '\0');
      for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7 + name.size()) % 26);
      bodies[name] = body;
      listed += name + " 1\n";
      server.Reply("/v/P/" + name, {.body = body,
                                    .headers = {{"Content-MD5", StageLoadManager::GetMD5(body)}},
                                    .bytesPerSecond = link.bytesPerSecond,
                                    .ignoresRange = link.ignoresRange});
    }
    Serve("/v/P/version.txt", listed);  // A few bytes, which take no time at any speed.
  }

  // One start, and the names that it fetched.
  std::vector<std::string> StartOnTheLink() {
    Restart();
    log.clear();
    Application::Instance().version = "1";
    WebLimits& limits = WebClient::Instance().limits;
    limits.longestSeconds = LongestSeconds;
    limits.silenceSeconds = SilenceSeconds;
    AssetUpdateManager::Instance().serverSeconds = BudgetSeconds;
    const auto wait = AssetUpdateManager::Instance().UpdateAsset(NewHost(), server.Url("/v"));
    const auto begun = std::chrono::steady_clock::now();
    const float bytesPerSecond =
        static_cast<float>(GetParam().bytesPerSecond > 0 ? GetParam().bytesPerSecond : FullSpeed);
    for (std::size_t sent = server.BytesSent(); wait->KeepWaiting();) {
      if (WebClient::Instance().IsBusy()) WebClient::Instance().WaitForAnswer(5ms);
      const std::size_t now = server.BytesSent();
      Step(1, MomentSeconds + static_cast<float>(now - sent) / bytesPerSecond);
      sent = now;
      if (std::chrono::steady_clock::now() - begun > 20s) {
        ADD_FAILURE() << "the update did not end";
        break;
      }
    }
    EXPECT_TRUE(wait->Result);
    std::vector<std::string> fetched;
    for (const std::string& path : TakeGets()) {
      if (path != "/v/P/version.txt") fetched.push_back(path.substr(std::string("/v/P/").size()));
    }
    return fetched;
  }

  // The names of the installed list, each checked against what the server has.
  std::string InstalledNames() {
    std::string names;
    for (const auto& [name, version] : AssetUpdateManager::GetFileVersionDic(Installed("P/version.txt"))) {
      const std::string body = Installed("P/" + name);
      EXPECT_TRUE(body == bodies[name]) << name << " holds " << body.size() << " bytes of " << bodies[name].size();
      names += (names.empty() ? "" : " ") + name;
    }
    return names;
  }

  // Of the listed files, what the game has installed and what it keeps of those that it has not yet.
  std::size_t BytesHeld() {
    std::size_t held = 0;
    for (const auto& [name, version] : AssetUpdateManager::GetFileVersionDic(Installed("P/version.txt"))) {
      held += Installed("P/" + name).size();
    }
    for (const auto& file : fs::recursive_directory_iterator(dataDir.Path() / "LoadCache")) {
      if (file.path().extension() == ".partdata") held += file.file_size();
    }
    return held;
  }

  std::string LogOfTheUpdate() const {
    std::string lines;
    for (const LogMessage& line : log) lines += "\n" + line.text;
    return lines;
  }

  std::map<std::string, std::string> bodies;
};

TEST_P(SlowLinkTest, EachStartInstallsWhatItReceivedAndNeverFetchesItAgain) {
  std::set<std::string> installed;
  std::size_t held = 0;
  for (std::size_t start = 0; start < GetParam().installedAfter.size(); ++start) {
    for (const std::string& name : StartOnTheLink()) {
      EXPECT_FALSE(installed.contains(name)) << name << " was fetched again at start " << start + 1;
    }
    EXPECT_EQ(InstalledNames(), GetParam().installedAfter[start]) << "after start " << start + 1 << LogOfTheUpdate();
    // Until all has come, each start brings more of it.
    const bool allCame = installed.size() == GetParam().files.size();
    if (!allCame && GetParam().bytesPerSecond > 0) {
      EXPECT_GT(BytesHeld(), held) << "at start " << start + 1;
    }
    held = BytesHeld();
    for (const auto& [name, version] : AssetUpdateManager::GetFileVersionDic(Installed("P/version.txt"))) {
      installed.insert(name);
    }
  }
}

// A file of 1.4 s outlasts the budget as the 1 MB bundle over 12 KiB/s does (85 s of 60); one of 3.5 s outlasts the
// whole-request limit as it does below 8.5 KiB/s (at 7 KiB/s it needs 146 s of 120), and one of 6.5 s more than twice
// (at 4 KiB/s). 512 B/s is below the engine's lowest rate.
INSTANTIATE_TEST_SUITE_P(
    Links, SlowLinkTest,
    testing::Values(LinkCase{"Fast", 0, {{"big", 0.5F}, {"a", 0.01F}, {"b", 0.01F}}, {"big a b", "big a b", "big a b"}},
                    LinkCase{"ADownloadThatOutlastsTheBudgetIsInstalledAndTheRestFollow",
                             16 << 10,
                             {{"big", 1.4F}, {"a", 0.05F}, {"b", 0.05F}},
                             {"big", "big a b", "big a b"}},
                    LinkCase{"WhatComesAfterItWaitsForTheNextStart",
                             16 << 10,
                             {{"a", 0.05F}, {"big", 1.4F}, {"b", 0.05F}},
                             {"a big", "a big b", "a big b"}},
                    LinkCase{"EveryStartBringsWhatItCanStartInItsBudget",
                             16 << 10,
                             {{"f1", 0.6F}, {"f2", 0.6F}, {"f3", 0.6F}, {"f4", 0.6F}, {"f5", 0.6F}},
                             {"f1 f2", "f1 f2 f3 f4", "f1 f2 f3 f4 f5"}},
                    LinkCase{"AFileBeyondTheWholeRequestLimitComesInPartsAfterTheOthers",
                             16 << 10,
                             {{"a", 0.05F}, {"huge", 3.5F}, {"b", 0.05F}},
                             {"a", "a b huge", "a b huge"}},
                    LinkCase{"AFileOfSeveralLimitsListedFirstHoldsBackNothingElse",
                             16 << 10,
                             {{"huge", 6.5F}, {"a", 0.05F}, {"b", 0.05F}},
                             {"", "a b", "a b huge"}},
                    LinkCase{"AServerWithoutRangesSendsItWholeAndTheRestStillCome",
                             16 << 10,
                             {{"huge", 3.2F}, {"a", 0.05F}},
                             {"", "a"},
                             true},
                    LinkCase{
                        "ALinkBelowTheEnginesFloorIsLeftSoonAndGoesOnAtTheNextStart", 512, {{"a", 3}}, {"", "a", "a"}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.what; });

TEST_F(UpdateTest, TheFrameworksCopyDiffersByPlatform) {
  for (const auto& [platform, atOnce, count] :
       {std::tuple(Platform::Desktop, true, 1U), std::tuple(Platform::Android, false, 1U),
        std::tuple(Platform::IOS, true, 0U)}) {
    Application::Instance().platform = platform;
    std::optional<std::size_t> copied;
    Corvane::AssetLoader::AssetLoaderHandle::CopyStreamingFileToPersistentDataPath(
        NewHost(), [&](const auto& paths) { copied = paths.size(); }, {"P/absent", "P/a.ab"});
    EXPECT_EQ(copied.has_value(), atOnce);
    Step(5);
    EXPECT_EQ(copied, count);
    EXPECT_EQ(TakeErrors().size(), count);
  }
  EXPECT_FALSE(Logged("沙盒"));
}

// The package that the build made from content/.
class ShippedPackageTest : public test::EngineTest {
 protected:
  bool Start(const std::string& serverUrl, float limitSeconds) {
    Restart();
    ABLoader& loader = ABLoader::Instance();
    loader.RunningComp = Node::Create().Add<Component>();
    loader.AssetServerUrl = serverUrl;
    const auto loaded = std::make_shared<bool>();
    loader.LoadAllAssetBundlAsync("7", [loaded](float, bool state) { *loaded = state; });
    return StepUntil([&] { return *loaded; }, limitSeconds);
  }
};

TEST_F(ShippedPackageTest, AFirstStartTakesFewFramesAndServesEveryTable) {
  ASSERT_TRUE(Start("", 0.25F));
  for (const JsonConfig& table : FrameworkConfigAsset::Instance()->JsonConfigs) {
    EXPECT_TRUE(ABLoader::Instance().GetAsset<TextAsset>(table.JsonName, table.AssetBundleType)) << table.JsonName;
  }
  const SpritePtr panel = Resources::Load<Sprite>("UI/panel");
  EXPECT_EQ(panel->pixelsPerUnit, 2);
  EXPECT_GT(panel->border.left, 0);
  EXPECT_THAT(Application::Instance().version, testing::MatchesRegex("[0-9.]+\\+[0-9a-f]{12}"));
  EXPECT_FALSE(FrameworkConfigAsset::BadgeTree().empty());
  EXPECT_TRUE(Start(test::HttpServer::DeadUrl(), 0.25F));
}

TEST_F(ShippedPackageTest, AServerReplacesABundleUntilTheContentIsRebuilt) {
  test::HttpServer server;
  server.Reply("/taptap/x9/7/Android/version.txt", {.body = "other.bundle 2", .headers = {{"Content-MD5", "1"}}});
  server.Reply("/taptap/x9/7/Android/other.bundle",
               {.body = test::BundleOf({{"news", ""}}), .headers = {{"Content-MD5", "2"}}});
  const auto hasNews = [] {
    return ABLoader::Instance().GetAsset<TextAsset>("news", AssetBundleType::Other) != nullptr;
  };
  ASSERT_TRUE(Start(server.Url(""), 1));
  EXPECT_TRUE(hasNews());
  ASSERT_TRUE(Start("", 1));
  EXPECT_TRUE(hasNews());

  Preferences::Instance().SetString(AssetUpdateManager::VersionKey, "an earlier build");
  ASSERT_TRUE(Start("", 1));
  EXPECT_FALSE(hasNews());
  // The packaged version list came out with the bundles, so the server's copy counts as newer again.
  ASSERT_TRUE(Start(server.Url(""), 1));
  EXPECT_TRUE(hasNews());
}

}  // namespace
