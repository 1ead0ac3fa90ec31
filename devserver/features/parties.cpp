// The saved parties, and the mercenaries that can join one.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Checks and stores the parties a player sets up, and lets members of a guild hire one another's
// heroes. Single parties and the three-team sets both pass through readParty, with one set of used
// numbers per request so that nobody fights twice. Offers and hiring share isForHire, and a hire
// is recorded for the day under owner and hero, which takes that hero off the player's list.
constexpr size_t kMostHeroes = 5, kMostSouls = 2, kGrandArenaTeams = 3;
// The kinds that `save` accepts. The numbered ones such as "garena1" are missing because saveTeams
// alone writes them.
constexpr std::string_view kKinds[]{"campaign", "arena",  "arenaDefense", "crusade",   "trial1",
                                    "trial2",   "trial3", "timeRift1",    "timeRift2", "guildDefense"};

/// `used` holds the heroes and souls that are spoken for.
Party readParty(const Account& owner, std::string_view heroes, std::string_view souls, std::set<int>& used) {
  Party party{parseInts(heroes), parseInts(souls)};
  // Souls that are not owned or already used are dropped quietly, while such heroes cause a
  // refusal. This runs before the size check, so three souls pass when one of them drops out.
  // Ownership is tested first, so an unowned soul does not enter `used`.
  std::erase_if(party.souls, [&](int no) { return !owner.souls.contains(no) || !used.insert(no).second; });
  require(!party.heroes.empty() && party.heroes.size() <= kMostHeroes && party.souls.size() <= kMostSouls);
  // Souls and heroes share `used`, so a hero with the number of an accepted soul would be refused.
  // Naming a hero twice fails at the second insert.
  for (const int no : party.heroes) require(owner.heroes.contains(no) && used.insert(no).second);
  return party;
}

Reply save(Call& call) {
  const std::string& kind = call.query.text("type");
  require(std::ranges::count(kKinds, kind) > 0);
  std::set<int> used;
  const std::string souls = call.query.has("dsdata") ? call.query.text("dsdata") : "";  // the name entry sends none
  // The right side is evaluated first, so a party that is refused leaves the saved one as it was.
  call.player().parties[kind] = readParty(call.player(), call.query.text("data"), souls, used);
  return Json{{"result", "ok"}};
}

/// The teams become the parties `kind` + "1" to "3".
Reply saveTeams(Call& call, const char* kind, const char* heroKey, const char* soulKey) {
  const auto heroes = split(call.query.text(heroKey), "/"), souls = split(call.query.text(soulKey), "/");
  // The hero text must have exactly three groups. Fewer soul groups make at() throw below, so a
  // team without souls still needs its place between the slashes.
  require(heroes.size() == kGrandArenaTeams);
  // Shared by the three teams: a hero of team 1 is refused in team 2, and a soul of team 1 is
  // dropped from team 2.
  std::set<int> used;
  for (size_t i = 0; i < kGrandArenaTeams; ++i) {
    call.player().parties[fmt::format("{}{}", kind, i + 1)] = readParty(call.player(), heroes[i], souls.at(i), used);
  }
  return Json{{"result", "ok"}};
}

// A hero of level 30 costs 500 + 3000 = 3500 gold.
int hireCost(const Hero& hero) { return 500 + 100 * hero.lv; }

/// A player can hire each hero once a day.
Json& hiresToday(Call& call) { return todaysDocument(call.world, call.player(), "hires"); }
// Hero number 17 of account 42 becomes "42/17". The owner is needed because several accounts can
// have the same hero.
std::string hireKey(const Account& owner, const Hero& hero) { return fmt::format("{}/{}", owner.id, hero.no); }

// The hero's own `merGuild` decides, not the owner's guild. Without the test for 0, a player
// outside a guild would match a hero whose `merGuild` is 0.
bool isForHire(Call& call, const Account& owner, const Hero& hero) {
  const Account& player = call.player();
  return owner.id != player.id && player.guildId != 0 && hero.merGuild == player.guildId &&
         !hiresToday(call).contains(hireKey(owner, hero));
}

Reply offers(Call& call) {
  Json list = Json::array();
  for (const AccountId id : call.world.accountIds()) {
    const Account& owner = call.world.account(id);
    for (const auto& [no, hero] : owner.heroes) {
      if (!isForHire(call, owner, hero)) continue;
      list.push_back({{"no", no},
                      {"mid", id},
                      {"name", owner.name},
                      {"lv", hero.lv},
                      {"rank", hero.rank},
                      {"color", hero.color},
                      {"cost", hireCost(hero)}});
    }
  }
  return list;
}

Reply hire(Call& call) {
  const Account& owner = call.world.account(call.query.id("eid"));
  // A hero number that the owner does not have makes at() throw.
  const Hero& hero = owner.heroes.at(call.query.number("cno"));
  const Json refused{{"result", "ng"}};
  // Tested again here because the client's list may be old: the hero may have been hired or
  // withdrawn since.
  require(isForHire(call, owner, hero), refused);
  spendGold(call.player(), hireCost(hero), refused);
  // Recorded only after the payment, so a hire that fails for lack of gold leaves the hero on
  // offer.
  hiresToday(call)[hireKey(owner, hero)] = true;
  return Json{{"result", "ok"}};
}

}  // namespace

void addParties(Registry& registry) {
  registry.on("party.php", "proc@save", save);
  registry.on("party.php", "proc@saveGA", [](Call& call) { return saveTeams(call, "garena", "data", "dsdata"); });
  registry.on("grandArena.php", "t@partySave",
              [](Call& call) { return saveTeams(call, "garenaDefense", "party", "ds"); });
  registry.on("mercenary.php", "t@check", offers);
  registry.on("mercenary.php", "t@hire", hire);
}

}  // namespace tulvex::dev
