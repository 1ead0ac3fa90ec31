/*
 * Checks that a client and its sandbox server hold the same numbers for one player. Each side is
 * flattened into a map from names to numbers, and the same helpers name the figures of heroes and
 * souls, so the comparison needs to know nothing of either side's types. differencesFromServer()
 * runs both conversions and reports the names whose values differ.
 */
#include "tools/agreement.h"

#include <fmt/core.h>

#include "devserver/dev_server.h"
#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/world.h"

namespace tulvex::tools {
namespace {

// Serves the client's hero rows as well as the server's heroes, which share these field names.
// Power is passed in because the server's is worked out from the masters on the spot, while the
// client's is the one stored in its row.
template <class Hero, class Skills>
void addHero(Figures& figures, const Hero& hero, const Skills& skills, int power) {
  const auto set = [&](const std::string& name, int value) {
    figures[fmt::format("hero {} {}", hero.no, name)] = value;
  };
  set("lv", hero.lv);
  set("exp", hero.exp);
  set("rank", hero.rank);
  set("color", hero.color);
  set("power", power);
  for (size_t i = 0; i < hero.slots.size(); ++i) {
    set(fmt::format("slot{}no", i + 1), hero.slots[i].no);
    set(fmt::format("slot{}lv", i + 1), hero.slots[i].lv);
    set(fmt::format("slot{}exp", i + 1), hero.slots[i].exp);
  }
  for (size_t i = 0; i < skills.size(); ++i) set(fmt::format("skill{}lv", i + 1), skills[i]);
}

void addSoul(Figures& figures, int no, int lv, int qty) {
  figures[fmt::format("soul {} lv", no)] = lv;
  figures[fmt::format("soul {} qty", no)] = qty;
}

Figures figuresOf(const dev::World& world, const dev::Account& account) {
  Figures figures{{"gold", account.gold},
                  {"diamonds", account.gems},
                  {"stamina", account.stamina},
                  {"stamina cap", dev::staminaMax(world, account)},
                  {"team level", account.level}};
  for (const auto& [no, qty] : account.items) figures[fmt::format("item {}", no)] = qty;
  for (const auto& [no, hero] : account.heroes) addHero(figures, hero, hero.skills, heroPower(world.masters(), hero));
  for (const auto& [no, soul] : account.souls) addSoul(figures, no, soul.lv, soul.qty);
  return figures;
}

}  // namespace

Figures figuresOf(const App& app) {
  const Player& player = app.player;
  Figures figures{{"gold", player.MONEY},
                  {"diamonds", player.GEM},
                  {"stamina", player.STAMINA},
                  {"stamina cap", player.STAMINA_MAX},
                  {"team level", player.LEVEL}};
  for (const auto& [no, qty] : app.local.items()) figures[fmt::format("item {}", no)] = qty;
  for (const HeroRow& hero : app.local.heroes()) addHero(figures, hero, hero.skillLv, hero.power);
  for (const SoulRow& soul : app.local.souls()) addSoul(figures, soul.no, soul.lv, soul.qty);
  return figures;
}

std::string differencesFromServer(Client& client) {
  if (!client.sandbox.hasServer()) throw std::runtime_error("the server is not the sandbox's own");
  Figures local = figuresOf(client.app), served;
  client.sandbox.server().edit(
      [&](dev::World& world) { served = figuresOf(world, world.account(client.app.player.AID)); });
  // A name that only the server has enters with 0, so the loop below visits the names of both
  // sides. If the server alone has 3 of item 12, the report says client 0, server 3. In the
  // opposite case served[name] supplies the 0.
  for (const auto& [name, value] : served) local.try_emplace(name, 0);

  std::string differences;
  for (const auto& [name, value] : local) {
    if (value != served[name]) differences += fmt::format("\n  {}: client {}, server {}", name, value, served[name]);
  }
  return differences;
}

}  // namespace tulvex::tools
