// The development server's own rules for what the screens ask of it: what things cost, who may do what, and how
// often.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/json.h"
#include "devserver/campaign.h"
#include "devserver/dev_server.h"
#include "devserver/features/vip.h"
#include "devserver/guilds.h"
#include "devserver/world.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using dev::Account;
using dev::AccountId;
using dev::World;

/// What a command is paid with.
struct Purse {
  const char* name;
  std::function<int64_t(const Account&)> held;
  std::function<void(Account&, int64_t)> set;
  // What the purse holds in the first attempt. It must lie above the price of each row that uses
  // the purse, since the price is measured by how much is gone from it.
  int64_t plenty = 1'000'000'000;
};

const Purse kGold{"gold", [](const Account& a) { return a.gold; }, [](Account& a, int64_t n) { a.gold = n; }};
const Purse kGems{"gems", [](const Account& a) { return a.gems; }, [](Account& a, int64_t n) { a.gems = n; }};
const Purse kStamina{"stamina", [](const Account& a) { return int64_t{a.stamina}; },
                     [](Account& a, int64_t n) { a.stamina = static_cast<int>(n); }, 10'000};
Purse coins(const char* coin) {
  // The lambdas keep the pointer and not the text, so `coin` has to outlive the purse, as a string
  // literal does. A coin the account has never held reads as 0.
  return {coin, [coin](const Account& a) { return a.coins.contains(coin) ? a.coins.at(coin) : 0; },
          [coin](Account& a, int64_t n) { a.coins[coin] = n; }};
}
Purse items(int no) {
  return {"items", [no](const Account& a) { return int64_t{a.itemCount(no)}; },
          [no](Account& a, int64_t n) { a.items[no] = static_cast<int>(n); }, 1'000};
}

struct Rules : testing::Test {
  // GoogleTest builds a new fixture for each test, so no test sees another's players or clock.
  // `server` refers into the sandbox and has to stay declared after it.
  Sandbox sandbox{{.veteran = true}};
  dev::DevServer& server = sandbox.server();
  int players = 0;

  struct Player {
    AccountId id;
    std::string device;
  };

  // Makes an account under a device name of its own, counted up by `players`, and runs `setup` on
  // it before it sends a request. Tests take a new player wherever an earlier purchase or use
  // would spoil the next check. An empty `setup` leaves the account as the server made it.
  Player newPlayer(const std::function<void(World&, Account&)>& setup = {}) {
    const std::string device = fmt::format("PLAYER-{}", ++players);
    const AccountId id = server.addPlayer(device);
    if (setup) server.edit([&](World& world) { setup(world, world.account(id)); });
    return {id, device};
  }

  /// The reply to `command`, with the player's id put in after its first pair.
  std::string ask(const Player& player, const std::string& endpoint, const std::string& command) {
    // For player 7, "t@roll&g@gold" becomes "t@roll&mid@7&g@gold", and "t@check", which has no
    // second pair, becomes "t@check&mid@7".
    const size_t split = command.find('&');
    const std::string mid = "mid@" + std::to_string(player.id);
    const std::string query = split == std::string::npos ? command + "&" + mid
                                                         : command.substr(0, split) + "&" + mid + command.substr(split);
    return server.ask(endpoint, query, player.device);
  }
  // For replies that are documents. Refusals come as bare words such as "error" or "gem", and are
  // compared as the text that ask() returns.
  Json askJson(const Player& player, const std::string& endpoint, const std::string& command) {
    return Json::parse(ask(player, endpoint, command));
  }

  // Carries a value out of the server's edit, copied into `value` before the edit ends. Callers
  // have to name T, for it can't be deduced from a lambda, and it needs a default value.
  template <typename T>
  T fromWorld(const std::function<T(World&)>& read) {
    T value{};
    server.edit([&](World& world) { value = read(world); });
    return value;
  }
};

/// A command that costs something: `order` readies the player and tells the command, and what the screen is told it
/// costs.
struct Order {
  std::string endpoint, command;
  // The price as the player would learn it before paying, or as the master data has it. It sets
  // both the expected payment and the holdings of the two later attempts.
  int64_t offered = 0;
  bool paidLater = false;  ///< only checked now, and paid when the battle is reported
};
struct Price {
  const char* name;
  Purse purse;
  // Runs after `setup` but before the purse is set to the tested amount. It may therefore send
  // requests of its own and spend what the account holds, without disturbing the measurement.
  std::function<Order(Rules&, const Rules::Player&)> order;
  std::string refusal = "error";
  std::function<void(World&, Account&)> setup = {};
};

/// The first of a shop's goods that is paid in that way.
Json firstWare(Rules& rules, const Rules::Player& player, const std::string& endpoint, const std::string& command,
               const char* paidIn) {
  for (const Json& ware : rules.askJson(player, endpoint, command)["list"].items()) {
    // A ware with a gem price above zero is paid in gems and any other in gold. For "coin" the
    // first ware of the list is taken, whatever its fields say.
    const bool gems = ware["gem"].toInt(0) > 0;
    if (std::string(paidIn) == "coin" || gems == (std::string(paidIn) == "gem")) return ware;
  }
  // ADD_FAILURE marks the test as failed but does not leave the function, so an empty ware still
  // has to be returned.
  ADD_FAILURE() << "nothing paid in " << paidIn << " at " << endpoint;
  return {};
}

Order buyFirstWare(Rules& rules, const Rules::Player& player, const char* endpoint, const char* list,
                   const char* paidIn) {
  const Json ware = firstWare(rules, player, endpoint, list, paidIn);
  // Number and quantity go back just as the list gave them. The price of a gold ware stands under
  // "price", while gems and coins each have a field named like `paidIn`.
  return {endpoint, fmt::format("t@buy&no@{}&q@{}", ware["no"].toInt(), ware["qty"].toInt()),
          ware[std::string(paidIn) == "gold" ? "price" : paidIn].toInt64()};
}

// The three shops with a coin of their own share the list command, the way of buying and the
// refusal "spcoin", so their rows differ only in coin and endpoint.
Price coinShopWare(const char* name, const char* coin, const char* endpoint) {
  return {name, coins(coin),
          [endpoint](Rules& rules, const Rules::Player& player) {
            return buyFirstWare(rules, player, endpoint, "t@shop", "coin");
          },
          "spcoin"};
}

constexpr int kHero = 10001;
constexpr int kStage = 5;

// Takes the first hard stage in the order of the masters that this player has cleared, or 0 if
// there is none. Callers use the number without a check, so their players must have cleared one.
int hardStage(World& world, const Account& player) {
  for (const auto& [no, stage] : world.masters().stages()) {
    if (stage.type == dev::kHardStage && player.cleared(no)) return no;
  }
  return 0;
}

// In each row the purse has to be the one that the command is really paid from, and the order has
// to ask for the price in that same currency. Rows that name no refusal expect "error". A new row
// needs no code in the test itself.
const Price kPrices[]{
    {"ten gold rolls", kGems,
     [](Rules& rules, const Rules::Player& player) {
       return Order{"gacha.php", "t@roll&g@gold&c@10",
                    rules.askJson(player, "gacha.php", "t@check")["gold"]["priceTen"].toInt64()};
     },
     "gem"},
    {"one gold roll, once the free one is used", kGems,
     [](Rules& rules, const Rules::Player& player) {
       // Uses up the free roll. Otherwise the order below would get it, and the full purse would
       // lose nothing where the price was expected.
       rules.ask(player, "gacha.php", "t@roll&g@gold&c@1");
       return Order{"gacha.php", "t@roll&g@gold&c@1",
                    rules.askJson(player, "gacha.php", "t@check")["gold"]["priceOne"].toInt64()};
     },
     "gem"},
    {"ten bronze rolls", kGold,
     [](Rules& rules, const Rules::Player& player) {
       return Order{"gacha.php", "t@roll&g@bronze&c@10",
                    rules.askJson(player, "gacha.php", "t@check")["bronze"]["priceTen"].toInt64()};
     },
     "moneycharge"},
    {"a ware of the shop", kGold,
     [](Rules& rules, const Rules::Player& player) {
       return buyFirstWare(rules, player, "shop.php", "t@check", "gold");
     },
     "moneycharge"},
    {"a ware of the merchant", kGems,
     [](Rules& rules, const Rules::Player& player) {
       // The ware is chosen by "gem" to match the purse of this row; a gold ware would leave the
       // gems untouched and fail the comparison.
       return buyFirstWare(rules, player, "rareshop.php", "t@check", "gem");
     },
     "gem"},
    coinShopWare("a ware of the arena's shop", "arenaCoin", "arena.php"),
    coinShopWare("a ware of the grand arena's shop", "grandCoin", "grandArena.php"),
    coinShopWare("a ware of the crusade's shop", "crusadeCoin", "crusade_more.php"),
    {"new goods in the shop", kGems,
     [](Rules& rules, const Rules::Player& player) {
       return Order{"shop.php", "t@refresh", rules.askJson(player, "shop.php", "t@check")["refreshGem"].toInt64()};
     },
     "gem"},
    {"new goods in the guild's shop", coins("guildCoin"),
     [](Rules& rules, const Rules::Player& player) {
       return Order{"guild.php", "t@srefresh", rules.askJson(player, "guild.php", "t@shop")["refreshCoin"].toInt64()};
     }},
    {"arena battles", kGems,
     [](Rules& rules, const Rules::Player& player) {
       return Order{"arena.php", "t@cnt&p@buy", rules.askJson(player, "arena.php", "t@cnt&p@check")["useGem"].toInt64()};
     },
     "error",
     [](World& world, Account& player) {
       player.vip = std::max(player.vip, 1);
       // Five battles are the day's whole allowance, the same number that kCaps tries for the
       // arena, so the player stands where more of them have to be bought.
       dev::todaysDocument(world, player, "arenaToday")["matches"] = 5;
     }},
    {"grand arena battles", kGems,
     [](Rules& rules, const Rules::Player& player) {
       return Order{"grandArena.php", "t@cnt&p@buy",
                    rules.askJson(player, "grandArena.php", "t@cnt&p@check")["useGem"].toInt64()};
     },
     "error",
     [](World& world, Account& player) {
       player.vip = std::max(player.vip, 1);
       dev::todaysDocument(world, player, "grandArenaToday")["matches"] = 5;
     }},
    {"a guild", kGems,
     [](Rules& rules, const Rules::Player& player) {
       // The player leaves its present guild before founding another. The price of 500 is written
       // out here and not read from a reply, so a new price on the server has to be entered in
       // this row too.
       rules.ask(player, "guild_front.php", "t@withdraw");
       return Order{"guild_front.php", "t@create&name@a&logo@10031-skill1&manifest@", 500};
     }},
    {"a skill's level", kGold,
     [](Rules& rules, const Rules::Player& player) {
       // The cost depends on the skill's present level, so it is looked up with the level this
       // very account has. `sno@1` in the command is `skills[0]` here.
       const int cost = rules.fromWorld<int>([&](World& world) {
         return world.masters().skillCost(1, world.account(player.id).heroes.at(kHero).skills[0]);
       });
       return Order{"heropage.php", fmt::format("proc@skillup&cno@{}&sno@1", kHero), cost};
     }},
    {"skill points", kGems,
     [](Rules& rules, const Rules::Player& player) {
       rules.ask(player, "heropage.php", fmt::format("proc@skillup&cno@{}&sno@1", kHero));
       return Order{"skillpoint.php", "t@buy&p@buy",
                    rules.askJson(player, "skillpoint.php", "t@buy&p@check")["useGem"].toInt64()};
     },
     "gem", [](World&, Account& player) { player.vip = std::max(player.vip, 1); }},
    {"a hard stage's plays", kGems,
     [](Rules& rules, const Rules::Player& player) {
       const int stage =
           rules.fromWorld<int>([&](World& world) { return hardStage(world, world.account(player.id)); });
       // Counts the stage's plays up to the daily limit before the price is asked, so what is
       // bought are plays beyond it. The price is then read for the same stage that the command
       // names.
       rules.server.edit([&](World& world) {
         dev::countPlays(world, world.account(player.id), world.masters().stage(stage), dev::kHardPlaysPerDay);
       });
       return Order{"vipchance.php", fmt::format("t@elite&p@buy&cid@{}", stage),
                    rules.askJson(player, "vipchance.php", fmt::format("t@elite&p@check&cid@{}", stage))["useGem"]
                        .toInt64()};
     },
     "error", [](World&, Account& player) { player.vip = std::max(player.vip, 1); }},
    {"stamina to start a stage", kStamina,
     [](Rules& rules, const Rules::Player&) {
       // `paidLater` is true: the start only checks that the stamina is there. The test then
       // expects the purse unchanged, but one point too few must still be refused.
       return Order{"campaign_main.php", fmt::format("t@start&cid@{}", kStage),
                    rules.fromWorld<int>([](World& world) { return world.masters().stage(kStage).stamina; }), true};
     },
     "stamina"},
    {"stamina to skip a stage", kStamina,
     [](Rules& rules, const Rules::Player&) {
       // The same stage and the same stamina as in the row above, but a skip has no battle to
       // report afterwards and takes its stamina at once.
       return Order{"campaign_raid.php", fmt::format("cid@{}&ctime@1", kStage),
                    rules.fromWorld<int>([](World& world) { return world.masters().stage(kStage).stamina; })};
     }},
    {"a ticket to skip a stage", items(dev::kSkipTicket),
     [](Rules&, const Rules::Player&) {
       // The command of the row above, looked at from its other cost. Only the tickets are varied
       // here, so the account must have enough stamina of its own, or the refusal would prove
       // nothing about tickets.
       return Order{"campaign_raid.php", fmt::format("cid@{}&ctime@1", kStage), 1};
     }},
    {"improving equipment", kGold,
     [](Rules& rules, const Rules::Player& player) {
       const Json choice = rules.askJson(player, "equipimprove.php", fmt::format("t@choice&hid@{}", kHero));
       const std::string slotColor = choice["slot"]["1"]["color"].toText();
       const int color = rules.fromWorld<int>([](World& world) { return world.masters().item(100001).color; });
       // Gold per point of experience, by the colour of the worn piece, times the experience that
       // one material of its colour gives. With 20 gold a point and 10 points, the single piece
       // used up here would cost 200.
       const int64_t price = choice["exp"]["gold"][slotColor].toInt64() *
                             choice["exp"]["color"][std::to_string(color)].toInt64();
       return Order{"equipimprove.php", fmt::format("t@improve&hid@{}&slot@1&use@100001*1", kHero), price};
     },
     "error",
     [](World& world, Account& player) {
       // The first slot gets a piece that this hero can wear at its present colour, and the bag
       // gets exactly the one material that the order uses up.
       dev::Hero& hero = player.heroes.at(kHero);
       hero.slots[0] = {.no = world.masters().slotItems(kHero, hero.color)[0]};
       player.items[100001] = 1;
     }},
    {"crafting", kGold,
     [](Rules& rules, const Rules::Player& player) {
       const auto [no, cost] = rules.fromWorld<std::pair<int, int>>([&](World& world) {
         for (const auto& [no, item] : world.masters().items()) {
           if (item.recipe.empty()) continue;
           // Hands out just the parts that the first craftable item asks for, so that gold alone
           // decides whether the order goes through. Had no item a recipe, the cost of 0 would
           // fail the test at its first assertion.
           for (const auto& [part, qty] : item.recipe) world.account(player.id).items[part] = qty;
           return std::pair{no, item.craftCost};
         }
         return std::pair{0, 0};
       });
       return Order{"item.php", fmt::format("proc@composition&cno@{}", no), cost};
     }},
};

// Tries each row three times: with plenty to measure what is taken, with one less than the price
// to see it refused, and with exactly the price to see it accepted.
TEST_F(Rules, EveryPriceIsWhatTheScreenIsToldAndExactlyEnoughPaysIt) {
  for (const Price& price : kPrices) {
    SCOPED_TRACE(price.name);
    // Each attempt has a new player, since a purchase or a used free roll would change the next
    // one. The later amounts come from the first player's order, so the price must be the same for
    // all three.
    const auto attempt = [&](int64_t held) {
      const Player player = newPlayer(price.setup);
      const Order order = price.order(*this, player);
      // Set only now, after the order's own requests, so that nothing but the tested command can
      // change the amount held.
      server.editAccount(player.id, [&](Account& account) { price.purse.set(account, held); });
      const std::string reply = ask(player, order.endpoint, order.command);
      return std::tuple{reply, price.purse.held(*server.account(player.id)), order};
    };
    const auto [rich, richAfter, order] = attempt(price.purse.plenty);
    // A price of 0 would make the next attempt hold -1 and the last one pay nothing, so the row
    // has to stop the test here.
    ASSERT_GT(order.offered, 0) << rich;
    EXPECT_EQ(price.purse.plenty - richAfter, order.paidLater ? 0 : order.offered) << rich;

    const auto [refused, shortAfter, _] = attempt(order.offered - 1);
    EXPECT_EQ(refused, price.refusal);
    // A refusal must also cost nothing: the amount held has to be the same as before the command.
    EXPECT_EQ(shortAfter, order.offered - 1);

    const auto [paid, exactAfter, __] = attempt(order.offered);
    EXPECT_NE(paid, price.refusal);
    // Many rows have a refusal of their own, such as "gem", so a general "error" has to be ruled
    // out separately.
    EXPECT_NE(paid, "error");
    EXPECT_EQ(exactAfter, order.paidLater ? order.offered : 0) << paid;
  }
}

TEST_F(Rules, EveryTenGoldRollsEndInAHero) {
  const Player player = newPlayer([](World&, Account& account) { account.gems = 1'000'000; });
  ask(player, "gacha.php", "t@roll&g@gold&c@1");  // the free one, which promises a hero on the first day only
  for (int roll = 1; roll <= 3; ++roll) {
    const std::vector<Json> prizes = askJson(player, "gacha.php", "t@roll&g@gold&c@10")["list"].items();
    ASSERT_EQ(prizes.size(), 10u);
    // Only the last of the ten prizes is looked at, for the hero's place is fixed. Three rounds
    // make it less likely that mere luck passes for the rule.
    EXPECT_TRUE(prizes.back()["Hero"].present()) << "roll " << roll;
  }
}

TEST_F(Rules, AGuildIsRunByItsClassesAndHoldsThirty) {
  const auto outside = [](World&, Account& account) { account.guildId = 0; };
  const Player master = newPlayer(outside), officer = newPlayer(outside), deputy = newPlayer(outside),
               member = newPlayer(outside);
  ASSERT_THAT(ask(master, "guild_front.php", "t@create&name@a&logo@10031-skill1&manifest@"), testing::HasSubstr("gem"));
  const std::string guild = std::to_string(server.account(master.id)->guildId);
  const auto editGuild = [&](const std::function<void(World&, dev::Json&)>& change) {
    server.edit([&](World& world) { change(world, dev::allGuilds(world).at(guild)); });
  };
  // The three join directly, without requests, which gives the guild two officers of equal class
  // and a plain member beside its master.
  editGuild([&](World& world, dev::Json& it) {
    it["viewflag"] = dev::kApprovalGuild;
    dev::joinGuild(it, world.account(officer.id), dev::kOfficer);
    dev::joinGuild(it, world.account(deputy.id), dev::kOfficer);
    dev::joinGuild(it, world.account(member.id), dev::kPlainMember);
  });

  const Player applicant = newPlayer(outside);
  EXPECT_THAT(ask(applicant, "guild_front.php", "t@request&id@" + guild), testing::HasSubstr("request"));
  // A request has an id of its own, which the approval names in place of the player's. It is read
  // from the master's list, where the applicant's is the only one.
  const std::string request = askJson(master, "guild_front.php", "t@reqCheck")["list"]["1"]["id"].toText();
  const std::string approve = "t@reqResponse&id@" + request + "&f@1";
  // The plain member tries first, while the request is still open: the refusal must leave it there
  // for the officer to approve.
  EXPECT_EQ(ask(member, "guild_front.php", approve), "error") << "a plain member may not approve";
  EXPECT_THAT(ask(officer, "guild_front.php", approve), testing::HasSubstr("ok"));
  EXPECT_EQ(std::to_string(server.account(applicant.id)->guildId), guild);

  const auto exile = [&](const Player& who) { return "t@exile&eid@" + std::to_string(who.id); };
  EXPECT_EQ(ask(officer, "guild_control.php", exile(master)), "error") << "only those of a lower class";
  EXPECT_EQ(ask(member, "guild_control.php", exile(applicant)), "error") << "not by a plain member";
  EXPECT_EQ(ask(deputy, "guild_control.php", exile(officer)), "error") << "not by an equal";
  EXPECT_THAT(ask(officer, "guild_control.php", exile(applicant)), testing::HasSubstr("ok"));
  EXPECT_EQ(ask(officer, "guild_control.php", "t@disband"), "error") << "only the master disbands";
  // A guild is private, open or by approval, and nothing else.
  for (const auto& [viewflag, taken] :
       {std::pair{dev::kPrivateGuild, true}, {dev::kOpenGuild, true}, {dev::kApprovalGuild, true}, {2, false}}) {
    const std::string reply =
        ask(master, "guild_control.php", fmt::format("t@setsave&viewflag@{}&requestlv@1&logo@10031-skill1", viewflag));
    EXPECT_EQ(reply != "error", taken) << viewflag << ": " << reply;
  }

  // Open to all at the master's level: the thirtieth member gets in, and a player one level short or a thirty-first
  // does not.
  const int level = server.account(master.id)->level;
  // The loop above leaves a guild by approval, for its last value was refused. Openness and the
  // asked level are therefore written straight into the guild.
  editGuild([&](World&, dev::Json& it) { it.update({{"viewflag", dev::kOpenGuild}, {"requestlv", level}}); });
  const auto join = [&](int levelOfJoiner) {
    const Player joiner = newPlayer([&](World&, Account& account) {
      account.guildId = 0;
      account.level = levelOfJoiner;
    });
    return ask(joiner, "guild_front.php", "t@request&id@" + guild);
  };
  EXPECT_EQ(join(level - 1), "error");
  // Master, two officers and one member make four, the applicant being exiled again, so 25 joins
  // bring the guild to 29. The assertion inside also ends the loop: with a refused join the list
  // would not grow and it would run for ever.
  while (askJson(master, "guild.php", "t@check")["list"].items().size() < dev::kMostMembers - 1) {
    ASSERT_THAT(join(level), testing::HasSubstr("join"));
  }
  EXPECT_THAT(join(level), testing::HasSubstr("join"));
  EXPECT_EQ(join(level), "over");
  // The master may disband the guild even while it is full.
  EXPECT_THAT(ask(master, "guild_control.php", "t@disband"), testing::HasSubstr("ok"));
}

/// Something allowed `cap` times: `use` marks it as used that often, and `command` asks for it once more.
struct Cap {
  const char* name;
  int cap;
  std::function<void(World&, Account&, int used)> use;
  // Called once `use` has prepared the account, and may send requests of its own to find what to
  // name. It gives back the endpoint and the command, in this order.
  std::function<std::pair<std::string, std::string>(Rules&, const Rules::Player&)> command;
  std::string refusal = "error";
};

const Cap kCaps[]{
    {"arena battles a day", 5,
     [](World& world, Account& player, int used) {
       dev::todaysDocument(world, player, "arenaToday")["matches"] = used;
       // The arena party gets a hero, so that a refused start comes from the count of battles and
       // not from an empty party.
       player.parties["arena"] = {{kHero}, {}};
     },
     [](Rules& rules, const Rules::Player& player) {
       const std::string opponent = rules.askJson(player, "arena.php", "t@check")["list"]["1"]["mid"].toText();
       return std::pair{std::string("arena.php"), "t@start&eid@" + opponent};
     }},
    {"plays of a hard stage a day", dev::kHardPlaysPerDay,
     [](World& world, Account& player, int used) {
       dev::countPlays(world, player, world.masters().stage(hardStage(world, player)), used);
     },
     [](Rules& rules, const Rules::Player& player) {
       // hardStage() goes only by the player's clears, so it finds the same stage here as in
       // `use`. The plays would otherwise be counted for one stage and asked for another.
       const int stage =
           rules.fromWorld<int>([&](World& world) { return hardStage(world, world.account(player.id)); });
       return std::pair{std::string("campaign_main.php"), fmt::format("t@start&cid@{}", stage)};
     }},
    {"restarts of the crusade a day", 2,
     [](World& world, Account& player, int used) {
       dev::todaysDocument(world, player, "crusadeRestarts")["made"] = used;
     },
     [](Rules&, const Rules::Player&) { return std::pair{std::string("crusade.php"), std::string("t@reset")}; },
     R"({"result":"ng"})"},
    {"mercenaries out at once", 2,
     [](World&, Account& player, int used) {
       player.vip = 0;
       // With `used` at 2, heroes 10001 and 10002 are out and the others are at home. The count is
       // right only if the player owns these numbers and none below them. VIP is 0 because the cap
       // of two is tried at that level.
       for (auto& [no, hero] : player.heroes) hero.merGuild = no < kHero + used ? player.guildId : 0;
       player.heroes.at(dev::kOwnHero).merGuild = 0;
     },
     [](Rules&, const Rules::Player& player) {
       // Player and hero share one number: for player 7 it is 700'000 plus the hero's number,
       // which works as long as hero numbers stay below 100'000.
       return std::pair{std::string("guild.php"),
                        fmt::format("t@mercenary&m@start&id@{}", player.id * 100'000 + dev::kOwnHero)};
     },
     "countover"},
    {"wins of a trial a day", 5,
     [](World& world, Account& player, int used) {
       player.kind = dev::AccountKind::Veteran;  // whose gates are open every day
       dev::todaysDocument(world, player, "gates")["trial1"] = {{"wins", used}, {"ready", 0}};
     },
     [](Rules&, const Rules::Player&) {
       return std::pair{std::string("trial.php"), std::string("t@start&cid@5011")};
     }},
    {"free rolls of the bronze gacha a day", 5,
     [](World& world, Account& player, int used) {
       dev::todaysDocument(world, player, "freeRolls")["bronze"] = used;
       world.document(player, "gacha")["bronze"] = 0;
       // With gold and gems at 0 a sixth roll cannot simply be paid for, so the answer "money"
       // shows that the free ones are used up.
       player.gold = player.gems = 0;
     },
     [](Rules&, const Rules::Player&) {
       return std::pair{std::string("gacha.php"), std::string("t@roll&g@bronze&c@1")};
     },
     "money"},
};

TEST_F(Rules, WhatIsAllowedSoManyTimesIsAllowedTheLastTimeAndNoMore) {
  for (const Cap& cap : kCaps) {
    // A cap of 5 is tried with 4 used, where the fifth must go through, and with 5 used, where the
    // sixth must not. Each try has a new player, so the allowed one is not counted in the next.
    for (const int used : {cap.cap - 1, cap.cap}) {
      SCOPED_TRACE(fmt::format("{}, {} used", cap.name, used));
      const Player player = newPlayer([&](World& world, Account& account) { cap.use(world, account, used); });
      const auto [endpoint, command] = cap.command(*this, player);
      const std::string reply = ask(player, endpoint, command);
      if (used < cap.cap) {
        EXPECT_NE(reply, cap.refusal);
        EXPECT_NE(reply, "error");
      } else {
        EXPECT_EQ(reply, cap.refusal);
      }
    }
  }
}

// Skill points and the grand arena's coins fall due by the clock: a look between two of their times neither loses the
// part of the time that is left over nor counts it twice.
TEST_F(Rules, PointsAndCoinsFallDueWholeAndOnce) {
  const Player player = newPlayer([](World& world, Account& account) {
    world.document(account, "skillPoints") = {{"points", 5}, {"time", world.now()}};
  });
  const auto points = [&] { return askJson(player, "skillpoint.php", "t@check")["skillPoint"].toInt(); };
  const auto coins = [&] { return askJson(player, "grandArena.php", "t@check")["coin"].toInt64(); };
  const int64_t rate = askJson(player, "grandArena.php", "t@check")["fee"].toInt64();
  // A point takes 300 seconds: 650 make two, from 5 to 7, and leave 50 over. The 250 that follow
  // complete the third at 900 in all. If the 50 were lost, the count would still be 7.
  sandbox.advance(1000.0 * 650);
  EXPECT_EQ(points(), 7);
  sandbox.advance(1000.0 * 250);
  EXPECT_EQ(points(), 8);
  // Brings the time since the start to 5400 seconds, an hour and a half, of which one whole hour
  // pays. Another 1800 complete the second hour, so the look in between must keep its half hour.
  sandbox.advance(1000.0 * (5400 - 900));
  EXPECT_EQ(coins(), rate);
  sandbox.advance(1000.0 * 1800);
  EXPECT_EQ(coins(), 2 * rate);
}

// A player is told of the next VIP level only once the day's refills of skill points are used up.
TEST_F(Rules, TheNextVipLevelIsOfferedOnlyWhenTheRefillsAreUsedUp) {
  // At VIP 0 there is no refill to use, so level 1 is offered at once. At VIP 1 there is one:
  // nothing is offered before it is used, then level 2. A missing field reads as 0.
  for (const auto& [vip, used, offered] : {std::tuple{0, 0, 1}, {1, 0, 0}, {1, 1, 2}}) {
    const Player player = newPlayer([&](World& world, Account& account) {
      account.vip = vip;
      dev::todaysDocument(world, account, "skillRefills")["count"] = used;
    });
    EXPECT_EQ(askJson(player, "skillpoint.php", "t@check")["skillvip"].toInt(0), offered) << vip << ", " << used;
  }
}

// A piece of equipment is put on new, without levels or experience.
TEST_F(Rules, EquipmentIsPutOnNew) {
  int item = 0, color = 0;
  const Player player = newPlayer([&](World& world, Account& account) {
    dev::Hero& hero = account.heroes.at(kHero);
    // A high level and empty slots keep the hero itself from being the reason for a refusal.
    hero.lv = 99;
    hero.slots = {};
    color = hero.color;
    item = world.masters().slotItems(hero.no, hero.color).at(0);
    account.items[item] = 1;
  });
  // The command counts slots from 1, so `index@1` is `slots[0]`. It also names the hero's colour,
  // which `setup` noted down together with the item.
  ASSERT_NE(ask(player, "heropage.php", fmt::format("proc@equip&cno@{}&ccolor@{}&index@1", kHero, color)), "error");
  const auto [no, lv, exp] = fromWorld<std::tuple<int, int, int>>([&](World& world) {
    const dev::Slot& slot = world.account(player.id).heroes.at(kHero).slots[0];
    return std::tuple(slot.no, slot.lv, slot.exp);
  });
  EXPECT_EQ(std::tuple(no, lv, exp), std::tuple(item, 0, 0));
}

// The missions of team levels and of heroes gathered each pay more, the more they ask.
TEST_F(Rules, AMissionThatAsksMorePaysMore) {
  const Player player = newPlayer();
  std::map<std::string, std::vector<std::pair<int, int64_t>>> paid;  // What is asked, and the first gift.
  for (const Json& mission : askJson(player, "quest.php", "t@check").items()) {
    const std::string type = mission["type"].toText();
    if (type == "level" || type == "hero") {
      paid[type].emplace_back(mission["max"].toInt(), mission["reward"].items().at(0)["qty"].toInt64());
    }
  }
  // Both kinds have to appear in the reply, or the loop below would have nothing to compare and
  // pass.
  ASSERT_EQ(paid.size(), 2u);
  for (auto& [type, missions] : paid) {
    // Pairs sort by what is asked first, so neighbours in the list are neighbouring demands, and
    // each must pay strictly more than the one before.
    std::ranges::sort(missions);
    for (size_t i = 1; i < missions.size(); ++i) {
      EXPECT_GT(missions[i].second, missions[i - 1].second) << type << " " << missions[i].first;
    }
  }
}

// An exchange tells how lucky it was: the gold it pays is the gold offered times that, and the purse gets the sum.
TEST_F(Rules, AGoldExchangePaysTheOfferTimesItsLuck) {
  const Player player = newPlayer([](World&, Account& account) {
    account.vip = dev::kTopVip;
    account.level = std::max(account.level, 10);
    account.gems = 1'000'000;
  });
  // Read once and used for all exchanges below, so the offer must not change as the player goes on
  // exchanging. With an offer of 1000, a `per` of 3 has to pay 3000.
  const int64_t offered = askJson(player, "vipchance.php", "t@gold&p@check")["getGold"].toInt64();
  const int64_t before = server.account(player.id)->gold;
  int64_t paid = 0;
  bool lucky = false;
  // Goes on until some exchange pays more than once the offer, for at most twenty requests. With
  // every `per` at 1 the product would be right even if the luck were ignored.
  for (int row = 0; row < 20 && !lucky; ++row) {
    for (const Json& result : askJson(player, "vipchance.php", "t@gold&p@all")["result"].items()) {
      EXPECT_EQ(result["gold"].toInt64(), offered * result["per"].toInt());
      paid += result["gold"].toInt64();
      lucky |= result["per"].toInt() > 1;
    }
  }
  EXPECT_TRUE(lucky);
  // The sum of the replies is compared with the account's own gold, so a reply that tells one
  // amount while the purse gets another is caught.
  EXPECT_EQ(server.account(player.id)->gold - before, paid);
}

// The crusade's eight fights are against eight computer players, the weakest first.
TEST_F(Rules, TheCrusadeMeetsEightOpponentsEachStrongerThanTheLast) {
  const Player player = newPlayer();
  const Json map = askJson(player, "crusade.php", "t@check")["map"];
  std::vector<int64_t> opponents;
  // The map's steps are keyed "1", "2" and so on, and the first missing key ends it. Points of
  // another type than "enemy" are passed over.
  for (int step = 1; map[std::to_string(step)].present(); ++step) {
    const Json point = map[std::to_string(step)];
    if (point["type"].toText() == "enemy") opponents.push_back(point["data"]["mid"].toInt64());
  }
  ASSERT_EQ(opponents.size(), 8u);
  EXPECT_EQ(std::set(opponents.begin(), opponents.end()).size(), opponents.size());
  const std::vector<int> levels = fromWorld<std::vector<int>>([&](World& world) {
    std::vector<int> all;
    for (const int64_t id : opponents) all.push_back(world.account(static_cast<AccountId>(id)).level);
    return all;
  });
  // Two neighbours may share a level, for is_sorted fails only where the level drops.
  EXPECT_TRUE(std::ranges::is_sorted(levels)) << fmt::format("{}", fmt::join(levels, " "));
}

// A stage that brings a dragon soul completes it at its first clear: the soul is at its first level, with no piece
// over.
TEST_F(Rules, AStageCompletesItsDragonSoulAtTheFirstClear) {
  const auto [stage, soul] = fromWorld<std::pair<int, int>>([](World& world) {
    for (const auto& row : world.masters().rows("campaignMasters")) {
      if (row.value("soul", 0) != 0) return std::pair{row.at("no").get<int>(), row.value("soul", 0)};
    }
    return std::pair{0, 0};
  });
  ASSERT_NE(stage, 0);
  const Player player = newPlayer([&](World& world, Account& account) {
    // All other stages count as cleared, so nothing before this one can bar the start, while its
    // own stars are erased to make the coming clear its first. The souls are emptied so that no
    // earlier pieces are counted in.
    for (const auto& [no, master] : world.masters().stages()) {
      if (no != stage) account.stars[no] = 3;
    }
    account.stars.erase(stage);
    account.souls.clear();
    account.stamina = 1000;
  });
  // The stage is started before its clear is reported, as the game does it; the stamina given
  // above pays for it.
  ASSERT_NE(ask(player, "campaign_main.php", fmt::format("t@start&cid@{}", stage)), "error");
  const Json cleared =
      askJson(player, "campaign_main.php", fmt::format("t@clear&cid@{}&edata@{{}}&idata@{{}}&clear@3", stage));
  const std::vector<Json> changes = cleared["DSoul"].items();
  ASSERT_EQ(changes.size(), 1u) << cleared.dump();
  const Json& change = changes[0];
  EXPECT_EQ(std::tuple(change["no"].toInt(), change["alv"].toInt(), change["aqty"].toInt()), std::tuple(soul, 1, 0))
      << cleared.dump();
  // Compares the account as well, since the reply could tell of a soul that was never stored.
  const dev::Soul held = fromWorld<dev::Soul>([&](World& world) { return world.account(player.id).souls[soul]; });
  EXPECT_EQ(held, (dev::Soul{.lv = 1, .qty = 0}));
}

// A trial's row names what its stages drop, each once, and no more than the five that its row has room for.
TEST_F(Rules, ATrialNamesAtMostFiveRewardsEachOnce) {
  const Player player = newPlayer();
  size_t most = 0;
  for (const Json& gate : askJson(player, "trial.php", "t@check").items()) {
    std::vector<int> rewards;
    for (const Json& item : gate["item"].items()) rewards.push_back(item.toInt());
    EXPECT_LE(rewards.size(), 5u) << gate["name"].toText();
    // A set drops duplicates, so equal sizes mean that no reward is named twice.
    EXPECT_EQ(std::set(rewards.begin(), rewards.end()).size(), rewards.size()) << gate["name"].toText();
    most = std::max(most, rewards.size());
  }
  EXPECT_EQ(most, 5u) << "some trial drops more than its row shows";
}

// A clear is worth three stars at most, whatever the report says.
TEST_F(Rules, AClearEarnsThreeStarsAtMost) {
  const Player player = newPlayer();
  ASSERT_NE(ask(player, "campaign_main.php", fmt::format("t@start&cid@{}", kStage)), "error");
  ask(player, "campaign_main.php", fmt::format("t@clear&cid@{}&edata@{{}}&idata@{{}}&clear@4", kStage));
  // The reply to the report is not looked at: what counts is the number of stars the account
  // keeps.
  EXPECT_EQ(server.account(player.id)->stars.at(kStage), 3);
}

// The grand arena's coins are collected once: with nothing due, the collection is refused and pays nothing.
TEST_F(Rules, GrandArenaCoinsAreCollectedOnce) {
  const Player player = newPlayer();
  ask(player, "grandArena.php", "t@check");
  // An hour and a half makes one whole hour of coins due. After the collection only the half hour
  // is left, which is not yet worth anything, so the second request finds nothing.
  sandbox.advance(1000.0 * 5400);
  ASSERT_GT(askJson(player, "grandArena.php", "t@check")["coin"].toInt64(), 0);
  const Json first = askJson(player, "grandArena.php", "t@coin");
  EXPECT_GT(first["coin"].toInt64(), 0);
  EXPECT_EQ(ask(player, "grandArena.php", "t@coin"), "error");
}

// The daily missions tell of the passes: the diamond pass, unbought until it is reported bought, then its days left
// while its mails come. Its row is never claimed, for the mails bring its diamonds.
TEST_F(Rules, TheDiamondPassRowCountsItsDaysAndPaysNothingItself) {
  const Player player = newPlayer();
  const auto passes = [&] {
    const Json daily = askJson(player, "dailyevent.php", "t@check");
    return std::tuple{daily["monthlyTicket"]["flag"].toInt(), daily["monthlyTicket"]["lastday"].toInt(0),
                      daily["yearTicket"]["flag"].toInt(), daily["raidTicket"]["flag"].toInt()};
  };
  const auto day = [&](int days) { sandbox.advance(1000.0 * 86400 * days); };
  // A flag of -1 is a pass that is not held, and it has no days left to tell.
  EXPECT_EQ(passes(), std::tuple(-1, 0, -1, -1));
  const int64_t gems = server.account(player.id)->gems;
  const std::string order = "GPA.PASS-1";
  ASSERT_EQ(ask(player, "dbio.php",
                fmt::format("findCase@save&table@products&key@`id`=&values@mid={};pid={};inappid=1;case=1;"
                            "data=sandbox%3A{}%3Atulvex.gem_pass.480",
                            player.id, order, order)),
            "INSERT");
  // Taken after the purchase, which pays diamonds itself. The refused claims below must leave
  // exactly this amount, for the pass that is held as for the two that are not.
  const int64_t paid = server.account(player.id)->gems;
  EXPECT_GT(paid, gems);
  EXPECT_EQ(passes(), std::tuple(0, 30, -1, -1));
  for (const char* pass : {"monthlyTicket", "yearTicket", "raidTicket"}) {
    EXPECT_EQ(ask(player, "dailyevent.php", std::string("t@get&p@") + pass), "error") << pass;
  }
  EXPECT_EQ(server.account(player.id)->gems, paid);
  day(1);
  EXPECT_EQ(passes(), std::tuple(0, 29, -1, -1));
  // The day of purchase shows 30, the next one 29, and 28 days later 1 is left. One more day,
  // thirty after the purchase, and the pass reads as not held.
  day(28);
  EXPECT_EQ(passes(), std::tuple(0, 1, -1, -1));
  day(1);
  EXPECT_EQ(passes(), std::tuple(-1, 0, -1, -1)) << "the thirtieth mail came yesterday";
}

// Looks at tomorrow's meal, because today's 13:30 may already be past and the clock is only moved
// forward. From 5:00, 8 hours and 1800 seconds are 30'600 seconds, which is 13:30. Half an hour
// later, at 14:00 sharp, the meal is already over.
TEST_F(Rules, AMealIsServedUntilTheEndOfItsSecondHour) {
  const Player player = newPlayer();
  const auto meal = [&] { return askJson(player, "dailyevent.php", "t@check")["stamina12"]["flag"].toInt(0); };
  // The game day begins at 5 o'clock: to the next one's 13:30, then to 14:00.
  const int64_t halfPastOne = fromWorld<int64_t>(
      [](World& world) { return World::startOfDay(world.today() + 1) + (13 - 5) * 3600 + 1800 - world.now(); });
  sandbox.advance(1000.0 * static_cast<double>(halfPastOne));
  EXPECT_EQ(meal(), 1);
  sandbox.advance(1000.0 * 1800);
  EXPECT_EQ(meal(), 0);
}

}  // namespace
}  // namespace tulvex::tests
