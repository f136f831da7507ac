/*
 * Runs a real server inside the test and speaks to it over HTTP, as the game would, for its three
 * services: levels with their logins, gift codes, and assets. The fixture starts one before each
 * test, with its store in a temporary folder. Start() replaces it with a new one over the same
 * folder, so it serves both as a restart and as the way to apply changed options. The fields that
 * LogIn returns, with the token among them, open the requests made through Ask.
 */
#include "services/server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/disk/files.h"
#include "engine/web/web_request.h"
#include "support/shell.h"

namespace {

using namespace engine;
using nlohmann::json;
using testing::ElementsAre;

// The code inside the JSON answer for a level that was removed, not an HTTP status. Other refusals
// are only checked to be other than 0.
constexpr int Gone = 32;

class ServerTest : public test::EngineTest {
 protected:
  ServerTest() { Start(); }

  // The old server is gone before the new one opens the same store. Changes to serverOptions count
  // only from the next call.
  void Start() {
    server.reset();
    server.emplace(serverOptions);
  }

  WebRequestPtr Finish(WebRequestPtr request) {
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    return request;
  }

  // `who` holds the fields that open every request.
  json Ask(FormFields who, const std::string& endpoint, const FormFields& further = {}) {
    who.insert(who.end(), further.begin(), further.end());
    return json::parse(Finish(WebRequest::PostForm(server->LevelServerUrl() + endpoint, who))->Text());
  }

  // Returns the user, the platform and the token, in that order; tests pick them out by index, so
  // ann[2] is the token. The whole answer stays in login until the next call overwrites it.
  FormFields LogIn(const std::string& user) {
    FormFields who{{"UserID", user}, {"Platform", "TapTap"}};
    login = Ask(who, "Login");
    who.emplace_back("archive", login.at("archive"));
    return who;
  }

  std::string Add(const FormFields& who) { return Ask(who, "AddCustomEvent", level).at("customid").dump(); }

  std::vector<std::string> Page(const FormFields& who, int start, int count) {
    const json answer = Ask(who, "GetCustomEventItemList",
                            {{"start", std::to_string(start)}, {"count", std::to_string(count)}, {"orderBy", "1"}});
    std::vector<std::string> ids;
    for (const json& item : answer.at("eventitems")) ids.push_back(item.at("id").dump());
    return ids;
  }

  int Port() const {
    const std::string origin = server->GiftCodeUrl();
    return std::stoi(origin.substr(origin.rfind(':') + 1));
  }

  WebRequestPtr Redeem(const std::string& body) {
    return Finish(WebRequest::Post(server->GiftCodeUrl() + "/api/v1.0/cdk/game/submit-simple", body,
                                   {.headers = {{"Content-Type", "application/json"}}}));
  }

  // The name holds +, / and =, which a form has to escape; an unescaped + would arrive as a space.
  // Tests take single fields by index, name first.
  const FormFields level{{"eventname", "5ZCN+/8="}, {"eventjson", "e30="}};
  // The order of these members matters: serverOptions takes its path from folder, and the server,
  // destroyed before both, has closed its store when the folder goes.
  test::TempDir folder;
  services::ServerOptions serverOptions{.dataDir = folder.Path() / "store"};
  std::optional<services::Server> server;
  json login;
};

TEST_F(ServerTest, KeepsLevelsAndLoginsAcrossARestartAndAddsTheExamplesOnce) {
  const FormFields ann = LogIn("ann'); DROP TABLE levels;--");
  EXPECT_EQ(login["cancreate"], "1");
  EXPECT_EQ(login["selfevents"], "");
  const std::string first = Add(ann), second = Add(ann);
  EXPECT_EQ(Ask(ann, "UpdateCustomEvent", {{"eventid", first}, {"eventname", ""}, {"eventjson", "W10="}})["code"], 0);

  Start();
  // Newest first, with the three examples added once and not again by the second start. The next
  // two pages count from 0 in this same list: two from position 1 are first and 3, and a start
  // beyond the end gives an empty list, not an error.
  EXPECT_THAT(Page(ann, 0, 10), ElementsAre(second, first, "3", "2", "1"));
  EXPECT_THAT(Page(ann, 1, 2), ElementsAre(first, "3"));
  EXPECT_THAT(Page(ann, 10, 10), ElementsAre());
  EXPECT_EQ(Ask(ann, "GetCustomEvent", {{"eventid", first}})["eventjson"], "W10=");
  EXPECT_EQ(Ask(ann, "GetCustomEvent", {{"eventid", second}})["eventname"], "5ZCN+/8=");
  LogIn(ann[0].second);
  EXPECT_EQ(login["selfevents"], first + "," + second);
}

TEST_F(ServerTest, EveryRequestNeedsTheTokenOfItsPlayersLatestLogin) {
  const FormFields stale = LogIn("ann"), ann = LogIn("ann"), bob = LogIn("bob");
  FormFields all = level;
  // Holds the fields for all the endpoints below, so a refusal can only come from the token.
  all.insert(all.end(), {{"eventid", Add(ann)}, {"start", "0"}, {"count", "10"}, {"add", "1"}, {"errorMsg", "oops"}});

  // Removal comes last, because the requests before it need the level.
  for (const char* endpoint : {"UnlockCustomEventPurview", "AddCustomEvent", "UpdateCustomEvent", "GetCustomEvent",
                               "GetCustomEventItemList", "LikeCustomEvent", "UploadError", "RemoveCustomEvent"}) {
    SCOPED_TRACE(endpoint);
    // A token from an earlier login, no token, and bob's token under ann's name.
    for (const FormFields& impostor : {stale, {ann[0], ann[1]}, {ann[0], ann[1], bob[2]}}) {
      const json answer = Ask(impostor, endpoint, all);
      EXPECT_NE(answer.at("code"), 0);
      EXPECT_TRUE(answer.contains("error"));
    }
    EXPECT_EQ(Ask(ann, endpoint, all)["code"], 0);
  }
  EXPECT_THAT(*ReadFile(serverOptions.dataDir / "services.sqlite"), testing::Not(testing::HasSubstr(ann[2].second)));
}

TEST_F(ServerTest, OnlyTheOwnerChangesOrRemovesALevelAndItsIdIsNeverUsedAgain) {
  const FormFields ann = LogIn("ann"), bob = LogIn("bob");
  const std::string id = Add(ann);
  for (const std::string& other : {id, std::string("1")}) {
    EXPECT_NE(Ask(bob, "UpdateCustomEvent", {{"eventid", other}, level[0], {"eventjson", "W10="}})["code"], 0);
    EXPECT_NE(Ask(bob, "RemoveCustomEvent", {{"eventid", other}})["code"], 0);
  }
  EXPECT_EQ(Ask(bob, "GetCustomEvent", {{"eventid", id}})["eventjson"], "e30=");

  EXPECT_EQ(Ask(ann, "RemoveCustomEvent", {{"eventid", id}})["code"], 0);
  // A reused id would make an old reference to the removed level open a different one.
  EXPECT_NE(Add(ann), id);
  EXPECT_EQ(Ask(bob, "GetCustomEvent", {{"eventid", id}})["code"], Gone);
}

TEST_F(ServerTest, CountsOneLikeForEachPlayerAndListsTheMostLikedFirst) {
  const FormFields ann = LogIn("ann"), bob = LogIn("bob");
  const auto like = [&](const FormFields& who, const char* add) {
    // A refusal carries no count and so gives -1. Below, ann's second like adds nothing, bob has
    // none to take back, and 1000 is refused; bob's like makes 2, and ann's withdrawal leaves 1.
    return Ask(who, "LikeCustomEvent", {{"eventid", "2"}, {"add", add}}).value("likecount", -1);
  };
  EXPECT_EQ(like(ann, "1"), 1);
  EXPECT_EQ(like(ann, "1"), 1);
  EXPECT_EQ(like(bob, "-1"), 1);
  EXPECT_EQ(like(bob, "1000"), -1);
  EXPECT_EQ(like(bob, "1"), 2);
  EXPECT_EQ(like(ann, "-1"), 1);
  EXPECT_THAT(Page(ann, 0, 10), ElementsAre("2", "3", "1"));
}

TEST_F(ServerTest, CanDemandTheUnlock) {
  serverOptions.requireUnlock = true;
  Start();
  const FormFields ann = LogIn("ann");
  EXPECT_EQ(login["cancreate"], "0");
  EXPECT_NE(Ask(ann, "AddCustomEvent", level)["code"], 0);
  // The right belongs to the player and outlasts the login: ann has it under her next token, while
  // bob still lacks it.
  Ask(ann, "UnlockCustomEventPurview");
  EXPECT_EQ(Ask(LogIn("ann"), "AddCustomEvent", level)["code"], 0);
  EXPECT_EQ(login["cancreate"], "1");
  LogIn("bob");
  EXPECT_EQ(login["cancreate"], "0");
}

TEST_F(ServerTest, TakesALargeLevelButNothingMalformedOrBoundless) {
  const FormFields ann = LogIn("ann");
  EXPECT_EQ(Ask(ann, "AddCustomEvent", {level[0], {"eventjson", std::string(300'000, 'A')}})["code"], 0);

  // Each row spoils one thing: a field left out, a name that is not valid text, a level twice the
  // size of the one accepted above, an id with more than digits, an id too large for 64 bits, and
  // a negative count, which SQLite would take as no limit.
  const std::pair<const char*, FormFields> refused[] = {
      {"AddCustomEvent", {level[0]}},
      {"AddCustomEvent", {{"eventname", "\xFF\xFE=="}, level[1]}},
      {"AddCustomEvent", {level[0], {"eventjson", std::string(600'000, 'A')}}},
      {"GetCustomEvent", {{"eventid", "1 OR 1"}}},
      {"GetCustomEvent", {{"eventid", "99999999999999999999"}}},
      {"GetCustomEventItemList", {{"start", "0"}, {"count", "-1"}}},
  };
  for (const auto& [endpoint, fields] : refused) EXPECT_NE(Ask(ann, endpoint, fields)["code"], 0) << endpoint;
  EXPECT_NE(Ask({}, "Login")["code"], 0);

  const std::string url = server->LevelServerUrl(), huge = "UserID=ann&x=" + std::string(2 << 20, 'x');
  EXPECT_EQ(Finish(WebRequest::Post(url + "Login", huge))->Status(), 413);
  // A chunked body does not announce its length, so it can't be refused by its header. The test
  // asks only for failure, as the connection may be cut before an answer arrives.
  EXPECT_FALSE(Finish(WebRequest::Post(url + "Login", huge, {{{"Transfer-Encoding", "chunked"}}}))->Succeeded());
  EXPECT_EQ(Finish(WebRequest::PostForm(url + "Nothing", ann))->Status(), 404);
  EXPECT_EQ(Page(ann, 0, 10).size(), 4U);
}

TEST_F(ServerTest, HangsUpOnAHeaderWithoutEnd) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const int caller = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Without MSG_NOSIGNAL, writing after the server has hung up would end the test program with
  // SIGPIPE.
  const auto say = [caller](const std::string& text) {
    return send(caller, text.data(), text.size(), MSG_NOSIGNAL) > 0;
  };

  bool heard = say("GET / HTTP/1.1\r\nName: ");
  // Stops at the first failed send. The bound of 64 MB makes a server that goes on reading fail
  // the test instead of keeping it here for ever.
  for (int megabytes = 0; heard && megabytes < 64; ++megabytes) heard = say(std::string(1 << 20, 'x'));
  close(caller);
  EXPECT_FALSE(heard);
  EXPECT_EQ(Page(LogIn("ann"), 0, 10).size(), 3U);
}

TEST_F(ServerTest, RedeemsASignedCodeOnceForEachPlayer) {
  const auto request = [](const char* code, const char* player, const char* nonce = "01000") {
    return json{{"client_id", "client"},   {"gift_code", code},
                {"character_id", player},  {"nonce_str", nonce},
                {"timestamp", 1700000000}, {"sign", "2a1c7ce6e4e49bfd18a4d720cfd2b88899f4f140"}}
        .dump();
  };
  const auto awards = json::parse(R"([{"name": "Diamond", "number": 30}])");
  EXPECT_EQ(json::parse(Redeem(request("GUONIANHAO", "ann"))->Text())["content_obj"], awards);

  Start();
  // In turn: a code ann has used, whatever its case and despite the restart; a nonce that the
  // signature does not fit; no player; an unknown code; JSON that is no object; an empty body.
  // Bob's refused attempts must not use up his turn, as the last line shows.
  for (const std::string& body : {request("guonianhao", "ann"),
                                  request("GUONIANHAO", "bob", "01001"),
                                  request("GUONIANHAO", ""),
                                  request("NOTHING", "bob"),
                                  std::string("[1]"),
                                  {}}) {
    const WebRequestPtr refusal = Redeem(body);
    EXPECT_EQ(refusal->Status(), 400) << body;
    EXPECT_EQ(json::parse(refusal->Text())["error"], true);
  }
  EXPECT_EQ(json::parse(Redeem(request(" guonianhao ", "bob"))->Text())["content_obj"], awards);
}

TEST_F(ServerTest, HandsOutAssetsWithTheirChecksumAndNothingBesideThem) {
  // The request path has three parts in front of the name that are absent from the folder on disk.
  const auto url = [&](const std::string& name) { return server->AssetServerUrl() + "taptap/x9/7/" + name; };
  // The second name begins with the first, so comparing the paths as plain text would take it for
  // something inside the assets folder.
  const std::filesystem::path assets = folder.Path() / "assets", secret = folder.Path() / "assets-secret";
  ASSERT_TRUE(ReplaceFile(assets / "Android/version.txt", "abc"));
  ASSERT_TRUE(ReplaceFile(secret, "secret"));
  std::filesystem::create_symlink(secret, assets / "link");
  EXPECT_EQ(Finish(WebRequest::Get(url(secret)))->Status(), 404);

  serverOptions.assetsDir = assets;
  Start();
  EXPECT_EQ(Finish(WebRequest::Get(url("Android/version.txt")))->Bytes(), "abc");
  EXPECT_EQ(Finish(WebRequest::Get(url("Android/version.txt"), {{{"Range", "bytes=0-0,0-,0-"}}}))->Bytes(), "abc");
  EXPECT_EQ(Finish(WebRequest::Head(url("Android/version.txt")))->ResponseHeader("Content-MD5"),
            "kAFQmDzST7DWlj99KOF/cg==");
  // A folder, a missing file, a step upwards with an encoded slash, a link that leads out, and an
  // absolute path, which std::filesystem would put in place of the folder when joining the two.
  for (const std::string name : {"Android", "missing", "..%2Fassets-secret", "link", secret.c_str()}) {
    EXPECT_EQ(Finish(WebRequest::Get(url(name)))->Status(), 404) << name;
  }
}

TEST_F(ServerTest, SaysWhenItCannotStart) {
  // The running server holds the port; the data folder is a different one, so only the port is in
  // dispute.
  EXPECT_THROW(services::Server({.dataDir = folder.Path(), .port = Port()}), std::runtime_error);
}

TEST_F(ServerTest, ADamagedStoreIsSetAsideAndAnEmptyOneTakesItsPlace) {
  const std::filesystem::path file = serverOptions.dataDir / "services.sqlite";
  EXPECT_EQ(server->SetAsideStore(), std::nullopt);
  Add(LogIn("ann"));
  server.reset();
  constexpr std::size_t PageBytes = 4096;
  std::string pageSpoilt = ReadFile(file).value();
  ASSERT_GT(pageSpoilt.size(), 2 * PageBytes);
  // Spoils the second page and leaves the first, with SQLite's header, intact: the file still
  // looks like a database from its start.
  pageSpoilt.replace(PageBytes, PageBytes, PageBytes, 'x');
  const test::TempDir outside;
  ASSERT_TRUE(ReplaceFile(outside.Path() / "theirs", "theirs"));

  // A file that is no database, a database with a spoilt page, and, for the empty string, a link
  // to a file outside.
  for (int number = 1; const std::string& damaged : {std::string(PageBytes, 'x'), pageSpoilt, std::string()}) {
    server.reset();
    if (damaged.empty()) {
      std::filesystem::remove(file);
      std::filesystem::create_symlink(outside.Path() / "theirs", file);
    } else {
      ASSERT_TRUE(ReplaceFile(file, damaged));
    }
    Start();
    const std::filesystem::path aside = file.string() + fmt::format(".unreadable-{}", number++);
    EXPECT_EQ(server->SetAsideStore(), aside);
    // The damaged bytes are kept as they were. In the last case the link itself was moved, so
    // reading it still leads to the outside file.
    EXPECT_EQ(ReadFile(aside), damaged.empty() ? "theirs" : damaged);
    EXPECT_THAT(Page(LogIn("bob"), 0, 10), ElementsAre("3", "2", "1"));
  }
  EXPECT_EQ(ReadFile(outside.Path() / "theirs"), "theirs");
  Start();
  EXPECT_EQ(server->SetAsideStore(), std::nullopt);
}

// A link on the way to the store is its owner's choice, as `~/.local/share` often is one; a link beside the store,
// where SQLite keeps its journal, would fail every write, and goes with the store as damage.
TEST_F(ServerTest, ALinkOnTheWayToTheStoreIsFollowedAndALinkedJournalIsDamage) {
  Add(LogIn("ann"));
  server.reset();
  const test::TempDir elsewhere;
  std::filesystem::create_symlink(serverOptions.dataDir, elsewhere.Path() / "via");
  const std::filesystem::path store = serverOptions.dataDir / "services.sqlite";
  serverOptions.dataDir = elsewhere.Path() / "via";
  Start();
  EXPECT_EQ(server->SetAsideStore(), std::nullopt);
  EXPECT_THAT(Page(LogIn("bob"), 0, 10), ElementsAre("4", "3", "2", "1")) << "ann's level is kept";

  for (const char* companion : {"-journal", "-wal"}) {
    server.reset();
    std::filesystem::remove(store.string() + companion);
    std::filesystem::create_symlink(elsewhere.Path() / "theirs", store.string() + companion);
    Start();
    ASSERT_TRUE(server->SetAsideStore()) << companion;
    EXPECT_TRUE(std::filesystem::is_symlink(server->SetAsideStore()->string() + companion));
    EXPECT_THAT(Page(LogIn("bob"), 0, 10), ElementsAre("3", "2", "1")) << "only the built-in levels";
    // Gives the new store a fourth level, so that the three in the next round prove it was
    // replaced.
    Add(LogIn("ann"));
  }
  // The links pointed at a file that did not exist, and nothing may have been written through
  // them.
  EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "theirs"));

  // SQLite would wait for ever on a pipe where it looks for its journal, and a pipe or a folder in the store's place
  // would keep the server from starting.
  const auto planted = std::to_array<std::pair<const char*, std::function<void(const std::string&)>>>({
      {"-journal", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
      {"", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
      {"", [](const std::string& file) { std::filesystem::create_directory(file); }},
  });
  for (const auto& [companion, plant] : planted) {
    server.reset();
    std::filesystem::remove(store.string() + companion);
    plant(store.string() + companion);
    // Looks at the entry itself without opening it, since reading from a pipe with no writer would
    // block. The same kind must turn up beside the store set aside.
    const std::filesystem::file_type kind = std::filesystem::symlink_status(store.string() + companion).type();
    Start();
    ASSERT_TRUE(server->SetAsideStore()) << companion;
    EXPECT_EQ(std::filesystem::symlink_status(server->SetAsideStore()->string() + companion).type(), kind);
    EXPECT_THAT(Page(LogIn("bob"), 0, 10), ElementsAre("3", "2", "1"));
  }
}

}  // namespace
