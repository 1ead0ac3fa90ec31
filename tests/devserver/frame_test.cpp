/*
 * Tests the development server from the outside, by commands and HTTP requests, and from the
 * inside, by editing accounts and the world directly. Most tests share a fixture with two players,
 * whose devices are "ANN" and "BOB"; a command names the account it is about, and the device given
 * beside it decides whether it may. The order of calls within a test matters, since passwords,
 * request ids, wrong guesses and the clock leave their mark on the server. The test of restarts
 * builds its own servers over one folder, and the masking of trace lines needs no server.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "core/text.h"
#include "devserver/dev_server.h"
#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/trace.h"
#include "devserver/world.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using testing::HasSubstr;

// Members are initialised from top to bottom: the sandbox first, then the server and its address,
// and last the players added to that server.
struct DevServerTest : testing::Test {
  Sandbox sandbox;
  dev::DevServer& server = sandbox.server();
  httplib::Client http{"http://" + sandbox.host()};
  const std::string ann = std::to_string(server.addPlayer("ANN")), bob = std::to_string(server.addPlayer("BOB"));

  // A command is a row of name@value pairs joined by "&"; here the key is a condition written like
  // SQL, and the device is the one asking.
  std::string loadIds(const std::string& key, const std::string& device) {
    return server.ask("dbio.php", "type@first&findCase@load&table@ids&key@" + key, device);
  }
  // Several fields to save are parted by ";", as in "oudid=NEW;pass=".
  std::string saveIds(const std::string& id, const std::string& values, const std::string& device) {
    return server.ask("dbio.php", "findCase@save&table@ids&key@`id`=" + id + "&values@" + values, device);
  }
  // Sends the body as it stands, so that a test can also send one that is badly escaped; ask() is
  // the way for well-formed commands.
  std::string post(const std::string& endpoint, const std::string& body) {
    return http.Post("/qxvphp/" + endpoint, body, "application/x-www-form-urlencoded")->body;
  }
};

TEST_F(DevServerTest, OnlyWellFormedRequestsOfTheOwnerAreAnswered) {
  const std::string help = escape("t@gold&mid@" + ann);
  EXPECT_THAT(post("rulehelp.php", help + escape("&pad@" + std::string(100'000, 'x')) + "=ANN"), HasSubstr("title"));
  // In turn: another's device, an unknown one, none, a cut-off escape, a letter stuck to the
  // account id, a second account id, no account id, and an empty body.
  for (const std::string& body : {help + "=BOB", help + "=NOBODY", help, help + "%4=ANN", help + "x=ANN",
                                  help + escape("&mid@" + bob) + "=ANN", escape("t@gold") + "=ANN", std::string()}) {
    EXPECT_EQ(post("rulehelp.php", body), "error") << body;
  }
  for (const char* sql :
       {"DROP TABLE accounts;", "SELECT * FROM `loadfiles` WHERE 1 UNION SELECT 1 LIMIT 0 , 99999;"}) {
    EXPECT_EQ(post("dbiosql.php", "sql=" + escape(sql) + "&val=ANN"), "error") << sql;
  }
  EXPECT_EQ(loadIds("`oudid` LIKE 'ANN'", "BOB"), "error");
  // The wildcard finds nobody, not even BOB's own account, so it cannot be used to list accounts.
  EXPECT_EQ(loadIds("`oudid` LIKE '%'", "BOB"), "NoData");
  EXPECT_EQ(saveIds(ann, "pass=11111", "BOB"), "error");
}

TEST_F(DevServerTest, AnAccountMovesOnlyAfterItsPasswordWasGiven) {
  // ANN has set no password yet, and an empty one does not match that.
  EXPECT_EQ(loadIds("`id`=" + ann + " AND `pass` LIKE ''", "BOB"), "NoData");
  EXPECT_EQ(saveIds(ann, "pass=01234", "ANN"), "UPDATE");
  // Passwords are compared as text: 1234 is not 01234.
  EXPECT_EQ(loadIds("`id`=" + ann + " AND `pass`=1234", "BOB"), "NoData");
  // BOB has not yet given the right password, so the same save that succeeds further down is
  // refused here.
  EXPECT_EQ(saveIds(ann, "oudid=NEW;pass=", "BOB"), "error");

  // The row goes out with the password that was asked with, but without the name of the device
  // that still holds the account.
  EXPECT_THAT(loadIds("`id`=" + ann + " AND `pass`=01234", "BOB"), AllOf(HasSubstr("01234"), Not(HasSubstr("ANN"))));
  EXPECT_EQ(saveIds(ann, "oudid=NEW;pass=", "BOB"), "UPDATE");
  EXPECT_EQ(saveIds(ann, "oudid=NEW;pass=", "BOB"), "UPDATE") << "a resend";
  // The move used up the password, so BOB may repeat the same save but not make a different one.
  EXPECT_EQ(saveIds(ann, "oudid=AGAIN;pass=", "BOB"), "error");
  EXPECT_THAT(loadIds("`oudid` LIKE 'NEW'", "BOB"), HasSubstr(ann));
  EXPECT_EQ(loadIds("`oudid` LIKE 'ANN'", "ANN"), "NoData");
}

TEST_F(DevServerTest, ACommandIsActedOnOnceForEachRequestId) {
  const dev::AccountId id = std::stoll(ann);
  const auto setGems = [&](int64_t gems) {
    server.editAccount(id, [=](dev::Account& account) { account.gems = gems; });
  };
  const auto gems = [&] { return server.account(id)->gems; };
  // Ten draws paid in gems. The price is not written down; the checks below derive it from the
  // first roll.
  const std::string roll = "t@roll&g@gold&c@10&mid@" + ann;
  setGems(100'000);

  const std::string first = server.ask("gacha.php", roll, "ANN", "ONE");
  const int64_t afterOne = gems();
  ASSERT_LT(afterOne, 100'000);
  EXPECT_EQ(server.ask("gacha.php", roll, "ANN", "ONE"), first) << "a resend gets the first reply";
  EXPECT_EQ(gems(), afterOne);
  EXPECT_EQ(server.ask("gacha.php", "t@check&mid@" + ann, "ANN", "ONE"), "error") << "an id of another command";

  EXPECT_NE(server.ask("gacha.php", roll, "ANN", "TWO"), first);
  // With price p, afterOne is 100,000 - p, so this comes to 100,000 - 2p: two rolls were paid and
  // the resend was free. The check after the third roll works the same way.
  EXPECT_EQ(gems(), 2 * afterOne - 100'000);
  server.ask("gacha.php", roll, "ANN");
  EXPECT_EQ(gems(), 3 * afterOne - 200'000) << "a command without an id is acted on each time";

  // Neither a refusal nor a fault keeps a reply that would hide a later success.
  setGems(0);
  EXPECT_EQ(server.ask("gacha.php", roll, "ANN", "THREE"), "gem");
  EXPECT_EQ(server.ask("gacha.php", "t@roll&g@gold&c@7&mid@" + ann, "ANN", "FOUR"), "error");
  setGems(100'000);
  // The id THREE was refused for lack of gems before, and now succeeds, so refusals are not stored
  // as the id's reply.
  EXPECT_THAT(server.ask("gacha.php", roll, "ANN", "THREE"), HasSubstr("list"));
  EXPECT_THAT(server.ask("gacha.php", "t@roll&g@gold&c@7&mid@" + ann, "ANN", "FOUR"), "error");
  // One price below the new 100,000: only THREE was charged, and the faulty FOUR took nothing.
  EXPECT_EQ(gems(), afterOne);

  // Each account keeps its own ids.
  server.editAccount(std::stoll(bob), [](dev::Account& account) { account.gems = 100'000; });
  EXPECT_THAT(server.ask("gacha.php", "t@roll&g@gold&c@10&mid@" + bob, "BOB", "ONE"), HasSubstr("list"));
  EXPECT_LT(server.account(std::stoll(bob))->gems, 100'000);
  // Counts commands that were carried out: ONE once for each player, without its resend. FOUR and
  // the roll without an id do not appear.
  EXPECT_EQ(server.actions(), (std::map<std::string, int>{{"ONE", 2}, {"TWO", 1}, {"THREE", 1}}));
}

TEST_F(DevServerTest, FiveWrongTransferPasswordsWithinAnHourLockTheAccount) {
  const std::string right = "`id`=" + ann + " AND `pass`=54321";
  // Gives 11110 to 11114, five different guesses, none of them the right one.
  const auto wrong = [&](int guess) { return "`id`=" + ann + " AND `pass`=1111" + std::to_string(guess); };
  ASSERT_EQ(saveIds(ann, "pass=54321", "ANN"), "UPDATE");
  for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(loadIds(wrong(guess), "BOB"), "NoData");
  for (int resend = 0; resend < 9; ++resend) EXPECT_EQ(loadIds(wrong(3), "BOB"), "NoData");
  EXPECT_THAT(loadIds(right, "BOB"), HasSubstr("54321")) << "four wrong ones are allowed, resends counting once";
  // The right password in between did not clear the count, so this different guess is the fifth.
  EXPECT_EQ(loadIds(wrong(4), "BOB"), "NoData");
  EXPECT_EQ(loadIds(right, "BOB"), "NoData") << "the fifth locks it";
  EXPECT_EQ(loadIds(right, "ANN"), "NoData") << "for every device";
  // The clock moves in milliseconds, here by one second more than an hour.
  sandbox.advance(3601 * 1000.0);
  EXPECT_THAT(loadIds(right, "BOB"), HasSubstr("54321")) << "an hour later";
}

TEST_F(DevServerTest, FilesNeedTheTokenAndStayInsideTheContent) {
  const std::string token = "&token=" + http.Get("/token")->body;
  EXPECT_EQ(http.Get("/file?path=csv/heroexptable" + token)->status, 200);
  // Only the first address has a bad token. The others carry the good one and fail by their path:
  // one climbs out, one is absolute, and one names a folder.
  for (const std::string& address : {std::string("csv/heroexptable&token=x"), "../resources/image/ui/white.png" + token,
                                     "/etc/passwd" + token, "csv" + token}) {
    EXPECT_EQ(http.Get("/file?path=" + address)->status, 404) << address;
  }
}

TEST(DevServerState, LastsOverARestartButNotPastARefusal) {
  // Lends only its home folder; the test starts its own servers in it.
  Sandbox folder{{.server = "unused"}};
  int64_t now = 1'000'000;
  // The clock reads the local variable by reference, so raising it moves time for both servers.
  const dev::ServerOptions options{.home = folder.home(), .veteran = true, .now = [&] { return now; }};
  std::optional<dev::Account> before;
  {
    dev::DevServer server(options);
    const dev::AccountId id = server.addPlayer("ANN");
    server.editAccount(id, [](dev::Account& account) { spendStamina(account, 5); });
    before = server.account(id);
    // Clears the heroes before it overspends, so the comparison below proves that the whole edit
    // is undone and not just the payment.
    const auto overspend = [](dev::Account& account) {
      account.heroes.clear();
      spendGems(account, account.gems + 1, "gem");
    };
    EXPECT_THROW(server.editAccount(id, overspend), dev::Refusal);
    EXPECT_EQ(server.account(id), before);
  }
  // The first server was destroyed at the end of the block, so this one knows only what was stored
  // in the folder.
  dev::DevServer server(options);
  EXPECT_EQ(server.accountOfDevice("ANN"), before);
  now += 2 * dev::kStaminaStepSeconds + 1;
  EXPECT_EQ(server.account(before->id)->stamina, before->stamina + 2);
  now += 100 * dev::kStaminaStepSeconds;
  // A hundred steps give back only the 5 that were spent: stamina stops at its full amount.
  EXPECT_EQ(server.account(before->id)->stamina, before->stamina + 5);
}

TEST_F(DevServerTest, EveryKindOfGrowthMakesAHeroStronger) {
  server.edit([](dev::World& world) {
    const dev::Masters& masters = world.masters();
    for (const int no : masters.playableHeroes()) {
      dev::Hero hero{.no = no};
      int power = heroPower(masters, hero);
      const auto expectStronger = [&](const char* step) {
        // Stores the new power and returns the old, so each step is measured against the one
        // before it and the order of the steps matters.
        const int before = std::exchange(power, heroPower(masters, hero));
        EXPECT_GT(power, before) << no << " " << step;
      };
      hero.lv = 20;
      expectStronger("level");
      ++hero.rank;
      expectStronger("rank");
      ++hero.skills[0];
      expectStronger("skill");
      for (int i = 0; i < dev::kSlotCount; ++i) {
        hero.slots[i].no = masters.slotItems(no, 1)[i];
        expectStronger("equipment");
      }
      // A promotion empties the slots, so the gain in color has to outweigh all the equipment just
      // lost.
      hero.slots = {};
      ++hero.color;
      expectStronger("promotion");
    }
  });
}

TEST(Trace, MasksSecretsAndKeepsToOneLine) {
  // An empty secret stays empty, and so shows that the password was cleared. On the page address
  // the star that parts the fields stays in front of the mask, which makes four, and CR and LF
  // each become a space.
  const std::pair<const char*, const char*> cases[]{
      {"key@`oudid` LIKE 'A-1'&limit@1", "key@`oudid` LIKE '***'&limit@1"},
      {"key@`id`=5 AND `pass`=01234&limit@1", "key@`id`=5 AND `pass`=***&limit@1"},
      {"values@oudid=A-1;pass=&autoTime@false", "values@oudid=***;pass=&autoTime@false"},
      {"values@pid=7;data=%7B1;sig=c2ln&autoTime@true", "values@pid=7;data=***;sig=***&autoTime@true"},
      {"/file?path=a.png&token=f00", "/file?path=a.png&token=***"},
      {"/pages/questionnaire/5*A-1", "/pages/questionnaire/5****"},
      {"t@post&text@a\r\nb", "t@post&text@a  b"}};
  for (const auto& [query, line] : cases) EXPECT_EQ(dev::traceText(query), line);
}

TEST_F(DevServerTest, TheLoginCalendarPromisesNoHeroThatTheStoryGives) {
  std::set<int> given{dev::kOwnHero, dev::kFirstCompanion};
  server.edit([&](dev::World& world) {
    // A stage without "joins" adds 0 to the set.
    for (const auto& stage : world.masters().rows("campaignMasters")) given.insert(stage.value("joins", 0));
  });
  const auto calendar = nlohmann::json::parse(server.ask("loginbonus.php", "t@check&mid@" + ann, "ANN"));
  int heroes = 0;
  for (const auto& cell : calendar.at("list")) {
    if (cell.at("type") != "hero") continue;
    ++heroes;
    EXPECT_FALSE(given.contains(cell.at("reward").get<int>())) << "day " << cell.at("day");
  }
  // Guards the loop above, which would pass without checking a thing if the calendar held no hero.
  EXPECT_EQ(heroes, 4);
}

}  // namespace
}  // namespace tulvex::tests
