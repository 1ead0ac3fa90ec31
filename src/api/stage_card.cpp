/*
 * Fetches what is told of a stage before play, sells a hard stage's plays back and skips stages.
 * Each public function builds a call and hands it to the server with a reader, which turns the
 * JSON reply into a struct before the caller's callback gets it. Card replies of both kinds,
 * ordinary and guild defence, share one reader. Nothing is kept here between calls.
 */
#include "api/stage_card.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

// Element souls are numbered in a row from here: element 1 is 30000 and element 6 is 30005.
constexpr int kFirstElementSoul = 30000;
constexpr int kElements = 6;

/// An item's number, or "dsoul_RANK_ELEMENT".
StageDrop readDrop(const Json& drop) {
  // "dsoul_3_2" is rank 3 of element 2 and becomes {30001, 2, 3}. The indices count on the word
  // itself yielding no number, so that the rank comes first.
  const std::string text = drop.toText("");
  if (!contains(text, "dsoul")) return {.no = drop.toInt(0)};
  const std::vector<int> numbers = splitNumbers(text, "_");
  // The element is checked before it enters the sum. A malformed soul keeps the number 0, which
  // marks a drop that cannot be shown.
  if (numbers.size() < 2 || numbers[1] < 1 || numbers[1] > kElements) return {};
  return {kFirstElementSoul + numbers[1] - 1, numbers[1], numbers[0]};
}

// The server's list may be a JSON container or one text of numbers; a missing one is read as empty
// text.
std::vector<int> readBarredHeroes(const Json& heroes) {
  if (!heroes.isContainer()) return splitNumbers(heroes.toText(""));
  return heroes.list([](const Json& no) { return no.toInt(); });
}

StageCard readCard(const Json& reply) {
  // Pairs a level with its text for the three VIP hints. Either may be absent by itself.
  const auto hint = [&](const char* level, const char* text) {
    return VipHint{reply[level].maybeInt(), reply[text].maybeText()};
  };
  return {.stageno = reply["stageno"].toInt(),
          .name = reply["name"].toText(),
          .info = reply["info"].toText(""),
          .type = reply["type"].toInt(0),
          .star = reply["star"].toInt(0),
          .level = reply["level"].toInt(0),
          .stamina = reply["stamina"].toInt(),
          .enemy = reply["enemy"].list(readFighter),
          .drop = reply["drop"].list(readDrop),
          .heroNG = readBarredHeroes(reply["heroNG"]),
          .chance = reply["chance"].toInt(0),
          .eliteReset = reply["eliteReset"].toInt(0),
          .moreResets = hint("eliteRe", "eliteReTxt"),
          .raidcnt = reply["raidcnt"].toInt(0),
          .raid = reply["raid"].toInt(0),
          .dailyTickets = hint("raidlv1", "raidtxt1"),
          .manySkips = hint("raidlv10", "raidtxt10")};
}

// Both steps of buying back share this call and differ in `step`: "check" asks for the terms,
// "buy" pays.
Call buyBackCall(const Server& server, std::string_view step, int stage) {
  return {"vipchance.php", Query("t", "elite").add("p", step).add("mid", server.accountId()).add("cid", stage)};
}

// `drop` is an object keyed by item number, so {"101": 3} becomes the row 101 with quantity 3. The
// key is text and goes through Json to become a number.
SkipResult readSkip(const Json& record) {
  SkipResult skip{record["exp"].toInt(0), record["gold"].toInt64(0)};
  for (const auto& [no, qty] : record["drop"].entries()) skip.drop.push_back({Json(no).toInt(), qty.toInt()});
  return skip;
}

SkipReply readSkips(const Json& reply) {
  return {reply["list"].container().list(readSkip), reply["DSoul"].list(readSoulChange), readLevelUp(reply["levelup"]),
          reply["rareShop"].toInt(0) == 1};
}

}  // namespace

// Level, rank and colour fall back to 1, the number has no fallback.
Fighter readFighter(const Json& record) {
  return {record["no"].toInt(), record["lv"].toInt(1), record["rank"].toInt(1), record["color"].toInt(1)};
}

void stageCard(Server& server, const PreparePost& which, Then<StageCard> then) {
  // Trials and time rifts have endpoints of their own; every other kind goes to the campaign's.
  // `mini` independently picks the query, and with it whether the stage is sent as "no" or "cid".
  const char* endpoint = which.kind == BattleKind::trial      ? "trial.php"
                         : which.kind == BattleKind::timeRift ? "timeRift.php"
                                                              : "new_campaign.php";
  const Query query = which.mini ? server.query("t", "info").add("no", which.stage)
                                 : server.query("t", "prepare").add("cid", which.stage);
  server.fetch({endpoint, query}, readCard, std::move(then));
}

void guildDefenseCard(Server& server, int target, Done<StageCard> done) {
  server.ask(
      {"guild_defense.php", server.query("t", "prepare").add("cid", target), {"no start", "finish", "no data", "dead"}},
      readCard, std::move(done));
}

void buyBackTerms(Server& server, int stage, Done<BuyBackTerms> done) {
  const auto read = [](const Json& reply) {
    return BuyBackTerms{reply["useGem"].toInt(), reply["lastRtChance"].toInt()};
  };
  server.ask(buyBackCall(server, "check", stage), read, std::move(done));
}

void buyPlaysBack(Server& server, int stage, Done<int64_t> done) {
  Call call = buyBackCall(server, "buy", stage);
  call.words = {"short"};
  // Set here and not in the shared helper, since the check step spends nothing.
  call.changes = Change::Records | Change::Header;
  server.ask(
      call, [](const Json& reply) { return reply["gem"].toInt64(); }, std::move(done));
}

void skipStage(Server& server, int stage, int times, Then<SkipReply> then, std::function<void()> onFailure) {
  server.fetch({.endpoint = "campaign_raid.php",
                .query = Query("mid", server.accountId()).add("cid", stage).add("ctime", times),
                .changes = Change::Records | Change::Header | Change::Team | Change::Items | Change::Heroes},
               readSkips, std::move(then), std::move(onFailure));
}

}  // namespace tulvex::api
