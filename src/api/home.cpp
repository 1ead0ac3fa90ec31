/*
 * Reads the state of the home screen from a single reply: news, flags, facilities, banners, tips
 * and a survey. homeStatus sends the request, and readHomeStatus builds the whole HomeStatus,
 * handing the parts to small readers. A banner's link also decides which kind of post its data
 * becomes. Afterwards `facility` looks up one entry of the finished status by name.
 */
#include "api/home.h"

#include <array>
#include <cmath>

#include "app/posts/map_post.h"
#include "app/posts/prepare_post.h"
#include "app/posts/ranking_post.h"
#include "app/posts/shop_post.h"

namespace tulvex::api {
namespace {

// The id that stands for no news and for no survey.
constexpr int kNone = -1;

// A missing flag gives an empty optional, which does not equal 1, so it counts as not set.
bool isFlagged(const Json& record) { return record["flag"].maybeDouble() == 1; }

FacilityStatus readFacility(const Json& entry) {
  using enum FacilityStatus::State;
  // A missing `flag` is not off, since an empty optional does not equal 0 either.
  const bool off = entry["flag"].maybeDouble() == 0;
  const bool gated = entry["flag"].present() && (entry["lv"].present() || entry["campState"].present());
  const bool barred = entry["ng"].isNumber() && entry["ng"].toDouble() == 1;  // the text "1" does not bar
  // A flag of 0 alone gives Hidden, but with `lv` beside it Closed, so the facility still shows. A
  // flag of 1 with `lv` and a numeric `ng` of 1 is Closed as well. Without `lv` or `campState`,
  // `ng` has no effect, and an empty entry is Open.
  return {.state = gated ? (off || barred ? Closed : Open) : (off ? Hidden : Open),
          .flagged = isFlagged(entry),
          .lv = entry["lv"].maybeInt(),
          .ngtxt = entry["ngtxt"].maybeText()};
}

std::optional<int> readNewsId(const Json& id) {
  // Read as a double so that a fraction can be told from a whole id: 12 gives 12, while 12.5, -1
  // and a missing id give no news.
  const double number = id.toDouble(kNone);
  return number == kNone || number != std::floor(number) ? std::nullopt : id.maybeInt();
}

std::vector<std::string> readTexts(const Json& texts) {
  std::vector<std::string> found;
  for (const Json& item : texts.items()) {
    // Entries that are no text are skipped, so the result can be shorter than the list.
    if (auto text = item.maybeText()) found.push_back(std::move(*text));
  }
  return found;
}

/// A field of a post, by its name or else by its place (from 1) in a post that is a list.
Json field(const Json& post, const char* name, int place) {
  return post[name].present() ? post[name] : post[std::to_string(place)];
}

std::optional<BattleKind> stageKindNamed(const std::string& name) {
  constexpr std::array<std::pair<const char*, BattleKind>, 4> kKinds{{{"campaign", BattleKind::campaign},
                                                                       {"trial", BattleKind::trial},
                                                                       {"timeRift", BattleKind::timeRift},
                                                                       {"guildDefense", BattleKind::guildDefense}}};
  for (const auto& [known, kind] : kKinds) {
    if (name == known) return kind;
  }
  return std::nullopt;
}

/// The post of the scenes that a banner may lead to with one; any other scene is entered with none.
Post readScenePost(const std::string& scene, const Json& post) {
  if (!post.isContainer()) return {};
  if (scene == "mode_shop") return ShopPost{field(post, "shop_type", 1).toText("normal")};
  if (scene == "mode_ranking") return RankingPost{field(post, "def", 1).toText("arena")};
  if (scene == "mode_map") {
    return MapPost{.chapter = post["chapter"].maybeInt(),
                   .targetStage = post["targetStage"].toInt(0),
                   .viewStage = post["viewStage"].maybeInt()};
  }
  if (scene == "mode_battle_prepare") {
    const auto kind = stageKindNamed(field(post, "kind", 1).toText(""));
    // A missing or unknown kind gives no post at all, as there is no default kind of battle to
    // fall back on.
    if (!kind) return {};
    return PreparePost{.kind = *kind,
                       .stage = field(post, "stage", 2).toInt(1),
                       .mini = field(post, "mini", 3).toBool(),
                       .rules = field(post, "rules", 4).toInt(0),
                       .mapstageno = post["mapstageno"].maybeInt()};
  }
  return {};
}

Banner readBanner(const Json& entry) {
  // The link doubles as the scene's name: with "mode_shop" the entry's post is read as a ShopPost.
  const std::string link = entry["link"].toText("");
  return {.img = entry["img"].toText(""), .link = link, .post = readScenePost(link, entry["post"])};
}

}  // namespace

FacilityStatus HomeStatus::facility(const std::string& name) const {
  // An unlisted facility gets a default FacilityStatus and not an error. The method is const, so
  // it uses `find`, which adds no entry.
  const auto found = list.find(name);
  return found == list.end() ? FacilityStatus{} : found->second;
}

HomeStatus readHomeStatus(const Json& reply) {
  HomeStatus status{.news = readNewsId(reply["news"]["id"]),
                    .mail = isFlagged(reply["mail"]),
                    .arena = isFlagged(reply["arena"]),
                    .gacha = isFlagged(reply["gacha"]),
                    .login = isFlagged(reply["login"]),
                    .banner = reply["banner"].list(readBanner),
                    .tips = readTexts(reply["tips"])};
  for (const auto& [name, entry] : reply["list"].container().entries()) status.list[name] = readFacility(entry);
  const Json enquete = reply["enquete"];
  // A survey without a title still sets `enquete`, to an empty text, so callers must test whether
  // it holds a value and not whether the text is empty.
  if (enquete["id"].present() && enquete["id"].maybeInt() != kNone) status.enquete = enquete["title"].toText("");
  return status;
}

void homeStatus(Server& server, Done<HomeStatus> done) {
  server.ask({"home.php", server.query("t", "check")}, readHomeStatus, std::move(done));
}

}  // namespace tulvex::api
