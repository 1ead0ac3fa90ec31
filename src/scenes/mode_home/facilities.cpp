/*
 * Draws the town's buildings from a fixed table, each in the state the server gives for it.
 * drawFacilities() goes from back to front, and the height returned by drawBuilding() places the
 * tap circle and the label. A tap goes to visit(), which opens the facility's scene or tells why
 * it is closed. The facility's name joins the table, the server's status and the special cases in
 * the code, so it must be the same in all of them.
 */
#include "scenes/mode_home/facilities.h"

#include <algorithm>

#include "app/app.h"
#include "app/posts/shop_post.h"
#include "scenes/mode_home/ambience.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

using State = api::FacilityStatus::State;

/// A moving part of a building; one of a single picture is a still.
struct Part {
  // For a single picture this is its whole name, and for a loop the part before the number:
  // "guild_" with 8 pictures runs from guild_1 to guild_8.
  const char* img;
  int num;
  // Measured from the building's own position, as the part is drawn in its group.
  Point offset;
  bool updown = false;
};

struct Facility {
  std::string name;
  const char* viewName;
  // The file name of the still picture, which is also drawn in grey while the building is closed,
  // even for one assembled from parts.
  const char* image;
  Point pos;
  double scale;
  // Two facilities may share a scene: "shop" and "rareshop" both open mode_shop, and the post
  // tells them apart.
  const char* scene;
  std::vector<Part> anim;
  bool assemble = false;  ///< While open it is made of its parts alone.
};

// The table is built on the first call and kept until the program ends, so the tap handlers may
// hold pointers into it.
const std::vector<Facility>& map_data() {
  static const std::vector<Facility> facilities{
      {"campaign",
       "冒険",
       "campaign",
       {200, 170},
       0.4,
       "mode_map",
       {{"guild_", 8, {-32, -10}}, {"guild_", 8, {30, -10}}}},
      {"mail", "メールボックス", "mail", {295, 200}, 0.6, "mode_mailbox"},
      {"gacha",
       "ガチャ",
       "chest",
       {125, 295},
       0.55,
       "mode_gacha",
       {{"chesta", 1}, {"chestb", 1, {-8, -30}, true}, {"chest_", 15}},
       true},
      {"arena", "闘技場", "arena", {305, 300}, 0.42, "mode_arena"},
      {"shop", "商店", "shop", {70, 190}, 0.5, "mode_shop"},
      {"guild", "ギルド", "guild", {0, 360}, 0.45, "mode_guild", {{"guild_", 8, {28, 10}}, {"guild_", 8, {53, -8}}}},
      {"ranking", "ランキング", "rank", {380, 370}, 0.46, "mode_ranking"},
      {"trial", "試練の間", "trial", {410, 200}, 0.45, "mode_trial", {{"trial_", 10}}, true},
      {"crusade", "討伐の旅", "expedition", {-40, 190}, 0.55, "mode_crusade"},
      {"rareshop", "行商人", "rareshop", {25, 260}, 0.55, "mode_shop"},
      {"eqImprove", "装備強化", "eqimp", {455, 295}, 0.46, "mode_eqimp"},
      {"timeRift", "特殊ゲート", "timerift", {-90, 260}, 0.45, "mode_exgate", {{"gate_", 9}}, true},
      {"grandArena", "大闘技場", "grandarena", {205, 360}, 0.35, "mode_grandArena"}};
  return facilities;
}

Ref<Node> drawPart(Parent group, const Part& part) {
  Ref<Node> node =
      part.num == 1 ? Ref<Node>(setImage(group, animPicture(part.img))) : playLoop(group, part.img, part.num, 3);
  node.at(part.offset).scaled(0.5);
  // The motion is based on node->y, so the part has to be put in its place first.
  if (part.updown) repeatMotionB(node, {.time = 500, .y = node->y - 5});
  return node;
}

/// Returns the height of the picture that the label and the tap circle are placed by.
double drawBuilding(Parent group, const Facility& facility, bool open) {
  double height = 0;
  if (!open || !facility.assemble) {
    auto picture = setImage(group, fmt::format("image/ui/home/{}.png", facility.image), 0, 0, facility.scale);
    if (!open) picture->effect = Effect::grayscale();
    height = picture->bounds().height;
  }
  if (!open) return height;
  for (const Part& part : facility.anim) {
    const Ref<Node> node = drawPart(group, part);
    // The last part sets the height of an assembled building, so the order in the table matters:
    // for "gacha" it is the "chest_" loop.
    if (facility.assemble) height = node->bounds().height;
  }
  if (facility.name == "guild") playWithRareVariant(group, "flag_", 10, {-4, 8});
  return height;
}

// A mark needs both something waiting and the facility's own flag. Names other than these three
// get none.
bool bearsMark(const std::string& name, const api::HomeStatus& status) {
  const bool waiting =
      (name == "mail" && status.mail) || (name == "arena" && status.arena) || (name == "gacha" && status.gacha);
  return waiting && status.facility(name).flagged;
}

void drawLabel(Parent group, const char* text, double y, bool marked) {
  setImage(group, "image/document/battle/bar.png").at(0, y).scaled(0.8, 1);
  auto label = drawText(group, text, {.outline = Outline::Full}).at(0, y);
  if (marked) setImage(group, "image/ui/general/notice.png").scaled(0.5).leftAt(label->bounds().right() + 1, y);
}

void visit(App& app, const Facility& facility, const api::FacilityStatus& status) {
  if (status.state == State::Open) {
    // The post tells mode_shop to open the travelling trader's shop instead of the ordinary one.
    app.gm.setView(facility.scene, facility.name == "rareshop" ? Post(ShopPost{"rare"}) : Post());
    return;
  }
  // The server's own text comes first, then the level needed, and the general hint if neither was
  // sent.
  makeNoticeWindow(app.ui, status.ngtxt.value_or(status.lv ? fmt::format("チームレベル{}で開放されます", *status.lv)
                                                           : "冒険を進めると開放されます"));
}

void letCharacterTalk(App& app, Parent mailbox) {
  static constexpr std::array kLines{"私は「チョー」と申しマス", "ちょっと やめてくだサイ！", "何か御用でしょうか？",
                                     "ヒーローは、どこだ･･･デス！", "ここはとてもいいところデス"};
  // The small circle lies over the character within the mailbox's picture, apart from the larger
  // circle that opens the mailbox.
  newCircle(mailbox, -5, -26, 8, kInvisible)->onTap([&app] {
    app.sound.play("sound/common/arrow.wav");
    makeNoticeWindow(app.ui, kLines[app.platform.random.between(0, kLines.size() - 1)]);
  });
}

}  // namespace

void drawFacilities(App& app, Parent layer, const api::HomeStatus& status, const Action& onTapped) {
  std::vector<const Facility*> backToFront;
  for (const Facility& facility : map_data()) backToFront.push_back(&facility);
  // Buildings lower on the screen are drawn later and cover those behind them. Equal heights keep
  // the table's order: "shop" and "crusade" both have y 190, so "shop" is drawn first.
  std::ranges::stable_sort(backToFront, {}, [](const Facility* facility) { return facility->pos.y; });

  for (const Facility* facility : backToFront) {
    const api::FacilityStatus standing = status.facility(facility->name);
    if (standing.state == State::Hidden) continue;
    auto group = layer->addGroup().at(facility->pos);
    const double height = drawBuilding(group, *facility, standing.state == State::Open);
    // The handler keeps a copy of the status as it was drawn, so a later change takes effect when
    // the facilities are drawn again. onTapped also runs after a tap on a closed building.
    onClick(app.ui, newCircle(group, 0, 0.1 * height, 50, kInvisible), [&app, facility, standing, onTapped] {
      visit(app, *facility, standing);
      onTapped();
    });
    drawLabel(group, facility->viewName, 0.35 * height, bearsMark(facility->name, status));
    // Added after the building's circle, so that the character's circle lies on top and gets the
    // tap.
    if (facility->name == "mail") letCharacterTalk(app, group);
  }
}

// The name must be in the table, since the result of the search is used without a test.
Point facilityPosition(std::string_view name) { return std::ranges::find(map_data(), name, &Facility::name)->pos; }

}  // namespace tulvex::home
