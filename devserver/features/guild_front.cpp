// Finding, founding, joining and leaving a guild, and the guilds that a new world starts with.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/guilds.h"

namespace tulvex::dev {
namespace {

// Fills a new world with guilds and carries players into and out of them. `seedGuilds` founds the
// starting guilds with computer players, and `seatVeteran` relies on them when an account is
// created. For a player, `list` and `search` show guilds, `request` joins or applies according to
// the guild's viewflag, and `withdraw` notes the departure that `requireRested` later measures
// from. A `guildId` of 0 means that the account has no guild.
constexpr int kFoundingPrice = 500;
constexpr int kLongestName = 20;
constexpr int kHour = 3600;
// Returning to the guild just left takes 48 hours, joining another takes one.
constexpr int kWaitForSameGuild = 48 * kHour, kWaitForOtherGuild = kHour;

struct StartingGuild {
  const char *name, *manifest;
  int viewflag, requestlv;
};

/// A veteran is an officer of the first.
constexpr StartingGuild kStartingGuilds[]{
    {"暁の騎士団", "毎日こつこつ冒険中。傭兵の派遣にご協力ください！", kApprovalGuild, 5},
    {"ひだまり亭", "初心者歓迎！のんびり遊びましょう。", kOpenGuild, 1},
    {"蒼天の翼", "闘技場の上位を目指すギルドです。", kOpenGuild, 30},
    {"月影旅団", "あいさつのできる方を募集しています。", kApprovalGuild, 10},
    {"隠れ里", "身内だけで活動しています。", kPrivateGuild, 1}};
/// So many of the computer players wait to be let into the first guild.
constexpr size_t kStartingApplicants = 3;

// Splits the computer players by position: the first five found a guild each, the last three apply
// to the first guild, and those between are dealt out in turn. With 20 of them, 0 to 4 found, 5 to
// 16 join (5 goes to the first guild, 6 to the second) and 17 to 19 apply.
void seedGuilds(World& world) {
  const std::vector<AccountId> ids = world.computerIds();
  // Points at the stored guilds themselves, so these must stay where they are while further ones
  // are founded.
  std::vector<Json*> guilds;
  for (size_t i = 0; i < ids.size(); ++i) {
    Account& computer = world.account(ids[i]);
    if (i < std::size(kStartingGuilds)) {
      const StartingGuild& start = kStartingGuilds[i];
      guilds.push_back(&foundGuild(world, computer,
                                   {{"name", start.name},
                                    {"logo", std::to_string(computer.avatar) + "_skill1"},
                                    {"manifest", start.manifest},
                                    {"viewflag", start.viewflag},
                                    {"requestlv", start.requestlv}}));
      addPost(world, *guilds.back(), computer, "ようこそ！困ったことがあれば気軽に書き込んでください。");
    } else if (i + kStartingApplicants < ids.size()) {
      joinGuild(*guilds[i % guilds.size()], computer);
    } else {
      fileRequest(world, *guilds.front(), computer);
    }
    // The applicants have no guild yet and are passed over. The others send out the hero that
    // matches their avatar, if they own it.
    if (computer.guildId != 0 && computer.heroes.contains(computer.avatar)) {
      dispatchMercenary(world, computer, computer.heroes.at(computer.avatar));
    }
  }
}

void seatVeteran(World& world, Account& account) {
  Json& guilds = allGuilds(world);
  // Without any guild in the world, a veteran starts without one.
  if (account.kind == AccountKind::Veteran && !guilds.empty()) joinGuild(guilds.front(), account, kOfficer);
}

Reply check(Call& call) {
  if (call.player().guildId == 0) return "no guild";
  const Json& guild = guildOf(call);
  Json detail = guildCard(call.world, guild);
  detail["myClass"] = classOf(guild, call.player());
  for (const Account* member : membersOf(call.world, guild)) {
    // The class is added to each member's card because a player card is made without the guild at
    // hand.
    detail["list"].emplace_back(playerCard(*member))["guildclass"] = classOf(guild, *member);
  }
  return detail;
}

Json summary(Call& call, const Json& guild) {
  Json card = guildCard(call.world, guild);
  card["request"] = hasRequested(guild, call.player()) ? 1 : 0;
  return card;
}

Reply list(Call& call) {
  Json cards = Json::array();
  for (const Json& guild : allGuilds(call.world)) {
    // A full guild is still listed; `request` is what turns the player away with "over".
    const bool admits = guild.at("viewflag") != kPrivateGuild && guild.at("requestlv") <= call.player().level;
    if (admits) cards.push_back(summary(call, guild));
  }
  return cards;
}

Reply search(Call& call) {
  const Json& guilds = allGuilds(call.world);
  // Looks up the exact id without the filter of `list`, so a private guild, or one that asks for a
  // higher level, can be found this way.
  const auto found = guilds.find(call.query.text("id"));
  require(found != guilds.end(), "NODATA");
  return summary(call, *found);
}

void requireRested(Call& call, const Json& guild) {
  const Json& left = call.document("guildLeft");
  // A player who has never withdrawn has nothing noted and need not wait.
  if (left.empty()) return;
  const int64_t since = call.world.now() - left.at("time").get<int64_t>();
  // Two hours after leaving, another guild passes both checks while the old one is refused for 46
  // hours more. As this check comes first, a return within the first hour is also answered with
  // "cooldown same".
  require(left.at("id") != guild.at("id") || since >= kWaitForSameGuild, "cooldown same");
  require(since >= kWaitForOtherGuild, "cooldown");
}

Reply request(Call& call) {
  Account& player = call.player();
  Json& guild = allGuilds(call.world).at(call.query.text("id"));
  require(player.guildId == 0 && guild.at("requestlv") <= player.level);
  require(guild.at("viewflag") != kPrivateGuild, "private");
  require(membersOf(call.world, guild).size() < kMostMembers, "over");
  requireRested(call, guild);
  // An open guild takes the player at once, so no request is stored; the check for an earlier
  // request matters to approval guilds alone.
  if (guild.at("viewflag") == kOpenGuild) {
    joinGuild(guild, player);
    return Json{{"result", "join"}};
  }
  require(!hasRequested(guild, player), "already");
  fileRequest(call.world, guild, player);
  return Json{{"result", "request"}};
}

Reply create(Call& call) {
  Account& player = call.player();
  const std::string& name = textOfAtMost(call, "name", kLongestName);
  // Both conditions are settled before the price is taken.
  require(player.guildId == 0 && !name.empty());
  spendGems(player, kFoundingPrice);
  foundGuild(
      call.world, player,
      {{"name", name}, {"logo", chosenLogo(call)}, {"manifest", textOfAtMost(call, "manifest", kLongestManifest)}});
  return Json{{"gem", player.gems}};
}

Reply withdraw(Call& call) {
  Account& player = call.player();
  Json& guild = guildOf(call);
  // The master cannot walk out and leave the guild without one; disbanding is the way for them.
  require(classOf(guild, player) != kGuildMaster);
  // Heroes who are out as mercenaries have to be called back first, since they are tied to the
  // guild by `merGuild`.
  for (const auto& [no, hero] : player.heroes) require(hero.merGuild == 0, "mercenary");
  // Noted before `leaveGuild`, while the player's `guildId` still names the guild being left.
  call.document("guildLeft") = {{"id", player.guildId}, {"time", call.world.now()}};
  leaveGuild(call.world, guild, player);
  return Json{{"result", "ok"}};
}

}  // namespace

void addGuildFront(Registry& registry) {
  registry.onNewWorld(seedGuilds);
  registry.onNewAccount(seatVeteran);
  registry.on("guild.php", "t@check", check);
  registry.on("guild_front.php", "t@list", list);
  registry.on("guild_front.php", "t@search", search);
  registry.on("guild_front.php", "t@request", request);
  registry.on("guild_front.php", "t@create", create);
  registry.on("guild_front.php", "t@withdraw", withdraw);
}

}  // namespace tulvex::dev
