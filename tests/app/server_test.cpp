/*
 * Checks what the client sends to the server, how often it repeats it and what it makes of the
 * replies. An interceptor in the sandbox server records the requests and drops or answers them, so
 * a test counts attempts and compares bodies, headers and ids. Commands, which are calls that
 * change something, get the closest look: they carry a request id, and after a lost round the
 * changed parts are fetched again before one more round is sent. Resends replaces that fetch with
 * a fake, so its success is under the test's control.
 */
#include <gmock/gmock.h>

#include <set>

#include "devserver/dev_server.h"
#include "tests/app/little_memory.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

// A base of its own, listed before the client, so that the list is built before the server that
// fills it and destroyed after it.
struct Seen {
  std::vector<dev::Exchange> seen;
};

struct Requests : Seen, BareClient {
  // Both values go into the requests, so fixing them makes the expected bodies constant.
  Requests() {
    app.player.UDID = "ABC-1";
    app.player.AID = 12;
  }

  /// Treats every request so, and gives how many arrive for what `send` starts.
  size_t attempts(Interception treatment, const Action& send) {
    seen.clear();
    sandbox.server().intercept([this, treatment](const dev::Exchange& exchange) {
      seen.push_back(exchange);
      return treatment;
    });
    send();
    // After this one step the count is final, even for a chain of 70 attempts.
    client.step();
    // Takes the interceptor off, also one that send put in its place, so later requests are
    // neither counted nor treated.
    sandbox.server().intercept({});
    return seen.size();
  }

  // A read, as it names no changes. It lists "long" as a word the reply may answer with, besides
  // the general "error".
  Call check() const { return {"home.php", app.server.query("t", "check"), {"long"}}; }
  static int readGem(const Json& reply) { return reply["gem"].toInt(); }
  static Interception answer(std::string body, int status = 200) { return {Interception::Answer, status, body}; }
};

// Decoded, the body is one field named t@check&mid@12 with the device's UDID as its value, 26
// bytes in encoded form. The table gateway writes its query in the same @ notation, and the SQL
// call uses ordinary form fields.
TEST_F(Requests, TheWholeQueryIsTheNameOfOneField) {
  attempts(answer("{}"), [&] { app.server.ask<int>(check(), readGem, {}); });
  EXPECT_EQ(seen.at(0).body, "t%40check%26mid%4012=ABC-1");
  EXPECT_EQ(seen[0].headers["Content-Length"], "26");
  EXPECT_EQ(seen[0].headers["Content-Type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[0].headers["Accept-Language"], "en-US");

  // The id is compared with = and the text column with LIKE. The quote and the backslash in the
  // value each get a backslash in front, so the value cannot end its own string.
  attempts(answer("{}"), [&] {
    app.server.loadDB("ids", "first", {.condition = {{"id", "5"}, {"oudid", "A'\\"}}}, {});
  });
  EXPECT_EQ(seen.at(0).query,
            R"(type@first&findCase@load&table@ids&key@`id`=5 AND `oudid` LIKE 'A\'\\'&limit@1&offset@0&order@id ASC)");
  attempts(answer("{}"), [&] { app.server.saveDB("ids", {{"id", ""}}, {{"oudid", "ABC-1"}}, {}, false); });
  EXPECT_EQ(seen.at(0).query, "findCase@save&table@ids&key@`id`=&values@oudid=ABC-1&autoTime@false");
  // This encoding is stricter than the one above: the space becomes a plus and the hyphen of the
  // UDID becomes %2D.
  attempts(answer("{}"), [&] { app.server.getDBsql("SELECT 1;"); });
  EXPECT_EQ(seen.at(0).body, "sql=SELECT+1%3B&val=ABC%2D1");
}

// How often a request goes out depends on the call and on who listens: ten times for getDBdata and
// five for getDBsql with a callback, once without. fetch makes six tries of up to ten attempts
// each.
TEST_F(Requests, OnlyTransportFailuresAndErrorsAreResent) {
  const Interception drop{Interception::DropBefore};
  int failures = 0;
  const auto count = [&](const Reply& reply) { failures += reply.isError; };
  const auto fetch = [&] {
    app.server.fetch<int>(
        check(), readGem, [](int) { FAIL(); }, [&] { ++failures; });
  };
  EXPECT_EQ(attempts(drop, [&] { app.server.getDBdata(app.settings.url_main, "getTime", count); }), 10u);
  EXPECT_EQ(attempts(drop, [&] { app.server.getDBsql("SELECT 1;", count); }), 5u);
  EXPECT_EQ(attempts(drop, [&] { app.server.getDBdata(app.settings.url_main, "getTime"); }), 1u);
  EXPECT_EQ(attempts(drop, fetch), 60u);
  // An error word is a reply that arrived, so a try ends after one attempt and only the six tries
  // remain. A bad status or NoData ends the whole request at once.
  EXPECT_EQ(attempts(answer("lv error"), fetch), 6u);
  EXPECT_EQ(attempts(answer("error", 500), fetch), 1u);
  EXPECT_EQ(attempts(answer("NoData"), fetch), 1u);
  // A reply larger than the client takes would come as large every time.
  const std::string huge((size_t{64} << 20) + 1, '{');
  EXPECT_EQ(attempts(answer(huge), fetch), 1u);
  // The two gateway calls with a callback and the five fetches report one failure each; the call
  // without a callback has nobody to tell.
  EXPECT_EQ(failures, 7);
  EXPECT_TRUE(shows(client, "ネットワークエラー"));
  EXPECT_FALSE(app.gm.loading.shown());
}

TEST_F(Requests, WordsCountEverywhereButInFreeText) {
  // Text inside a name, a message or a nested JSON string is the players' own and must not count
  // as a word. A bad status, an HTML page or an empty body is a failure whatever it contains. In
  // the last case the call's own word "long" comes before "error".
  const std::pair<Interception, const char*> cases[] = {
      {answer(R"({"gem":3,"name":"terror","list":[{"message":"so long"}]})"), "3"},
      {answer(R"({"gem":3,"party":"[{\"guildName\":\"error\"}]"})"), "3"},
      {answer(R"({"gem":3,"status":"error"})"), "error"},
      {answer(R"({"gem":3,"error":1})"), "error"},
      {answer("lv error"), "error"},
      {answer(R"({"gem":3})", 503), "failed"},
      {answer("<html>request too long</html>"), "failed"},
      {answer(""), "failed"},
      {answer("too long error"), "long"},
  };
  for (const auto& [treatment, wanted] : cases) {
    std::string got;
    attempts(treatment, [&] {
      app.server.ask<int>(check(), readGem, [&](const Answer<int>& gem) {
        // The three outcomes are a value, a failure to get any proper reply, and a word from the
        // server.
        got = gem ? std::to_string(*gem) : gem.failed() ? "failed" : gem.word;
      });
    });
    EXPECT_EQ(got, wanted) << treatment.body;
  }
}

// The id lets the server recognise a repeated command, so it must stay the same over attempts,
// tries and rounds, and travels in a header that leaves the body alone.
TEST_F(Requests, ACommandKeepsOneRequestIdThroughAllItsResends) {
  const Call spend{.endpoint = "home.php", .query = app.server.query("t", "check"), .changes = Change::Records};
  const auto idsSent = [&](Interception treatment, const Action& send) {
    attempts(treatment, send);
    std::set<std::string> ids;
    for (dev::Exchange& exchange : seen) {
      EXPECT_EQ(exchange.body, "t%40check%26mid%4012=ABC-1") << "the body is the same with an id";
      // A missing header is read as an empty string, which is why a read yields the set {""}
      // below.
      ids.insert(exchange.headers["Idempotency-Key"]);
    }
    return ids;
  };
  const auto ask = [&] { app.server.ask<int>(spend, readGem, {}); };
  const std::set<std::string> first = idsSent({Interception::DropBefore}, ask);
  // Ten attempts, then ten more after the changed part was fetched again.
  ASSERT_EQ(seen.size(), 20u);
  ASSERT_EQ(first.size(), 1u);
  // Thirty-six capital hex digits and hyphens, the length of a written UUID.
  EXPECT_THAT(*first.begin(), testing::MatchesRegex("[0-9A-F-]{36}"));
  // Another command left unsettled meanwhile keeps its own id and leaves this one's alone.
  const Call other{.endpoint = "home.php", .query = app.server.query("t", "other"), .changes = Change::Records};
  attempts({Interception::DropBefore}, [&] { app.server.ask<int>(other, readGem, {}); });
  EXPECT_EQ(idsSent({Interception::DropBefore}, ask), first);

  const std::set<std::string> tries =
      idsSent(answer("error"), [&] { app.server.fetch<int>(spend, readGem, [](int) {}); });
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(tries.size(), 1u);
  EXPECT_EQ(idsSent(answer("{}"), [&] { app.server.ask<int>(check(), readGem, {}); }), std::set<std::string>{""})
      << "a read goes without";
  attempts(answer("{}"), [&] { app.server.saveDB("ids", {{"id", ""}}, {{"oudid", "ABC-1"}}, {}, false); });
  EXPECT_FALSE(seen.at(0).headers["Idempotency-Key"].empty()) << "a write of the table gateway";
  attempts(answer("[]"), [&] { app.server.getDBsql("SELECT 1;"); });
  // Tested with contains, because the subscript would insert the header it looks for.
  EXPECT_FALSE(seen.at(0).headers.contains("Idempotency-Key"));
}

// An id belongs to the exact body and is kept until the server has answered, so a second tap after
// a loss repeats the old command instead of starting a new one.
TEST_F(Requests, ACommandWhoseFateIsUnknownIsSentAgainWithItsId) {
  const Call spend{.endpoint = "home.php", .query = app.server.query("t", "spend"), .changes = Change::Records};
  const auto idOf = [&](Interception treatment, const Call& call) {
    attempts(treatment, [&] { app.server.ask<int>(call, readGem, {}); });
    return seen.at(0).headers["Idempotency-Key"];
  };
  const Interception lost{Interception::DropBefore};
  const std::string first = idOf(lost, spend);
  EXPECT_EQ(seen.size(), 20u) << "a round of attempts, and one more after fetching again";
  EXPECT_EQ(idOf(lost, spend), first) << "the player taps again";
  Call other = spend;
  other.query.add("n", 2);
  EXPECT_NE(idOf(answer("{}"), other), first) << "another body is another command";

  // Whatever the server answers settles the command; what only a proxy can have said does not.
  const std::pair<Interception, bool> cases[] = {
      {lost, true},
      {answer("<html>bad gateway</html>"), true},
      {answer("{}", 502), true},
      {answer("{}"), false},
      {answer("lv error"), false},
  };
  // A round has three sends: a lost one leaves the command open, the treated one must reuse its
  // id, and another lost one shows whether that id survived. After "{}" the command is settled, so
  // the third send has a new id; after a gateway page it still has the old one.
  for (const auto& [treatment, kept] : cases) {
    const std::string before = idOf(lost, spend);
    EXPECT_EQ(idOf(treatment, spend), before) << treatment.body;
    EXPECT_EQ(idOf(lost, spend) == before, kept) << treatment.body;
  }
}

/// Loses the first `lost` attempts of every command, then answers them; the fetch-again is a fake that gets through
/// or not.
struct Resends : Requests {
  int refetches = 0;
  bool refetchGetsThrough = true;

  Resends() {
    app.server.refetch = [this](Changes changes, const std::function<void(Changes)>& then) {
      ++refetches;
      // The argument of then names what is still missing: nothing when the fetch got through, the
      // whole request when it did not.
      then(refetchGetsThrough ? Changes() : changes);
    };
  }

  size_t attemptsLosing(size_t lost, const Action& send) {
    // Shared, because the interceptor is stored beyond this lambda and its copies must go on with
    // the same count.
    auto count = std::make_shared<size_t>(0);
    // The treatment given here is never used, as the interceptor set inside replaces it before
    // anything is sent.
    return attempts({}, [&] {
      sandbox.server().intercept([this, lost, count](const dev::Exchange& exchange) {
        seen.push_back(exchange);
        // With lost = 10 the attempts 1 to 10 are dropped and the eleventh gets gem 7.
        return ++*count > lost ? answer(R"({"gem":7})") : Interception{Interception::DropBefore};
      });
      send();
    });
  }
};

// A round is ten attempts. Losing 9 stays within it and needs no fetch. Losing 10 costs one fetch
// before the resend and one after it. If the fetch fails the command is not sent again, and losing
// 20 uses up both rounds.
TEST_F(Resends, AfterFetchingAgainTheReplyToTheResendIsTheOutcome) {
  const Call roll{.endpoint = "gacha.php", .query = app.server.query("t", "roll"), .changes = Change::Header};
  struct Case {
    size_t lost;
    bool refetchGetsThrough;
    size_t attempts;
    int refetches;
    const char* outcome;
  };
  // Each time what the command changes is fetched again before the resend; after a resend that got through, once
  // more, since the device may now hold what the reply adds twice.
  const Case cases[] = {
      {.lost = 9, .refetchGetsThrough = true, .attempts = 10, .refetches = 0, .outcome = "7"},
      {.lost = 10, .refetchGetsThrough = true, .attempts = 11, .refetches = 2, .outcome = "7"},
      {.lost = 10, .refetchGetsThrough = false, .attempts = 10, .refetches = 1, .outcome = "failed"},
      {.lost = 20, .refetchGetsThrough = true, .attempts = 20, .refetches = 1, .outcome = "failed"},
      // Tapped again, the same command may bring the first reply: what it adds is fetched again after it is stored.
      {.lost = 0, .refetchGetsThrough = true, .attempts = 1, .refetches = 1, .outcome = "7"},
      {.lost = 0, .refetchGetsThrough = true, .attempts = 1, .refetches = 0, .outcome = "7"},
  };
  // The order of the cases matters, since they share one client and send the same command. The
  // case that loses 20 leaves it unsettled, so the next reply is followed by a fetch; that reply
  // settles it, and the last case needs none.
  for (const Case& c : cases) {
    refetches = 0;
    refetchGetsThrough = c.refetchGetsThrough;
    std::string told;
    const size_t sent = attemptsLosing(c.lost, [&] {
      app.server.ask<int>(roll, readGem, [&](const Answer<int>& gem) { told = gem ? std::to_string(*gem) : "failed"; });
    });
    EXPECT_EQ(sent, c.attempts) << c.lost;
    EXPECT_EQ(refetches, c.refetches) << c.lost;
    EXPECT_EQ(told, c.outcome) << c.lost;
    std::set<std::string> ids;
    for (dev::Exchange& exchange : seen) ids.insert(exchange.headers["Idempotency-Key"]);
    // The id stays the same across the fetch between the two rounds.
    EXPECT_EQ(ids.size(), 1u) << c.lost;
  }
}

// fetch goes through its six tries before the changed items are read again, and only then comes
// the resend. The error alert and the failure callback wait until that resend is lost too.
TEST_F(Resends, TheRetriedRequestAndTheTableGatewayResendToo) {
  const Call buy{.endpoint = "shop.php", .query = app.server.query("t", "buy"), .changes = Change::Items};
  int got = 0;
  int failures = 0;
  const auto fetch = [&] {
    app.server.fetch<int>(
        buy, readGem, [&](int gem) { got = gem; }, [&] { ++failures; });
  };
  EXPECT_EQ(attemptsLosing(60, fetch), 61u) << "six tries of ten attempts, then the resend";
  EXPECT_EQ(got, 7);
  EXPECT_EQ(refetches, 2);
  EXPECT_FALSE(shows(client, "ネットワークエラー"));
  EXPECT_FALSE(app.gm.loading.shown());

  // Sixty attempts in the tries and ten in the resend, all lost.
  EXPECT_EQ(attemptsLosing(70, fetch), 70u);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(shows(client, "ネットワークエラー"));
  EXPECT_FALSE(app.gm.loading.shown());

  std::string saved;
  // The gateway takes its part to fetch again as the last argument and hands over the raw reply,
  // which is empty when nothing got through.
  const auto save = [&] {
    app.server.saveDB(
        "products", {{"id", ""}}, {{"pid", "1"}}, [&](const Reply& reply) { saved = reply.response; }, false,
        Change::Header);
  };
  EXPECT_EQ(attemptsLosing(10, save), 11u);
  EXPECT_EQ(saved, R"({"gem":7})");
  refetchGetsThrough = false;
  EXPECT_EQ(attemptsLosing(10, save), 10u);
  EXPECT_EQ(saved, "");
}

// A refusal is an answer: the server has decided, so the command is over and the device has
// nothing to catch up on. ask takes it after one attempt, while fetch still repeats it six times.
TEST_F(Resends, ARefusalIsTheOutcomeAndNothingIsFetchedAgainForIt) {
  const Call buy{.endpoint = "shop.php", .query = app.server.query("t", "buy"), .changes = Change::Items};
  std::string told;
  int failures = 0;
  EXPECT_EQ(attempts(answer("stock error"),
                     [&] {
                       app.server.ask<int>(buy, readGem,
                                           [&](const Answer<int>& gem) { told = gem.failed() ? "failed" : gem.word; });
                     }),
            1u);
  EXPECT_EQ(told, "error");
  attempts(answer("error"), [&] {
    app.server.saveDB(
        "products", {{"id", ""}}, {{"pid", "1"}}, [&](const Reply& reply) { told = reply.response; }, false,
        Change::Header);
  });
  EXPECT_EQ(told, "error");
  EXPECT_EQ(refetches, 0);

  // The retried request tells a refusal on its last try as it tells a failure, but a command's tidying up, which
  // redraws what it may have changed, is left out.
  for (const Changes changes : {Changes(), Changes(Change::Items)}) {
    Call call = buy;
    call.changes = changes;
    failures = 0;
    EXPECT_EQ(attempts(answer("stock error"),
                       [&] {
                         app.server.fetch<int>(
                             call, readGem, [](int) { FAIL(); }, [&] { ++failures; });
                       }),
              6u);
    EXPECT_EQ(failures, changes.any() ? 0 : 1);
    EXPECT_TRUE(shows(client, "ネットワークエラー"));
    EXPECT_FALSE(app.gm.loading.shown());
  }
  EXPECT_EQ(refetches, 0);
}

// A resend would bring a reply just as large, so there is none, although the fake fetch reports
// success. The fetch itself is still needed, because the command may have taken effect.
TEST_F(Resends, ACommandWhoseReplyWasTooLargeIsNotSentAgain) {
  const Call roll{.endpoint = "gacha.php", .query = app.server.query("t", "roll"), .changes = Change::Header};
  // One byte more than 64 MiB.
  const std::string huge((size_t{64} << 20) + 1, '{');
  int rolls = 0;
  bool told = false;
  sandbox.server().intercept([&](const dev::Exchange&) {
    ++rolls;
    return answer(huge);
  });
  app.server.ask<int>(roll, readGem, [&](const Answer<int>& gem) { told = gem.failed(); });
  // Steps until the callback has run, so the counts below are read after the outcome is known.
  client.stepUntil([&] { return told; });
  sandbox.server().intercept({});
  EXPECT_EQ(rolls, 1);
  EXPECT_EQ(refetches, 1) << "the server may have acted";
}

// Follows one lost part from the loss to the repair. The command changes items and heroes, but the
// fake leaves the heroes missing, so they stay marked as unread until some later reply shows that
// the server can be reached again.
TEST_F(Resends, APartWhoseReadIsLostIsReadAfterTheNextReplyThatGetsThroughAndTheViewsDrawAgain) {
  Changes missing = Change::Heroes;
  app.server.refetch = [&](Changes changes, const std::function<void(Changes)>& then) {
    ++refetches;
    // Only the parts in missing are reported back as not read, so a request for items and heroes
    // returns the heroes alone.
    then(changes & missing);
  };
  std::vector<Changes> told;
  const Ref<Group> view = app.stage.content->addGroup();
  // The callback is tied to the view and to the heroes, so it stays silent while they are unread
  // and ends with the view.
  app.server.onReread(view, Change::Heroes, [&](Changes read) { told.push_back(read); });
  const Call equip{.endpoint = "heropage.php",
                   .query = app.server.query("proc", "equip"),
                   .changes = Change::Items | Change::Heroes};
  std::optional<int> outcome;
  // The items' read gets through, so the command is sent once more; the heroes stay unread.
  EXPECT_EQ(attemptsLosing(10, [&] { app.server.ask<int>(equip, readGem, [&](auto& gem) { outcome = gem.value; }); }),
            11u);
  EXPECT_EQ(outcome, 7);
  EXPECT_TRUE(app.server.unread().has(Change::Heroes));
  EXPECT_FALSE(app.server.unread().has(Change::Items));
  EXPECT_THAT(told, testing::IsEmpty());

  missing = Changes();
  const int before = refetches;
  // A plain read is enough to set off the repair. It asks once, and the view is then told exactly
  // which part was read.
  attempts(answer("{}"), [&] { app.server.ask<int>(check(), readGem, {}); });
  EXPECT_EQ(refetches, before + 1);
  EXPECT_FALSE(app.server.unread().any());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], Changes(Change::Heroes));

  // Nothing is read again once nothing is unread, and a removed view is told nothing.
  attempts(answer("{}"), [&] { app.server.ask<int>(check(), readGem, {}); });
  EXPECT_EQ(refetches, before + 1);
  view->remove();
  missing = Change::Heroes;
  // The heroes are lost and read again a second time, but the view is gone, so the count of calls
  // stays at one.
  attemptsLosing(10, [&] { app.server.ask<int>(equip, readGem, {}); });
  missing = Changes();
  attempts(answer("{}"), [&] { app.server.ask<int>(check(), readGem, {}); });
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(app.server.unread().any()) << "a part lost a second time is read again too";
}

// The large body exists before the child is started, which may then take only 40 MiB more, so a
// second copy of the 60 MiB cannot fit. The child must return 0; a 2 would mean that the exception
// got out of Reply.
TEST(Reply, OneThatThereIsNoMemoryForIsAFailureNotTriedAgain) {
  if (!kAddressSpaceIsOurs) GTEST_SKIP() << "the sanitizers hold the address space";
  // Spaces between brackets make a valid empty array, so the parser has nothing to object to. At
  // 60 MiB the body also stays below the 64 MiB limit, which leaves memory as the only reason to
  // fail.
  HttpResponse large{.status = 200, .body = std::string(60 << 20, ' ')};
  large.body.front() = '[';
  large.body.back() = ']';
  EXPECT_EQ(inLittleMemory(40,
                           [&] {
                             const Reply reply(large);
                             return reply.failed() && reply.tooLarge;
                           }),
            0);
}

TEST_F(Requests, ATableWithAServerOfItsOwnIsAskedThereAndAnyOtherAtTheMainAddress) {
  // A server's name leads to the settings' address of that name.
  app.login.APPMASTERS.server = {{"ids", "main_sql"}, {"products", "unknown"}};
  // The name main_sql is looked up with url_ in front of it. A name the settings do not know and a
  // table without an entry both end at the main address.
  EXPECT_EQ(app.server.getServerURL("ids"), app.settings.urls.at("url_main_sql"));
  EXPECT_EQ(app.server.getServerURL("products"), app.settings.url_main);
  EXPECT_EQ(app.server.getServerURL("missions"), app.settings.url_main);
}

TEST_F(Requests, TheChosenServerAndThenALoadHostReplaceTheDefault) {
  const std::string port = std::to_string(sandbox.server().port());
  // Both names lead to the same sandbox server, so the Host header is what tells which one was
  // used.
  const auto hostUsed = [&] {
    attempts(answer("{}"), [&] { app.server.ask<int>(check(), readGem, {}); });
    return seen.at(0).headers["Host"];
  };
  app.login.SERVER_MAIN_NAME = "localhost:" + port;
  EXPECT_EQ(hostUsed(), "localhost:" + port);
  // A load host wins over the chosen server, which is still set.
  app.login.APPMASTERS.loadserver = {"127.0.0.1:" + port};
  EXPECT_EQ(hostUsed(), "127.0.0.1:" + port);

  // The load is spread over every host of the list.
  app.login.APPMASTERS.loadserver.push_back("localhost:" + port);
  std::set<std::string> hosts;
  // Twenty requests give both hosts ample chance to appear; with an even random pick one would be
  // missed about twice in a million runs.
  for (int request = 0; request < 20; ++request) hosts.insert(hostUsed());
  EXPECT_EQ(hosts, (std::set<std::string>{"127.0.0.1:" + port, "localhost:" + port}));
}

}  // namespace
}  // namespace tulvex::tests
