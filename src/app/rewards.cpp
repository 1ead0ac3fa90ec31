/*
 * Applies what a reply has granted to the player's state and the local tables. The two read
 * functions turn JSON entries into plain structs; `storeReward` then sets the currencies, moves
 * the items, saves the souls and adds the heroes, gathering news for the screen as it goes.
 */
#include "app/rewards.h"

#include <fmt/core.h>

#include "app/app.h"

namespace tulvex {
namespace {

void storeSoul(LocalTables& local, const SoulChange& soul, RewardNews& news) {
  // Looked up before the save, which writes that same soul. A soul missing locally counts as level
  // 0 whatever `blv` says, so reaching level 1 gives `dsnew_7_1` for soul 7, while going from 2 to
  // 3 gives `dslvup_7_3`. At an unchanged level only the pieces are stored.
  const int before = local.soul(soul.no) ? soul.blv : 0;
  local.saveSoul({soul.no, soul.alv, soul.aqty});
  if (soul.alv == before) return;
  news.soulAnnouncements.push_back(fmt::format("{}_{}_{}", before <= 0 ? "dsnew" : "dslvup", soul.no, soul.alv));
}

void storeItems(LocalTables& local, const Reward& reward) {
  if (!reward.before) {
    for (const ItemRow& item : reward.items) local.controllLocalItems(item.no, item.qty);
    for (const HeroPrize& prize : reward.heroPrizes) local.controllLocalItems(prize.sno, prize.qty);
    return;
  }
  // Counted from one value before, an item that comes twice in the reply must move by the sum.
  std::map<int, int> changes;
  for (const ItemRow& item : reward.items) changes[item.no] += item.qty;
  // A prize is credited to its item `sno`, not to the hero: 3 of item 40 and a prize of 2 more
  // make one change of 5.
  for (const HeroPrize& prize : reward.heroPrizes) changes[prize.sno] += prize.qty;
  for (const auto& [no, change] : changes) {
    if (change != 0) local.changeItemOnce(no, *reward.before, change);
  }
}

}  // namespace

std::string HeroPrize::announcement() const {
  return isNew ? fmt::format("newhero_{}", no) : fmt::format("changehero_{}_{}", no, qty);
}

SoulChange readSoulChange(const Json& entry) {
  return {entry["no"].toInt(), entry["blv"].toInt(0), entry["alv"].toInt(), entry["aqty"].toInt()};
}

HeroPrize readHeroPrize(const Json& entry) {
  return {entry["no"].toInt(), entry["sno"].toInt(), entry["qty"].toInt(), entry["new"].toInt(0) == 1};
}

RewardNews storeReward(App& app, const Reward& reward) {
  Player& player = app.player;
  // A total from the reply replaces the local value, and the gain counts only without one: 100
  // with a gain of 50 becomes 150, but a told total of 120 gives 120.
  player.MONEY = reward.money.value_or(player.MONEY + reward.moneyGain);
  player.GEM = reward.gem.value_or(player.GEM + reward.gemGain);
  player.STAMINA = reward.stamina.value_or(player.STAMINA + reward.staminaGain);

  RewardNews news;
  storeItems(app.local, reward);
  for (const SoulChange& soul : reward.souls) storeSoul(app.local, soul, news);
  for (const HeroRow& hero : reward.joinedHeroes) {
    if (app.local.addHero(hero)) news.newHeroes.push_back(hero.no);
  }
  return news;
}

}  // namespace tulvex
