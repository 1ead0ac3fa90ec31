/*
 * Keeps guilds as JSON records in the world's documents, and pays for the heroes lent to them.
 * Membership is split: the account bears the guild's id and a copy of its name, while the record
 * holds the classes above plain member. Joining and leaving therefore change both sides, and a
 * member list comes from a search of the accounts. A lent hero stores just its guild and its
 * starting time, from which the pay is worked out when it is asked for or the hero is recalled.
 */
#include "devserver/guilds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tulvex::dev {
namespace {

constexpr int kHour = 3600;
constexpr int64_t kLongestPaidStay = 48 * kHour;
constexpr int kCoinsAnHour = 40;
constexpr size_t kPostsKept = 50;

/// Guilds, requests and posts draw on one row of ids, and none is used twice.
int64_t nextId(World& world) {
  Json& counter = world.document("guildIds");
  // A world without a counter gives out 1001 first.
  return counter["last"] = counter.value("last", int64_t{1000}) + 1;
}

int64_t paidSeconds(const World& world, const Hero& hero) {
  // Pay stops growing after 48 hours. A recalled hero has `merTime` 0, which would count as a full
  // stay, so callers must first make sure that the hero is out, as `leaveGuild` does.
  return std::clamp<int64_t>(world.now() - hero.merTime, 0, kLongestPaidStay);
}

}  // namespace

Json& allGuilds(World& world) { return world.document("guilds"); }

Json& guildOf(Call& call, int leastClass) {
  const Account& player = call.player();
  require(player.guildId != 0);
  // `at` throws if the account bears the id of a guild that has no record.
  Json& guild = allGuilds(call.world).at(std::to_string(player.guildId));
  require(classOf(guild, player) >= leastClass);
  return guild;
}

int classOf(const Json& guild, const Account& member) {
  // Plain members have no entry in `classes`, so a missing one means class 0.
  return guild.at("classes").value(std::to_string(member.id), kPlainMember);
}

std::vector<Account*> membersOf(World& world, const Json& guild) {
  std::vector<Account*> members;
  for (const AccountId id : world.accountIds()) {
    if (Account& account = world.account(id); guild.at("id") == account.guildId) members.push_back(&account);
  }
  // The sort is stable: members of equal class keep the order of `accountIds`. The pointers lead
  // to the world's own accounts, and the caller doesn't own them.
  std::ranges::stable_sort(members, std::greater{}, [&](const Account* member) { return classOf(guild, *member); });
  return members;
}

Json playerCard(const Account& player) {
  return {{"mid", player.id},
          {"name", player.name},
          {"avatar", player.avatar},
          {"lv", player.level},
          {"vip", player.vip > 0 ? 1 : 0}};
}

Json guildCard(World& world, const Json& guild) {
  Json card{{"member", membersOf(world, guild).size()}, {"memberMax", kMostMembers}};
  for (const char* field : {"id", "name", "logo", "manifest", "viewflag", "requestlv"}) card[field] = guild.at(field);
  return card;
}

Json& foundGuild(World& world, Account& master, const Json& profile) {
  const int64_t id = nextId(world);
  Json& guild = allGuilds(world)[std::to_string(id)] = {{"id", id},
                                                        {"viewflag", kOpenGuild},
                                                        {"requestlv", 1},
                                                        {"classes", Json::object()},
                                                        {"requests", Json::array()},
                                                        {"posts", Json::array()}};
  // The profile must be merged before `joinGuild`, which copies the guild's name to the master's
  // account.
  guild.update(profile);
  joinGuild(guild, master, kGuildMaster);
  return guild;
}

void joinGuild(Json& guild, Account& player, int guildClass) {
  player.guildId = guild.at("id");
  // This is a copy, so code that renames a guild has to update its members' accounts as well.
  player.guildName = guild.at("name");
  if (guildClass != kPlainMember) guild["classes"][std::to_string(player.id)] = guildClass;
  std::erase_if(guild["requests"].get_ref<Json::array_t&>(),
                [&](const Json& request) { return request.at("mid") == player.id; });
}

void leaveGuild(World& world, Json& guild, Account& player) {
  // Mercenaries are paid and brought home before the account lets go of the guild. The guild's
  // record stays, even if this was its last member.
  for (auto& [no, hero] : player.heroes) {
    if (hero.merGuild != 0) recallMercenary(world, player, hero);
  }
  guild["classes"].erase(std::to_string(player.id));
  player.guildId = 0;
  player.guildName.clear();
}

void fileRequest(World& world, Json& guild, const Account& applicant) {
  // An earlier request by the same applicant isn't looked for here; `hasRequested` tells whether
  // there is one.
  guild["requests"].push_back({{"id", nextId(world)}, {"mid", applicant.id}, {"time", world.now()}});
}

bool hasRequested(const Json& guild, const Account& applicant) {
  return std::ranges::any_of(guild.at("requests"),
                             [&](const Json& request) { return request.at("mid") == applicant.id; });
}

void addPost(World& world, Json& guild, const Account& writer, const std::string& text) {
  Json& posts = guild["posts"];
  // The newest post goes first, so the one at index 50 is the oldest. One is added per call, so
  // dropping one is enough.
  posts.insert(posts.begin(), Json{{"id", nextId(world)}, {"mid", writer.id}, {"time", world.now()}, {"text", text}});
  if (posts.size() > kPostsKept) posts.erase(kPostsKept);
}

void dispatchMercenary(const World& world, const Account& owner, Hero& hero) {
  hero.merGuild = owner.guildId;
  hero.merTime = world.now();
}

int64_t mercenaryIncome(const World& world, const Hero& hero) {
  const int goldAnHour = 200 + 20 * hero.lv;
  // The division comes first, so just full hours earn gold: at level 30 the rate is 800, and 90
  // minutes pay 800.
  return paidSeconds(world, hero) / kHour * goldAnHour;
}

void recallMercenary(const World& world, Account& owner, Hero& hero) {
  owner.gold += mercenaryIncome(world, hero);
  // Here the multiplication comes first, so parts of an hour count too: 90 minutes pay 5400 * 40 /
  // 3600 = 60 coins.
  owner.coins["guildCoin"] += paidSeconds(world, hero) * kCoinsAnHour / kHour;
  // Cleared last, because both payments above read `merTime`.
  hero.merGuild = hero.merTime = 0;
}

const std::string& textOfAtMost(const Call& call, const std::string& key, int characters, Reply refusal) {
  const std::string& text = call.query.text(key);
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Leaving them out counts
  // characters, not bytes: a kana of three bytes counts as one.
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
  require(std::ranges::count_if(text, startsCharacter) <= characters, std::move(refusal));
  return text;
}

std::string chosenLogo(const Call& call) {
  std::string logo = call.query.text("logo");
  // Checked before the name becomes part of a path: without '/' and '.' it can't lead out of the
  // picture folder. The cast to unsigned char matters, since `isalnum` is undefined for negative
  // values.
  require(std::ranges::all_of(logo, [](unsigned char c) { return std::isalnum(c) || c == '-'; }));
  std::ranges::replace(logo, '-', '_');
  require(std::filesystem::exists(call.world.content() / "served/image/document/skill_thum" / (logo + ".png")));
  return logo;
}

}  // namespace tulvex::dev
