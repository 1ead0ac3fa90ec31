/*
 * Runs the HTTP client against a loopback socket that the test itself serves, so that replies can
 * be cut short, trickled or malformed at will. Client and server share one thread: a loop polls
 * the client, then accepts, reads and answers without blocking, until the callback has delivered a
 * response. The accepted connection stays in `peer` from one exchange to the next, which lets
 * tests see a kept connection reused. A test whose client has dropped that connection has to reset
 * `peer` itself before the next exchange.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/files.h"

namespace tulvex {
namespace {

constexpr const char* kOk = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

/// The client against a bare socket, served from the test's own thread.
class Wire : public testing::Test {
 protected:
  void SetUp() override {
    // The port is left at 0, so the system picks a free one and test processes can run side by
    // side. It is known after bind, which is why getsockname comes before `base` is put together.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~Wire() override {
    close(peer);
    close(listener);
  }

  /// Answers whatever arrives with those bytes.
  HttpResponse exchange(HttpRequest request, const std::string& reply, bool hangUp = false) {
    HttpResponse response;
    request.url = base + request.url;
    http->send(request, [&](const HttpResponse& arrived) { response = arrived; });
    // The callback writes to a local variable by reference, so this must not return while a
    // request is pending.
    while (http->pending() > 0) {
      http->poll(5);
      // Accepts just when no connection is held. A `peer` that the client has closed still counts
      // as held, and a new connection would then wait unanswered; hence the resets to -1 in the
      // tests.
      if (peer < 0) peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
      char bytes[2048];
      const ssize_t size = recv(peer, bytes, sizeof bytes, 0);
      // Nothing has arrived yet, or no connection is there at all: recv fails at once and the
      // client gets its next turn.
      if (size <= 0) continue;
      received.emplace_back(bytes, size);
      // Without MSG_NOSIGNAL, writing to a connection the client has closed would end the whole
      // test process with SIGPIPE.
      send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      if (hangUp) close(std::exchange(peer, -1));
    }
    return response;
  }

  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), peer = -1;
  std::string base;
  std::vector<std::string> received;
  std::unique_ptr<Http> http = makeHttpClient();
};

TEST_F(Wire, ARequestOnAKeptConnectionThatDiesIsNotSentAgain) {
  EXPECT_EQ(exchange({.url = "/a b%20c"}, kOk).body, "ok");
  // The space is escaped, while the %20 already there is not escaped again into %2520.
  EXPECT_THAT(received[0], testing::StartsWith("GET /a%20b%20c HTTP"));
  EXPECT_TRUE(exchange({.url = "/buy", .body = "x=1"}, "", true).isError);
  // One GET and one POST. The connection died after the second had been read, so sending it again
  // could buy twice; a repeat would be accepted and counted here as a third.
  EXPECT_EQ(received.size(), 2U);
}

TEST_F(Wire, OnlyAWholeSuccessfulDownloadReplacesTheFile) {
  const std::string folder = testing::TempDir() + "tulvex-http-" + std::to_string(getpid());
  const HttpRequest download{.url = "/f", .saveTo = folder + "/f"};
  EXPECT_TRUE(exchange(download, kOk).ok());
  EXPECT_EQ(exchange(download, "HTTP/1.1 404 No\r\nContent-Length: 4\r\n\r\ngone").status, 404);
  // Nine bytes are promised and three arrive before the connection closes.
  EXPECT_TRUE(exchange(download, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", true).isError);
  std::string content;
  std::ifstream(download.saveTo) >> content;
  EXPECT_EQ(content, "ok");
  // The folder and the one file in it: the two failed downloads left no partial file beside it.
  EXPECT_EQ(std::filesystem::remove_all(folder), 2U);
}

TEST_F(Wire, AFileCutOffOnItsWayIsAskedForFromWhereItStopped) {
  const std::string folder = testing::TempDir() + "tulvex-rest-" + std::to_string(getpid());
  const HttpRequest download{.url = "/f", .saveTo = folder + "/f"};
  struct Case {
    const char* name;
    std::string reply;
    std::optional<std::string> file;  ///< when it is kept
  };
  // The client already holds "abc", bytes 0 to 2 of 9, and asks for the rest from 3. Bytes 3-8 are
  // joined to it, and a plain 200 replaces it. A range that starts elsewhere, or a 200 that
  // carries a range, leaves no file, since joining it could give a wrong one.
  const Case cases[] = {
      {"the rest", "206 Partial Content\r\nContent-Range: bytes 3-8/9\r\nContent-Length: 6\r\n\r\ndefghi", "abcdefghi"},
      {"the whole file again", "200 OK\r\nContent-Length: 9\r\n\r\nABCDEFGHI", "ABCDEFGHI"},
      {"another part", "206 Partial Content\r\nContent-Range: bytes 0-8/9\r\nContent-Length: 9\r\n\r\nABCDEFGHI"},
      {"a part that says it is whole", "200 OK\r\nContent-Range: bytes 3-8/9\r\nContent-Length: 6\r\n\r\ndefghi"},
  };
  for (const Case& rest : cases) {
    SCOPED_TRACE(rest.name);
    // A file left by the case before would hide that this one wrote none.
    std::filesystem::remove_all(folder);
    const HttpResponse cut = exchange(download, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc", true);
    ASSERT_TRUE(cut.isError);
    EXPECT_EQ(cut.body, "abc");
    HttpRequest resumed = download;
    resumed.partial = cut.body;
    // Cut off again before anything came: what came before is handed back.
    EXPECT_EQ(exchange(resumed, "", true).body, "abc");
    const HttpResponse response = exchange(resumed, "HTTP/1.1 " + rest.reply);
    close(std::exchange(peer, -1));
    EXPECT_THAT(received.back(), testing::HasSubstr("\r\nRange: bytes=3-\r\n"));
    EXPECT_EQ(response.ok(), rest.file.has_value());
    EXPECT_EQ(readFile(download.saveTo), rest.file);
    EXPECT_TRUE(response.body.empty()) << "nothing to go on from";
  }
  std::filesystem::remove_all(folder);
}

TEST_F(Wire, RedirectsAreReportedOnRequestAndNeverLeadToAFile) {
  const std::string redirect = "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
  EXPECT_EQ(exchange({.url = "/", .followRedirects = false}, redirect).location, "file:///etc/passwd");
  // Followed by default, the redirect has to end as an error instead of reading a local file.
  EXPECT_TRUE(exchange({.url = "/"}, redirect).isError);
}

TEST_F(Wire, AReplyOverTheRequestsOwnCapIsCutOff) {
  const std::string body(3000, 'x');
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + body;
  const HttpResponse cut = exchange({.url = "/page", .maxBytes = 2000}, reply);
  EXPECT_TRUE(cut.tooLarge);
  EXPECT_FALSE(cut.ok());
  close(std::exchange(peer, -1));  // the client gave that connection up
  // The cap itself is still allowed: 3000 bytes pass at 3000.
  EXPECT_EQ(exchange({.url = "/page", .maxBytes = 3000}, reply).body, body);

  // Asked for packed, and counted as it unpacks: the same 3000 bytes in 38.
  static constexpr char kPacked[] =
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc1\x31\x01\x00\x00\x00\xc2\xa0\xda\x8b\x6f\x0d\x0f\xa0\x00\x00"
      "\x80\x77\x03\xe7\x17\xee\x98\xb8\x0b\x00\x00";
  // The length is given because the packed bytes include zeros, at the first of which a plain C
  // string would end. The 38 bytes sent are far below the cap of 2000, so a refusal shows that
  // unpacked bytes are counted.
  const std::string packed = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 38\r\n\r\n" +
                             std::string(kPacked, sizeof kPacked - 1);
  close(std::exchange(peer, -1));
  EXPECT_TRUE(exchange({.url = "/page", .maxBytes = 2000}, packed).tooLarge);
  EXPECT_THAT(received.back(), testing::HasSubstr("gzip"));
  close(std::exchange(peer, -1));
  EXPECT_EQ(exchange({.url = "/page", .maxBytes = 3000}, packed).body, body);
}

TEST_F(Wire, AReplyMustKeepAboveTheFloorAndAReplyInMemoryBeWholeWithinATotalSuitedToItsSize) {
  struct Case {
    const char* name;
    RateFloor floor;
    bool whole = false;
    std::string saveTo = "";
    bool sentAgain = false;  ///< a second before, as an attempt after one that failed
  };
  const std::string folder = testing::TempDir() + "tulvex-slow-" + std::to_string(getpid());
  // Four bytes a second miss a floor of 256 but pass one of 1. In the third case, 20 bytes at 2 a
  // second come to ten seconds, more than the five needed, so the reply is whole; the fourth is
  // the same but for a longest time of two seconds, which cuts it off.
  const Case cases[] = {
      {"below the floor", {.bytesPerSecond = 256, .seconds = 1}},
      {"above the floor, but slow for its size", {.bytesPerSecond = 1, .seconds = 20, .wholeReplySeconds = 1}},
      {"slow, but steady for its size",
       {.bytesPerSecond = 1, .seconds = 20, .wholeReplySeconds = 1, .wholeReplyBytesPerSecond = 2},
       true},
      {"steady, but longer than any reply may take",
       {.bytesPerSecond = 1,
        .seconds = 20,
        .wholeReplySeconds = 1,
        .wholeReplyBytesPerSecond = 2,
        .longestReplySeconds = 2}},
      {"a file, below the floor", {.bytesPerSecond = 256, .seconds = 1, .wholeReplySeconds = 60}, false, folder + "/f"},
      {"a file above the floor, sent again past its request's total",
       {.bytesPerSecond = 1, .seconds = 20, .longestRequestSeconds = 2},
       false,
       folder + "/g",
       true},
  };
  for (const Case& slow : cases) {
    SCOPED_TRACE(slow.name);
    http = makeHttpClient(slow.floor);
    close(std::exchange(peer, -1));
    std::optional<HttpResponse> response;
    HttpRequest request{.url = base + "/slow", .saveTo = slow.saveTo};
    // One of the two seconds allowed for the request is already spent, so this attempt has about
    // one left.
    if (slow.sentAgain) request.firstSent = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    http->send(request, [&](const HttpResponse& arrived) { response = arrived; });
    // Four bytes a second: whole after five seconds, unless it is cut off first.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n";
    size_t trickled = 0;
    auto next = std::chrono::steady_clock::now();
    while (!response) {
      http->poll(5);
      if (peer < 0 && (peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0) {
        send(peer, head.data(), head.size(), MSG_NOSIGNAL);
      }
      if (peer < 0 || std::chrono::steady_clock::now() < next || trickled == 20) continue;
      send(peer, "x", 1, MSG_NOSIGNAL);
      ++trickled;
      // Counted from the last due time and not from now, so that a slow poll does not lower the
      // average rate.
      next += std::chrono::milliseconds(250);
    }
    EXPECT_EQ(response->ok(), slow.whole);
    EXPECT_EQ(response->tooSlow, !slow.whole);
    EXPECT_EQ(trickled == 20, slow.whole);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tulvex
