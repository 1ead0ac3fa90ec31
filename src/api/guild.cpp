/*
 * Turns guild actions, from looking one up to disbanding it, into server calls, and the JSON
 * replies into plain structs. Each request builds a query whose `t` names the command, adds its
 * parameters and hands `server.ask` a reader along with the caller's `done`. The readers are
 * shared: the player's own guild, the guild list and the search go through readSummary, and rows
 * of members through readMember. Requests that alter something also list in `changes` what they
 * touch, while plain lookups leave it out. Nothing is kept here between calls.
 */
#include "api/guild.h"

#include "api/names.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kFront = "guild_front.php";
constexpr const char* kControl = "guild_control.php";
constexpr int kCountry = 81;

// The viewflag number is cast, not mapped, so the values of JoinMethod are the server's own and
// can't be renumbered freely: 10 becomes Approval. The numeric fallbacks repeat the defaults of
// GuildSummary.
GuildSummary readSummary(const Json& record) {
  return {.id = record["id"].toInt64(),
          .name = readName(record["name"]),
          .logo = record["logo"].toText(""),
          .manifest = record["manifest"].toText(""),
          .requestlv = record["requestlv"].toInt(1),
          .member = record["member"].toInt(0),
          .memberMax = record["memberMax"].toInt(0),
          .viewflag = static_cast<JoinMethod>(record["viewflag"].toInt()),
          .request = record["request"].toInt(0)};
}

// Filled by position: the PlayerCard base first, then mid, guildclass and login in the order
// GuildMember declares them. Since mid and login have the same type, swapping them in the struct
// would still compile and mix them up.
GuildMember readMember(const Json& record) {
  return {readPlayerCard(record), record["mid"].toInt64(0), record["guildclass"].toInt(0), record["login"].toInt64(0)};
}

// Tests for a waiting time first, as it shows in the words of the reply and not in `result`.
// "cooldown" together with "same" gives WaitForSameGuild, "cooldown" without it WaitForOtherGuild.
// A result other than "request" or "join" gives Nothing and not a failure.
Joining readJoining(const Reply& reply) {
  if (reply.holds("cooldown")) return reply.holds("same") ? Joining::WaitForSameGuild : Joining::WaitForOtherGuild;
  const std::string result = reply["result"].toText();
  return result == "request" ? Joining::Requested : result == "join" ? Joining::Joined : Joining::Nothing;
}

// Logos are sent with hyphens, so "a_b_c" goes out as "a-b-c". Both requests that send a logo,
// founding a guild and saving its settings, pass it through here; readSummary leaves it as
// received.
std::string iconId(const std::string& logo) { return replaceAll(logo, "_", "-"); }

// Approving and rejecting are one command and differ only in `f`, 1 or 0. Each caller brings its
// own reader for the reply.
Call decision(const Server& server, int64_t id, bool approved) {
  return {.endpoint = kFront,
          .query = server.query("t", "reqResponse").add("id", id).add("f", approved ? 1 : 0),
          .changes = Change::Records};
}

}  // namespace

// Only a vip of exactly 1 counts: 0, 2 or a missing field gives false. This also reads the base
// part of members, applicants and board posts, whose other fields lie in the same record.
PlayerCard readPlayerCard(const Json& record) {
  return {readName(record["name"]), record["avatar"].toInt(0), record["lv"].toInt(1), record["vip"].toInt(0) == 1};
}

void guildCheck(Server& server, Done<GuildDetail> done) {
  // The guild's own fields lie at the top of the reply, beside `myClass` and `list`, so the whole
  // reply goes to readSummary for the base part.
  const auto read = [](const Json& reply) {
    return GuildDetail{readSummary(reply), reply["myClass"].toInt(), reply["list"].list(readMember)};
  };
  server.ask({.endpoint = "guild.php", .query = server.query("t", "check"), .exactWords = {"no guild"}}, read,
             std::move(done));
}

void guildList(Server& server, Done<std::vector<GuildSummary>> done) {
  const auto read = [](const Json& reply) { return reply.container().list(readSummary); };
  server.ask({kFront, server.query("t", "list")}, read, std::move(done));
}

void searchGuild(Server& server, const std::string& id, Done<GuildSummary> done) {
  server.ask({.endpoint = kFront, .query = server.query("t", "search").add("id", id), .exactWords = {"NODATA"}},
             readSummary, std::move(done));
}

// `changes` is fixed before the answer is known, so Team is listed even when the outcome is only a
// request or a wait.
void joinGuild(Server& server, int64_t id, Done<Joining> done) {
  server.ask({.endpoint = kFront,
              .query = server.query("t", "request").add("id", id),
              .exactWords = {"over", "already", "private"},
              .changes = Change::Records | Change::Team},
             readJoining, std::move(done));
}

void foundGuild(Server& server, const GuildCharter& charter, Done<int64_t> done) {
  Query query = server.query("t", "create").add("name", charter.name).add("logo", iconId(charter.logo));
  query.add("country", kCountry).add("manifest", charter.manifest);
  const auto read = [](const Json& reply) { return reply["gem"].toInt64(); };
  server.ask({.endpoint = kFront, .query = query, .changes = Change::Records | Change::Header | Change::Team}, read,
             std::move(done));
}

void leaveGuild(Server& server, Done<Accepted> done) {
  server.ask({.endpoint = kFront,
              .query = server.query("t", "withdraw"),
              .words = {"mercenary"},
              .changes = Change::Records | Change::Team},
             readAccepted, std::move(done));
}

void joinRequests(Server& server, Done<JoinRequests> done) {
  const auto readRequest = [](const Json& record) {
    return JoinRequest{readPlayerCard(record), record["id"].toInt64(), record["time"].toInt64(0)};
  };
  // Copies readRequest into the lambda, so that the reader does not depend on a local of this
  // function.
  const auto read = [readRequest](const Json& reply) {
    return JoinRequests{reply["cnt"].toInt(), reply["maxCnt"].toInt(), reply["list"].list(readRequest)};
  };
  server.ask({kFront, server.query("t", "reqCheck")}, read, std::move(done));
}

void approveRequest(Server& server, int64_t id, Done<bool> done) {
  // Only "already" gives false; a reply with no `result` falls back to an empty text and counts as
  // approved.
  const auto read = [](const Json& reply) { return reply.container()["result"].toText("") != "already"; };
  server.ask(decision(server, id, true), read, std::move(done));
}

void rejectRequest(Server& server, int64_t id, Done<Accepted> done) {
  server.ask(decision(server, id, false), readAccepted, std::move(done));
}

void guildRoster(Server& server, Done<GuildRoster> done) {
  const auto read = [](const Json& reply) {
    return GuildRoster{reply["member"].toInt(), reply["memberMax"].toInt(), reply["list"].list(readMember)};
  };
  server.ask({kControl, server.query("t", "member").add("s", 1)}, read, std::move(done));
}

// Takes the `mid` of a GuildMember, which is sent under the name `eid`.
void expelMember(Server& server, int64_t mid, Done<Accepted> done) {
  server.ask({.endpoint = kControl, .query = server.query("t", "exile").add("eid", mid), .changes = Change::Records},
             readAccepted, std::move(done));
}

void changeManifest(Server& server, const std::string& text, Done<Accepted> done) {
  server.ask(
      {.endpoint = kControl, .query = server.query("t", "manifest").add("text", text), .changes = Change::Records},
      readAccepted, std::move(done));
}

void loadGuildSettings(Server& server, Done<int> done) {
  // Gives requestlv alone. The logo and viewflag that a full GuildSettings also needs are read by
  // guildCheck.
  const auto read = [](const Json& reply) { return reply["requestlv"].toInt(); };
  server.ask({kControl, server.query("t", "setload")}, read, std::move(done));
}

// Sends all the settings at once, so the caller must also fill in those that stay the same: a
// viewflag and requestlv left at their defaults go out as 1 and 1.
void saveGuildSettings(Server& server, const GuildSettings& settings, Done<Accepted> done) {
  Query query = server.query("t", "setsave").add("logo", iconId(settings.logo)).add("country", kCountry);
  query.add("viewflag", static_cast<int>(settings.viewflag)).add("requestlv", settings.requestlv);
  server.ask({.endpoint = kControl, .query = query, .changes = Change::Records}, readAccepted, std::move(done));
}

void disbandGuild(Server& server, Done<Accepted> done) {
  server.ask({.endpoint = kControl, .query = server.query("t", "disband"), .changes = Change::Records | Change::Team},
             readAccepted, std::move(done));
}

}  // namespace tulvex::api
