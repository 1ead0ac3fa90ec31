#pragma once

#include "app/server.h"

namespace tulvex::api {

inline constexpr int kGuildMaster = 10;

/// How a guild takes members in.
enum class JoinMethod { Private = 0, Open = 1, Approval = 10 };

/// A player as the guild's lists show one.
struct PlayerCard {
  std::string name;
  int avatar = 0;
  int lv = 1;
  bool vip = false;
};

PlayerCard readPlayerCard(const Json& record);

/// A guild as anyone may see it.
struct GuildSummary {
  int64_t id = 0;
  std::string name;
  std::string logo;      ///< The name of a skill's icon.
  std::string manifest;  ///< The description.
  int requestlv = 1;
  int member = 0, memberMax = 0;
  JoinMethod viewflag = JoinMethod::Open;
  int request = 0;  ///< 1 while the player waits to be let in.
};

/// A row of the guild's home, or of its officers' list.
struct GuildMember : PlayerCard {
  int64_t mid = 0;
  int guildclass = 0;
  int64_t login = 0;
};

/// The player's own guild.
struct GuildDetail : GuildSummary {
  int myClass = 0;  ///< Above 0 is an officer.
  std::vector<GuildMember> list;
};

/// Refusal: "no guild".
void guildCheck(Server& server, Done<GuildDetail> done);
void guildList(Server& server, Done<std::vector<GuildSummary>> done);
/// Refusal: "NODATA".
void searchGuild(Server& server, const std::string& id, Done<GuildSummary> done);

/// What came of asking to join.
enum class Joining { Nothing, Requested, Joined, WaitForSameGuild, WaitForOtherGuild };

/// Refusals: "over", "already".
void joinGuild(Server& server, int64_t id, Done<Joining> done);

/// What a new guild is given.
struct GuildCharter {
  std::string name, logo, manifest;
};

/// Gives the diamonds left.
void foundGuild(Server& server, const GuildCharter& charter, Done<int64_t> done);
/// Refusal: "mercenary".
void leaveGuild(Server& server, Done<Accepted> done);

/// A player who waits to be let in.
struct JoinRequest : PlayerCard {
  int64_t id = 0;
  int64_t time = 0;
};

/// The waiting players, and the room that there is for them.
struct JoinRequests {
  int cnt = 0, maxCnt = 0;
  std::vector<JoinRequest> list;
};

/// The officers' list of members.
struct GuildRoster {
  int member = 0, memberMax = 0;
  std::vector<GuildMember> list;
};

/// What the officers can set.
struct GuildSettings {
  std::string logo;
  JoinMethod viewflag = JoinMethod::Open;
  int requestlv = 1;
};

void joinRequests(Server& server, Done<JoinRequests> done);
/// False when the applicant has joined another guild meanwhile.
void approveRequest(Server& server, int64_t id, Done<bool> done);
void rejectRequest(Server& server, int64_t id, Done<Accepted> done);
void guildRoster(Server& server, Done<GuildRoster> done);
void expelMember(Server& server, int64_t mid, Done<Accepted> done);
void changeManifest(Server& server, const std::string& text, Done<Accepted> done);
/// Gives the team level that applicants need.
void loadGuildSettings(Server& server, Done<int> done);
void saveGuildSettings(Server& server, const GuildSettings& settings, Done<Accepted> done);
void disbandGuild(Server& server, Done<Accepted> done);

}  // namespace tulvex::api
