// What a guild's officers do. An officer expels only those of a lower class, and only the master disbands.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/guilds.h"

namespace tulvex::dev {
namespace {

// Handles the officers' work: answering requests, listing and expelling members, changing the
// guild's texts and settings, and disbanding it. Each handler gets its guild through `guildOf`
// with the class it demands, then edits that stored guild in place or passes it to the shared join
// and leave functions. The home status hook at the end records when a player was last seen, which
// the member list reads back.
Json done() { return {{"result", "ok"}}; }

Reply requests(Call& call) {
  const Json& guild = guildOf(call, kOfficer);
  Json list = Json::array();
  for (const Json& request : guild.at("requests")) {
    // The request's fields go over the player card, so "id" is the one that `decide` looks for.
    list.emplace_back(playerCard(call.world.account(request.at("mid")))).update(request);
  }
  return Json{{"cnt", membersOf(call.world, guild).size()}, {"maxCnt", kMostMembers}, {"list", list}};
}

Reply decide(Call& call) {
  Json& guild = guildOf(call, kOfficer);
  auto& waiting = guild["requests"].get_ref<Json::array_t&>();
  const auto request =
      std::ranges::find_if(waiting, [&](const Json& entry) { return entry.at("id") == call.query.id("id"); });
  require(request != waiting.end());
  // Fetched before the erase, which invalidates `request`.
  Account& applicant = call.world.account(request->at("mid"));
  // Removed before the answer is read, so a refusal clears the request too, as does finding that
  // the applicant has joined a guild in the meantime.
  waiting.erase(request);
  if (call.query.number("f") == 0) return done();
  if (applicant.guildId != 0) return Json{{"result", "already"}};
  require(membersOf(call.world, guild).size() < kMostMembers);
  joinGuild(guild, applicant);
  return done();
}

/// A computer player was last seen some hours ago.
int64_t lastLogin(World& world, const Account& member) {
  constexpr int kHour = 3600;
  // The fallback lies 1 to 30 hours back and is fixed by the id: for member 64 it is 1 + 4 = 5
  // hours.
  return world.document(member, "lastSeen").value("time", world.now() - (1 + member.id % 30) * kHour);
}

Reply members(Call& call) {
  const Json& guild = guildOf(call, kOfficer);
  Json reply = guildCard(call.world, guild);
  for (const Account* member : membersOf(call.world, guild)) {
    reply["list"].emplace_back(playerCard(*member))["login"] = lastLogin(call.world, *member);
  }
  return reply;
}

Reply exile(Call& call) {
  Json& guild = guildOf(call, kOfficer);
  Account& member = call.world.account(call.query.id("eid"));
  // The strict comparison keeps officers from expelling their equals or themselves. The guild must
  // match first, since the id in the query can name any account.
  require(member.guildId == call.player().guildId && classOf(guild, member) < classOf(guild, call.player()));
  leaveGuild(call.world, guild, member);
  return done();
}

Reply changeManifest(Call& call) {
  guildOf(call, kOfficer)["manifest"] = textOfAtMost(call, "text", kLongestManifest);
  return done();
}

Reply saveSettings(Call& call) {
  const int viewflag = call.query.number("viewflag");
  // Checks the flag before anything is stored; `list` and `request` in the guild front pages
  // compare against these values.
  require(viewflag == kOpenGuild || viewflag == kApprovalGuild || viewflag == kPrivateGuild);
  guildOf(call, kOfficer)
      .update({{"logo", chosenLogo(call)}, {"viewflag", viewflag}, {"requestlv", call.query.count("requestlv")}});
  return done();
}

Reply disband(Call& call) {
  Json& guild = guildOf(call, kGuildMaster);
  // Copied before the loop, because the master is a member too and leaves the guild along with the
  // others.
  const std::string id = std::to_string(call.player().guildId);
  for (Account* member : membersOf(call.world, guild)) leaveGuild(call.world, guild, *member);
  // Comes last: erasing the entry leaves `guild` referring to nothing.
  allGuilds(call.world).erase(id);
  return done();
}

}  // namespace

void addGuildControl(Registry& registry) {
  registry.onHomeStatus([](Call& call, Json&) { call.document("lastSeen")["time"] = call.world.now(); });
  registry.on("guild_front.php", "t@reqCheck", requests);
  registry.on("guild_front.php", "t@reqResponse", decide);
  registry.on("guild_control.php", "t@member", members);
  registry.on("guild_control.php", "t@exile", exile);
  registry.on("guild_control.php", "t@manifest", changeManifest);
  registry.on("guild_control.php", "t@setload",
              [](Call& call) { return guildCard(call.world, guildOf(call, kOfficer)); });
  registry.on("guild_control.php", "t@setsave", saveSettings);
  registry.on("guild_control.php", "t@disband", disband);
}

}  // namespace tulvex::dev
