// Diamonds for gold, and diamonds for stamina.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/features/vip.h"
#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

constexpr int kExchangeOpensAtLevel = 3;
constexpr int kExchangesPerPrice = 5;
constexpr int kLuckyPercent = 25;
constexpr int kRecoveredStamina = 120;

// A count from another day reads as 0 without being erased. A document with no day yields -1,
// which does not match today either.
int usesToday(Call& call, const char* what) {
  const Json& uses = call.document(what);
  return uses.value("day", int64_t{-1}) == call.world.today() ? uses.value("count", 0) : 0;
}

// Takes the count before replacing the document, so the first use of a new day writes 1 under the
// new date.
void countUse(Call& call, const char* what) {
  const int count = usesToday(call, what) + 1;
  call.document(what) = {{"day", call.world.today()}, {"count", count}};
}

// With 7 exchanges made of 20 allowed, a player of level 10 is offered 7500 gold for 20 gems, and
// a row of min(13, 5 - 2) = 3 at that price.
Json goldTerms(Call& call) {
  const Account& player = call.player();
  require(player.level >= kExchangeOpensAtLevel, fmt::format("lv error {}", kExchangeOpensAtLevel));
  const int made = usesToday(call, "goldExchange"), allowed = goldExchangesAt(player.vip);
  const int atThisPrice = std::min(allowed - made, kExchangesPerPrice - made % kExchangesPerPrice);
  const int gold = 5000 + 250 * player.level;
  Json terms{{"chance", made},
             {"chanceMax", allowed},
             {"getGold", gold},
             {"useLast", atThisPrice},
             {"multiGold", gold * atThisPrice}};
  // Left out once the day's exchanges are used up. exchange tells by its absence that it has to
  // refuse.
  if (made < allowed) terms["useGem"] = 10 * (1 + made / kExchangesPerPrice);
  return terms;
}

Json vipOffer(int vip, const char* what, int times) {
  return {
      {"vip", vip},
      {"viptxt", fmt::format("本日の回数を使いきりました。\nVIP{}になると、{}が1日{}回できます。", vip, what, times)}};
}

Reply exchange(Call& call, bool wholeRow) {
  Account& player = call.player();
  const Json terms = goldTerms(call);
  if (!terms.contains("useGem")) {
    // At the top VIP level there is no higher one to offer, so the refusal is a plain error.
    require(player.vip < kTopVip, "chanceOver");
    Json refusal = vipOffer(player.vip + 1, "ゴールド交換", goldExchangesAt(player.vip + 1));
    refusal["chanceOver"] = 1;
    return refusal;
  }
  Json results = Json::array();
  // The terms were read once before the loop. That holds for a whole row, because useLast ends
  // where the price would rise.
  for (int left = wholeRow ? terms["useLast"].get<int>() : 1; left > 0; --left) {
    // One exchange in four pays double or triple. multiGold in the terms is the sum without this
    // luck.
    const int luck = call.world.chance(kLuckyPercent) ? call.world.random(2, 3) : 1;
    const int gold = terms["getGold"].get<int>() * luck;
    spendGems(player, terms["useGem"], "gem short");
    player.gold += gold;
    countUse(call, "goldExchange");
    noteDaily(call.world, player, "goldCnt");
    results.push_back({{"onceGem", terms["useGem"]}, {"gold", gold}, {"per", luck}});
  }
  // Reads the terms again after the uses are counted, so the client sees the next price and what
  // is left.
  Json reply = goldTerms(call);
  reply.update({{"result", results}, {"afterGem", player.gems}});
  return reply;
}

Json staminaTerms(Call& call) {
  const int vip = call.player().vip, made = usesToday(call, "staminaRecovery");
  Json terms{
      {"useGem", 50 * (1 + made / 2)}, {"staminaChance", made}, {"lastStChance", staminaRecoveriesAt(vip) - made}};
  if (vip < kTopVip) terms.update(vipOffer(vip + 1, "スタミナ回復", staminaRecoveriesAt(vip + 1)));
  return terms;
}

Reply buyStamina(Call& call) {
  Account& player = call.player();
  const Json terms = staminaTerms(call);
  require(terms["lastStChance"] > 0);
  spendGems(player, terms["useGem"]);
  // Adds to whatever the player has, with no upper limit applied here.
  player.stamina += kRecoveredStamina;
  countUse(call, "staminaRecovery");
  return Json{{"nowStamina", player.stamina}, {"gem", player.gems}};
}

}  // namespace

void addCurrency(Registry& registry) {
  registry.on("vipchance.php", "t@gold&p@check", goldTerms);
  registry.on("vipchance.php", "t@gold&p@once", [](Call& call) { return exchange(call, false); });
  registry.on("vipchance.php", "t@gold&p@all", [](Call& call) { return exchange(call, true); });
  registry.on("vipchance.php", "t@stamina&p@check", staminaTerms);
  registry.on("vipchance.php", "t@stamina&p@buy", buyStamina);
}

}  // namespace tulvex::dev
