#pragma once

#include "devserver/registry.h"

namespace tulvex::dev {

// What the guild's endpoints share. A guild is a record of the world: `id`, `name`, `logo`, `manifest`, `viewflag`,
// `requestlv`, the `classes` of its officers by account, its `requests`, its `posts` and its `defense`. Its members are
// the accounts that bear its id.

inline constexpr int kPlainMember = 0, kOfficer = 5, kGuildMaster = 10;
inline constexpr int kPrivateGuild = 0, kOpenGuild = 1, kApprovalGuild = 10;
inline constexpr size_t kMostMembers = 30;
inline constexpr int kLongestManifest = 50;

/// By id.
Json& allGuilds(World& world);
/// The sender's guild. Refuses a sender who has none, or whose class is lower.
Json& guildOf(Call& call, int leastClass = kPlainMember);
int classOf(const Json& guild, const Account& member);
/// The highest class first.
std::vector<Account*> membersOf(World& world, const Json& guild);
/// What the lists show of a player: `mid`, `name`, `avatar`, `lv` and `vip`.
Json playerCard(const Account& player);
/// A guild's public fields and its number of members.
Json guildCard(World& world, const Json& guild);

/// `profile` holds the guild's `name`, `logo` and `manifest`.
Json& foundGuild(World& world, Account& master, const Json& profile);
/// Also drops the player's requests to this guild.
void joinGuild(Json& guild, Account& player, int guildClass = kPlainMember);
/// Brings the player's mercenaries home.
void leaveGuild(World& world, Json& guild, Account& player);
void fileRequest(World& world, Json& guild, const Account& applicant);
bool hasRequested(const Json& guild, const Account& applicant);
void addPost(World& world, Json& guild, const Account& writer, const std::string& text);

void dispatchMercenary(const World& world, const Account& owner, Hero& hero);
int64_t mercenaryIncome(const World& world, const Hero& hero);
/// Pays the owner the hero's gold and guild coins.
void recallMercenary(const World& world, Account& owner, Hero& hero);

/// The pair's text. Refuses one of more characters than that with `refusal`.
const std::string& textOfAtMost(const Call& call, const std::string& key, int characters, Reply refusal = "error");
/// The picture that the pair `logo` names. Refuses an icon that does not exist.
std::string chosenLogo(const Call& call);

}  // namespace tulvex::dev
