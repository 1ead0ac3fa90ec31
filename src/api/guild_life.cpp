/*
 * Carries the shared life of a guild: its message board, the heroes lent as mercenaries and the
 * defence. Each request sends one command to one of three endpoints and passes a reader that
 * builds the value for `done`. The mercenary steps share a query builder and differ in `m`, and
 * those about a single hero add its `id`. Requests that only look leave `changes` out.
 */
#include "api/guild_life.h"

#include <algorithm>

#include "api/names.h"
#include "api/party.h"
#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kBoard = "guild_chat.php";
constexpr const char* kGuild = "guild.php";
constexpr const char* kDefense = "guild_defense.php";
/// Far more than any player has; each slot is drawn.
constexpr int kMostSlots = 100;

// Adds the step as `m` to the same command that mercenarySlots sends without one to list the
// player's slots.
Query mercenaryCommand(const Server& server, std::string_view step) {
  return server.query("t", "mercenary").add("m", step);
}

BoardPost readPost(const Json& record) {
  return {readPlayerCard(record), record["id"].toInt64(), record["mid"].toInt64(), record["time"].toText(""),
          record["text"].toText()};
}

MercenaryHero readHero(const Json& record) {
  return {record["id"].toInt64(),  record["no"].toInt(),     record["lv"].toInt(1),
          record["rank"].toInt(1), record["color"].toInt(1), readName(record["name"], "")};
}

// A hero and its earnings lie in one record, so that record also goes to readHero for the base
// part.
MercenarySlot readSlot(const Json& record) {
  return {readHero(record), record["money"].toInt64(0), record["pasttime"].toInt(0)};
}

// Two outcomes share Recall. `wait` is set only when the hero can't return yet, and `money` is
// then left at 0, so callers must test `wait` before they use the gold.
Recall readRecall(const Reply& reply) {
  if (!reply.holds("time30minutes")) return {.money = reply["money"].toInt64(), .pasttime = reply["pasttime"].toInt(0)};
  // The wait is the second word of the raw response: "time30minutes 600" splits into two pieces
  // and gives 600. With a single piece there is no time to read, and the reply is refused.
  const auto pieces = split(reply.response, " ");
  if (pieces.size() < 2) throw Unusable("expected the time to wait");
  return {.wait = Json(pieces[1]).toInt()};
}

}  // namespace

void boardPosts(Server& server, Done<std::vector<BoardPost>> done) {
  const auto read = [](const Json& reply) { return reply.container()["list"].list(readPost); };
  server.ask({kBoard, server.query("t", "view")}, read, std::move(done));
}

void writePost(Server& server, const std::string& text, Done<bool> done) {
  server.ask({.endpoint = kBoard,
              .query = server.query("t", "post").add("text", text),
              .words = {"long", "ng"},
              .changes = Change::Records},
             readAgreed, std::move(done));
}

void deletePost(Server& server, int64_t id, Done<bool> done) {
  // `tid` takes the id of the post, not the `mid` of its writer; BoardPost holds both.
  const Query query = server.query("t", "delete").add("tid", id);
  server.ask({.endpoint = kBoard, .query = query, .exactWords = {"no data", "other user"}, .changes = Change::Records},
             readAgreed, std::move(done));
}

void mercenarySlots(Server& server, Done<MercenarySlots> done) {
  const auto read = [](const Json& reply) {
    // merMax decides how many slots are drawn, so it is held between 0 and kMostSlots: 250 becomes
    // 100 and -1 becomes 0. merNow and the list are not limited by it.
    return MercenarySlots{reply["merNow"].toInt(), std::clamp(reply["merMax"].toInt(), 0, kMostSlots),
                          reply["list"].list(readSlot)};
  };
  server.ask({kGuild, server.query("t", "mercenary")}, read, std::move(done));
}

void mercenaryCandidates(Server& server, Done<std::vector<MercenaryHero>> done) {
  // Here the reply is itself the list, while guildMercenaries finds its heroes under `list`.
  const auto read = [](const Json& reply) { return reply.container().list(readHero); };
  server.ask({kGuild, mercenaryCommand(server, "select")}, read, std::move(done));
}

void dispatchMercenary(Server& server, int64_t id, Done<bool> done) {
  server.ask({.endpoint = kGuild,
              .query = mercenaryCommand(server, "start").add("id", id),
              .words = {"countover"},
              .changes = Change::Records | Change::Heroes},
             readAgreed, std::move(done));
}

// Lists Header too, unlike dispatchMercenary, because the player's gold changes when a hero
// returns.
void recallMercenary(Server& server, int64_t id, Done<Recall> done) {
  server.ask({.endpoint = kGuild,
              .query = mercenaryCommand(server, "end").add("id", id),
              .changes = Change::Records | Change::Header | Change::Heroes},
             readRecall, std::move(done));
}

void guildMercenaries(Server& server, Done<std::vector<MercenaryHero>> done) {
  const auto read = [](const Json& reply) { return reply.container()["list"].list(readHero); };
  server.ask({kGuild, mercenaryCommand(server, "other")}, read, std::move(done));
}

void viewMercenary(Server& server, int64_t id, Done<HeroRow> done) {
  server.ask({kGuild, mercenaryCommand(server, "view").add("id", id)}, readHeroRow, std::move(done));
}

void defenseCheck(Server& server, Done<Defense> done) {
  const auto readTarget = [](const Json& record) {
    return DefenseTarget{readName(record["name"]), record["hp"].toDouble(), record["inv"].toDouble(0)};
  };
  const auto read = [readTarget](const Json& reply) {
    // `result` is read without a fallback: 0 is itself an answer, undecided, and a default of 0
    // could not be told from it.
    return Defense{reply["result"].toInt(), reply["guildClass"].toInt(0), reply["list"].list(readTarget)};
  };
  server.ask({kDefense, server.query("t", "check")}, read, std::move(done));
}

void beginDefense(Server& server, Done<Accepted> done) {
  server.ask({.endpoint = kDefense,
              .query = server.query("t", "mastergo"),
              .words = {"no master", "time"},
              .changes = Change::Records},
             readAccepted, std::move(done));
}

}  // namespace tulvex::api
