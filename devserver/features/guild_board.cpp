// A guild's board, the newest post first.
#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/guilds.h"

namespace tulvex::dev {
namespace {

// Shows, extends and prunes the board of the player's own guild. All three handlers reach the
// posts through `guildOf`, so a post's id is looked up within that guild alone.
constexpr int kLongestPost = 140;
constexpr const char* kBarredWords[]{"ばか", "バカ", "死ね"};

// Shifts the time by nine hours and formats it as if it were UTC, so the server's own time zone
// plays no part. Time 0 becomes 1970-01-01 09:00:00.
std::string timeInJapan(int64_t time) {
  constexpr int kJapan = 9 * 3600;
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time + kJapan)));
}

Reply view(Call& call) {
  Json list = Json::array();
  for (const Json& post : guildOf(call).at("posts")) {
    Json& entry = list.emplace_back(playerCard(call.world.account(post.at("mid"))));
    // Applied over the player card, so "id" in the entry is the post's and not the author's.
    entry.update({{"id", post.at("id")}, {"text", post.at("text")}, {"time", timeInJapan(post.at("time"))}});
  }
  return Json{{"list", list}};
}

Reply post(Call& call) {
  const std::string& text = textOfAtMost(call, "text", kLongestPost, "long");
  require(!text.empty());
  // Matches anywhere in the text, even inside a longer word.
  for (const char* word : kBarredWords) require(text.find(word) == std::string::npos, "ng");
  addPost(call.world, guildOf(call), call.player(), text);
  return Json{{"result", "ok"}};
}

Reply deletePost(Call& call) {
  auto& posts = guildOf(call)["posts"].get_ref<Json::array_t&>();
  const auto found =
      std::ranges::find_if(posts, [&](const Json& entry) { return entry.at("id") == call.query.id("tid"); });
  require(found != posts.end(), "no data");
  // Authorship alone decides; an officer's class gives no right to delete here.
  require(found->at("mid") == call.player().id, "other user");
  posts.erase(found);
  return Json{{"result", "ok"}};
}

}  // namespace

void addGuildBoard(Registry& registry) {
  registry.on("guild_chat.php", "t@view", view);
  registry.on("guild_chat.php", "t@post", post);
  registry.on("guild_chat.php", "t@delete", deletePost);
}

}  // namespace tulvex::dev
