// Sending heroes out as mercenaries and calling them back. Hiring one belongs with the parties.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/guilds.h"
#include "devserver/hero_stats.h"

namespace tulvex::dev {
namespace {

// Lends a player's heroes to the guild and brings them back with their earnings. A hero is out
// while its `merGuild` is not 0, and `merTime` is when the stay began; the lists, the slot limit
// and the handlers all go by these fields. Requests name a hero by one id that also contains the
// owner, which `heroCard` builds and `askedOwner` and `askedHero` take apart.
constexpr int kShortestStay = 30 * 60;
/// A hero's id is its owner's times this, plus its number.
constexpr int64_t kIdsPerOwner = 100'000;

// VIP 0 to 4 have two slots, and every five levels add one: VIP 5 has three.
int slotsOf(const Account& player) { return 2 + player.vip / 5; }

int64_t heroesOut(const Account& player) {
  return std::ranges::count_if(player.heroes, [](const auto& entry) { return entry.second.merGuild != 0; });
}

Json heroCard(const Account& owner, const Hero& hero) {
  // Owner 12 and hero 501 give 1200501; dividing by `kIdsPerOwner` returns 12 and the remainder is
  // 501. Hero numbers must stay below that factor for this to work.
  return {{"id", owner.id * kIdsPerOwner + hero.no},
          {"no", hero.no},
          {"lv", hero.lv},
          {"rank", hero.rank},
          {"color", hero.color}};
}

Account& askedOwner(Call& call) { return call.world.account(call.query.id("id") / kIdsPerOwner); }

Hero& askedHero(Call& call) { return askedOwner(call).heroes.at(static_cast<int>(call.query.id("id") % kIdsPerOwner)); }

// For actions that change the hero: refuses an id whose owner is not the player.
Hero& ownAskedHero(Call& call) {
  require(askedOwner(call).id == call.player().id);
  return askedHero(call);
}

Reply slots(Call& call) {
  const Account& player = call.player();
  Json list = Json::array();
  for (const auto& [no, hero] : player.heroes) {
    if (hero.merGuild == 0) continue;
    // "money" here is what the stay has earned so far, whereas in the reply of `recall` it is the
    // player's gold.
    list.emplace_back(heroCard(player, hero))
        .update({{"money", mercenaryIncome(call.world, hero)}, {"pasttime", call.world.now() - hero.merTime}});
  }
  return Json{{"merNow", list.size()}, {"merMax", slotsOf(player)}, {"list", list}};
}

Reply candidates(Call& call) {
  Json list = Json::array();
  for (const auto& [no, hero] : call.player().heroes) {
    if (hero.merGuild == 0) list.push_back(heroCard(call.player(), hero));
  }
  return list;
}

Reply dispatch(Call& call) {
  const Account& player = call.player();
  Hero& hero = ownAskedHero(call);
  require(player.guildId != 0 && hero.merGuild == 0);
  // The count is taken before this hero leaves, so with two slots a second hero may go and a third
  // gets "countover".
  require(heroesOut(player) < slotsOf(player), "countover");
  dispatchMercenary(call.world, player, hero);
  noteDaily(call.world, player, "mercenaryCnt");
  return Json{{"result", "ok"}};
}

Reply recall(Call& call) {
  Hero& hero = ownAskedHero(call);
  require(hero.merGuild != 0);
  // Read before the recall, because the reply still needs the length of the stay afterwards.
  const int64_t stay = call.world.now() - hero.merTime;
  // The refusal carries the seconds still to wait: after 1000 seconds it says 800.
  require(stay >= kShortestStay, "time30minutes " + std::to_string(kShortestStay - stay));
  recallMercenary(call.world, call.player(), hero);
  return Json{{"money", call.player().gold}, {"pasttime", stay}};
}

Reply ofTheGuild(Call& call) {
  Json list = Json::array();
  for (const Account* member : membersOf(call.world, guildOf(call))) {
    for (const auto& [no, hero] : member->heroes) {
      if (hero.merGuild != 0) list.emplace_back(heroCard(*member, hero))["name"] = member->name;
    }
  }
  return Json{{"list", list}};
}

Reply view(Call& call) {
  const Hero& hero = askedHero(call);
  // Any member's hero may be viewed, but only while it is out for the player's own guild.
  require(guildOf(call).at("id") == hero.merGuild);
  return heroRecord(call.masters(), askedOwner(call).id, hero);
}

}  // namespace

void addGuildMercenaries(Registry& registry) {
  registry.on("guild.php", "t@mercenary", slots);
  registry.on("guild.php", "t@mercenary&m@select", candidates);
  registry.on("guild.php", "t@mercenary&m@start", dispatch);
  registry.on("guild.php", "t@mercenary&m@end", recall);
  registry.on("guild.php", "t@mercenary&m@other", ofTheGuild);
  registry.on("guild.php", "t@mercenary&m@view", view);
}

}  // namespace tulvex::dev
