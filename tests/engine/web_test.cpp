/*
 * Drives web requests through the running engine against a small HTTP server inside the test,
 * files on disk and addresses that do not answer. A request makes its progress while the engine
 * steps, so a test starts one, steps until it is done, mostly through the fixture's Done, and then
 * reads its result, body or error. Time and size limits belong to the one shared WebClient, not to
 * a request; tests lower them before they start the requests which those limits must end, so that
 * a failure takes seconds.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/bundle.h"
#include "engine/disk/files.h"
#include "engine/graphics/texture.h"
#include "engine/web/web_client.h"
#include "engine/web/web_request.h"
#include "support/http_server.h"
#include "support/shell.h"

namespace engine {
namespace {

class WebTest : public test::EngineTest {
 protected:
  // A request must not be finished as it is returned, not even one that fails for its address
  // alone: callers get the chance to attach to it first. Both checks are EXPECTs, so a request
  // that never ends is still returned and the test goes on to report its state.
  WebRequestPtr Done(WebRequestPtr request) {
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }, 0.1F));
    return request;
  }

  // As a member of the derived class it is made after the EngineTest base and destroyed before it;
  // gtest builds a new fixture, and so a new server, for each test.
  test::HttpServer server;
};

TEST_F(WebTest, GetAndHeadFollowRedirectsAndDecodeTheNamedCharacterSet) {
  server.Reply("/old", {.status = 302, .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
  // In GBK the bytes B2 E8 are 茶, and FF begins no character, so it must turn into U+FFFD instead
  // of failing the whole text. The charset's odd case and its quotes are part of the test.
  server.Reply("/new", {.body = "\xB2\xE8\xFF", .headers = {{"Content-Type", "text/plain; Charset=\"GBK\""}}});
  const auto get = Done(WebRequest::Get(server.Url("/old?q=茶 几")));
  EXPECT_EQ(get->Text(), "茶\uFFFD");
  // The length counts the three bytes sent, not the decoded text, and the name is found whatever
  // its case. X-Old came with the redirect, whose headers must not mix with those of the final
  // reply.
  EXPECT_EQ(get->ResponseHeader("content-length"), "3");
  EXPECT_FALSE(get->ResponseHeader("X-Old"));
  EXPECT_EQ(server.Requests()[0].fields["q"], "茶 几");

  const auto head = Done(WebRequest::Head(server.Url("/new")));
  EXPECT_TRUE(head->Succeeded());
  EXPECT_EQ(head->Bytes(), "");
  EXPECT_EQ(server.Requests().back().method, "HEAD");
}

TEST_F(WebTest, PostsCarryTheirBodiesExactly) {
  server.On("/*", [](const test::HttpRequest& request) { return test::HttpReply{request.body}; });
  // Fields keep the order given, z before a, and an empty value keeps its equals sign. Unescaped,
  // the + would be read as a space and the & would start another field.
  EXPECT_EQ(Done(WebRequest::PostForm(server.Url(), {{"z", "a+b&c=茶"}, {"a", ""}}))->Text(),
            "z=a%2Bb%26c%3D%E8%8C%B6&a=");
  const std::string raw(3'000'000, '\0');
  // Zero bytes show that the body is not cut off as a C string would be. Comparing inside
  // EXPECT_TRUE keeps a failure from printing megabytes.
  EXPECT_TRUE(Done(WebRequest::Post(server.Url(), raw, {.headers = {{"Content-Type", "a/b"}}}))->Bytes() == raw);
  EXPECT_EQ(server.Requests().back().headers["content-type"], "a/b");
}

TEST_F(WebTest, EachFailureHasItsKind) {
  const std::string secret = dataDir.Path() / "secret";
  ASSERT_TRUE(ReplaceFile(secret, "secret"));
  const std::string hugeFile = dataDir.Path() / "huge";
  ASSERT_TRUE(ReplaceFile(hugeFile, std::string(2000, 'x')));
  server.Reply("/local", {.status = 302, .headers = {{"Location", "file://" + secret}}});
  server.Reply("/text", {"words"});
  server.Reply("/huge", {std::string(2000, 'x')});
  // Both 2000-byte bodies exceed this, while "secret" and "words" stay below it, so the other
  // cases fail for their own reasons and not for their size.
  WebClient::Instance().limits.maxBodyBytes = 1000;
  const std::tuple<std::string, WebBody, WebResult> cases[] = {
      {server.Url("/missing"), WebBody::Bytes, WebResult::ProtocolError},
      {server.Url("/local"), WebBody::Bytes, WebResult::ConnectionError},
      {test::HttpServer::DeadUrl(), WebBody::Bytes, WebResult::ConnectionError},
      {"no/scheme", WebBody::Bytes, WebResult::ConnectionError},
      {"file://" + secret + "-not", WebBody::Bytes, WebResult::ConnectionError},
      {"file:///dev/zero", WebBody::Bytes, WebResult::ConnectionError},
      {hugeFile, WebBody::Bytes, WebResult::DataProcessingError},
      {server.Url("/huge"), WebBody::Bytes, WebResult::DataProcessingError},
      {server.Url("/text"), WebBody::Bundle, WebResult::DataProcessingError},
      {server.Url("/text"), WebBody::Texture, WebResult::DataProcessingError},
  };
  // A server may not redirect to a local file, though a caller may name one directly; the last
  // check makes sure that the file's content does not come through with the error. The endless
  // /dev/zero must end as a ConnectionError, unlike the plain file that is merely too long.
  for (const auto& [url, expect, result] : cases) {
    const auto request = Done(WebRequest::Get(url, {.expect = expect}));
    EXPECT_EQ(request->Result(), result) << url;
    EXPECT_NE(request->Error(), "") << url;
    EXPECT_NE(request->Bytes(), "secret");
  }
}

TEST_F(WebTest, ASilentServerEndsTheRequestWithOrWithoutATimeOut) {
  server.Hold();
  const auto own = WebRequest::Get(server.Url(), {.timeoutSeconds = 1});
  WebClient::Instance().limits.silenceSeconds = 1;
  const auto silent = Done(WebRequest::Get(server.Url()));
  EXPECT_EQ(silent->Result(), WebResult::ConnectionError);
  EXPECT_TRUE(silent->TimedOut());
  ASSERT_TRUE(StepUntil([&] { return own->IsDone(); }));
  EXPECT_EQ(own->Result(), WebResult::ConnectionError);
  EXPECT_TRUE(own->TimedOut());
  WebRequest::Get(server.Url());  // The engine ends with this one in flight.
}

TEST_F(WebTest, AServerThatSendsTooSlowlyOrForTooLongTimesOut) {
  // At 4 bytes a second /drip falls below the lowest speed of 100. /steady, at 2000, is fast
  // enough but would need 500 seconds, so the longest duration of 2 must end it, even against its
  // own time-out of 1000.
  const std::string endless(1'000'000, 'x');
  server.Reply("/drip", {.body = endless, .bytesPerSecond = 4});
  server.Reply("/steady", {.body = endless, .bytesPerSecond = 2000});
  server.Reply("/quick", {"quick"});
  WebLimits& limits = WebClient::Instance().limits;
  limits.lowestBytesPerSecond = 100;
  limits.silenceSeconds = 1;
  limits.longestSeconds = 2;
  const std::tuple<WebRequestPtr, WebResult, bool> cases[] = {
      {WebRequest::Post(server.Url("/drip"), "{}"), WebResult::ConnectionError, true},
      {WebRequest::Get(server.Url("/steady"), {.timeoutSeconds = 1000}), WebResult::ConnectionError, true},
      {WebRequest::Get(server.Url("/quick")), WebResult::Success, false},
      {WebRequest::Get(test::HttpServer::DeadUrl()), WebResult::ConnectionError, false},
  };
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(cases, [](auto& c) { return std::get<0>(c)->IsDone(); }); }));
  for (const auto& [request, result, timedOut] : cases) {
    EXPECT_EQ(request->Result(), result) << request->Url();
    EXPECT_EQ(request->TimedOut(), timedOut) << request->Url();
    // Without keepPartialBody a request that failed gives no bytes, although both slow ones had
    // begun to receive some.
    EXPECT_EQ(request->Bytes(), result == WebResult::Success ? "quick" : "") << request->Url();
  }
}

// A body that stops half-way is silence as well: a server that pauses longer than the limit is not waited out.
TEST_F(WebTest, APauseInTheMiddleOfABodyEndsItAtTheSilenceLimit) {
  const std::string body(200'000, 'x');
  WebLimits& limits = WebClient::Instance().limits;
  limits.silenceSeconds = 2;
  limits.longestSeconds = 30;
  // With a limit of 2 seconds, a pause of 1 is waited out and the body completes; a pause of 4
  // ends the request with the 50,000 bytes that came before it. Taking less than 3 seconds proves
  // that the pause was cut short.
  for (const double pause : {1.0, 4.0}) {
    SCOPED_TRACE(pause);
    server.Reply("/pausing", {.body = body, .pauseAfterBytes = 50'000, .pauseSeconds = pause});
    const auto begun = std::chrono::steady_clock::now();
    const auto request = WebRequest::Get(server.Url("/pausing"), {.keepPartialBody = true});
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }, 10));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    if (pause < limits.silenceSeconds) {
      EXPECT_TRUE(request->Succeeded());
    } else {
      EXPECT_TRUE(request->TimedOut());
      EXPECT_EQ(request->Bytes().size(), 50'000);
      EXPECT_LT(took.count(), limits.silenceSeconds + 1.0);
    }
  }
}

TEST_F(WebTest, AConnectionThatIsNeverCompletedEndsAtTheConnectLimit) {
  // It listens but never takes the call, so the secure handshake gets no answer.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  ASSERT_TRUE(bind(listener, generic, length) == 0 && listen(listener, 1) == 0);
  // The port was left at zero for the system to choose, so it has to be read back before the
  // address can be built. The system itself accepts the TCP connection into the backlog, which is
  // why only https leaves the connecting unfinished.
  ASSERT_EQ(getsockname(listener, generic, &length), 0);
  WebClient::Instance().limits.connectSeconds = 1;
  const auto request = Done(WebRequest::Get("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port))));
  EXPECT_EQ(request->Result(), WebResult::ConnectionError);
  EXPECT_THAT(request->Error(), testing::ContainsRegex("time(d )?out"));
  close(listener);
}

TEST_F(WebTest, FilesBecomeTexturesAndBundles) {
  const std::string path = dataDir.Path() / "100% 茶";
  ASSERT_TRUE(ReplaceFile(path, Picture(3, 2).EncodePng()));
  EXPECT_EQ(Done(WebRequest::Get("file://" + path, {.expect = WebBody::Texture}))->GetTexture()->Width(), 3);
  ASSERT_TRUE(ReplaceFile(path, Archive::Pack({{"a", AssetKind::Text, {"b"}}})));
  EXPECT_EQ(Done(WebRequest::Get(path, {.expect = WebBody::Bundle}))->GetBundle()->Load<TextAsset>("a")->text, "b");
}

// The address is taken by value because the coroutine outlives the call: the caller's temporary
// string is gone by the time the second request needs it.
Task<std::string> FetchTwice(std::string url) {
  const WebRequestPtr first = WebRequest::Get(url);
  co_await first;
  const WebRequestPtr second = WebRequest::Get(url);
  co_await second;
  co_return first->Text() + second->Text();
}

TEST_F(WebTest, RequestsAreAwaitedOrCompleteUnattended) {
  server.Reply("/", {"a"});
  int completions = 0;
  // Nobody holds this request, yet it must run to its end and call back.
  WebRequest::Get(server.Url())->WhenDone([&] { ++completions; });
  const auto both = FetchTwice(server.Url());
  ASSERT_TRUE(StepUntil([&] { return both.IsDone() && completions == 1; }));
  EXPECT_EQ(both.Result(), "aa");
  // On a request that is already done the callback runs at once, so the count is 2 with no further
  // step.
  Done(WebRequest::Get(server.Url()))->WhenDone([&] { ++completions; });
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace engine
