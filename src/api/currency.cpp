/*
 * Handles the exchange of diamonds for gold and the recovery of stamina, which share an endpoint
 * and one form of command. Each has a check that reads today's terms and a command that spends.
 * Some answers are bare words or carry a VIP offer instead of a result, so the readers sort these
 * out before they ask for the ordinary fields.
 */
#include "api/currency.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kEndpoint = "vipchance.php";

// The goods go under "t" and the step under "p": the gold check sends "gold" and "check".
Query command(const Server& server, std::string_view goods, std::string_view step) {
  return Query("t", goods).add("p", step).add("mid", server.accountId());
}

// An offer needs both the level and its text; with one alone there is none.
std::optional<VipOffer> readOffer(const Json& reply) {
  if (!reply["vip"].present() || !reply["viptxt"].present()) return {};
  return VipOffer{reply["vip"].toInt(), reply["viptxt"].toText()};
}

GoldTerms readTerms(const Json& reply) {
  return {.chance = reply["chance"].toInt(),
          .chanceMax = reply["chanceMax"].toInt(),
          .useGem = reply["useGem"].maybeInt(),
          .getGold = reply["getGold"].toInt64(0),
          .useLast = reply["useLast"].toInt(0),
          .multiGold = reply["multiGold"].toInt64(0)};
}

GoldExchange readExchange(const Json& reply) {
  // The offer counts only together with "chanceOver". The early return leaves `result` empty and
  // skips fields that the ordinary answer must have.
  if (const auto offer = readOffer(reply); offer && reply["chanceOver"].present()) return {.offer = offer};
  const auto readResult = [](const Json& row) {
    return GoldResult{row["onceGem"].toInt(), row["gold"].toInt64(), row["per"].toDouble(1)};
  };
  return {
      .result = reply["result"].list(readResult), .afterGem = reply["afterGem"].toInt64(), .terms = readTerms(reply)};
}

}  // namespace

void goldCheck(Server& server, Done<GoldCheck> done) {
  // Handles what is not a level lock. It takes a copy of `done`, as the callback below needs one
  // too.
  const OnReply otherwise = Server::answering(
      {"noData"}, [](const Json& reply) { return GoldCheck{.terms = readTerms(reply)}; }, done);
  server.getDBdata(server.address(kEndpoint), command(server, "gold", "check").text(), [=](const Reply& reply) {
    // The lock arrives as words: "lv error 30" splits into three pieces, and the third, "30", is
    // the level, kept as text. With fewer pieces there is no level to show, and the reply goes the
    // ordinary way.
    const std::vector<std::string> pieces = split(reply.response, " ");
    if (!reply.holds("lv error") || pieces.size() < 3) return otherwise(reply);
    done({GoldCheck{.lockedUntilLevel = pieces[2]}});
  });
}

void goldExchange(Server& server, bool wholeRow, Done<GoldExchange> done) {
  server.ask({.endpoint = kEndpoint,
              .query = command(server, "gold", wholeRow ? "all" : "once"),
              .exactWords = {"chanceOver", "gem short", "noData"},
              .changes = Change::Header},
             readExchange, std::move(done));
}

void staminaCheck(Server& server, Then<StaminaTerms> then) {
  const auto read = [](const Json& reply) {
    return StaminaTerms{reply["useGem"].toInt(), reply["staminaChance"].toInt(), reply["lastStChance"].toInt(),
                        readOffer(reply)};
  };
  server.fetch({kEndpoint, command(server, "stamina", "check")}, read, std::move(then));
}

// Unlike the other commands, this one succeeds with any usable record, whatever words it holds, and is refused only
// by the bare word "error".
void staminaBuy(Server& server, Done<StaminaRecovery> done) {
  const auto read = [](const Json& reply) {
    return StaminaRecovery{reply["nowStamina"].toInt(), reply["gem"].toInt64()};
  };
  // Returns whether the reply was dealt with. A refusal counts as dealt with, while an unreadable
  // record returns false without calling `done`.
  const auto use = [read, done](const Reply& reply) {
    if (reply.response == "error") {
      if (done) done({.word = "error"});
      return true;
    }
    const std::optional<StaminaRecovery> recovered = tryRead(reply, read);
    if (recovered && done) done({recovered});
    return recovered.has_value();
  };
  // The last callback reports an outcome with neither value nor word, which lets a caller tell a
  // failed request from the refusal "error".
  server.command(server.address(kEndpoint), command(server, "stamina", "buy").text(), Change::Header, use,
                 [done](const Reply&) {
                   if (done) done({});
                 });
}

}  // namespace tulvex::api
