// The pictures of the older routines.
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// Indexed by attribute number minus one, as attributes count from 1.
constexpr std::array kAttributeSigns{"火", "水", "風", "土", "光", "闇"};
// Indexed by the attack type itself, from 0; a further sign here also adds a further attack_
// picture.
constexpr std::array kAttackSigns{"🚫", "⚔️", "🏹", "🪄"};

void paintPieces(Studio& studio) {
  // Eight pictures for each attribute: three single ones and five by rarity.
  for (int atb = 1; atb <= 6; ++atb) {
    const Color color = attributeColor(atb);
    // piece_b is the ground and piece_t the rim, both 76 by 76, so that they fit over each other.
    studio.picture(fmt::format("image/battle/piece_b_{}.png", atb), 76, 76,
                   [&](Canvas& c) { plate(c, c.box(), color.darker(0.4)); });
    studio.picture(fmt::format("image/battle/piece_t_{}.png", atb), 76, 76,
                   [&](Canvas& c) { frame(c, c.box(), color); });
    studio.picture(fmt::format("image/home/status_atb_{}.png", atb), 40, 40,
                   [&](Canvas& c) { roundButton(c, c.box(), color, kAttributeSigns[atb - 1]); });
    for (int rare = 1; rare <= 5; ++rare) {
      // Attribute first, then rarity: 3_5.png is the coin in the colour of attribute 3 with a 5 on
      // it.
      studio.picture(fmt::format("image/piece/{}_{}.png", atb, rare), 48, 48,
                     [&](Canvas& c) { coin(c, c.box(), color, std::to_string(rare)); });
    }
  }
  studio.picture("image/battle/enemy_mark.png", 16, 16, [](Canvas& c) { c.emoji("💀", c.center(), 15); });
  studio.picture("image/battle/select_1.png", 56, 56, [](Canvas& c) { frame(c, c.box(), kGold, 3); });
  studio.picture("image/battle/select_2.png", 56, 56, [](Canvas& c) { frame(c, c.box(), kWhite, 3); });
}

void paintStatusSheet(Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/home/" + name + ".png", width, height, paint);
  };
  // Every tag is 28 high; only the width is chosen per tag. The painter borrows the label and
  // colour by reference, so it must not outlive this call.
  const auto tag = [&](const std::string& name, int width, const std::string& label, Color color) {
    picture(name, width, 28, [&](Canvas& c) { badge(c, c.box(), label, color); });
  };
  // Draws to whatever size the canvas has, so it serves the parameter and skill rows as well as
  // piece_non.
  const auto well = [](Canvas& c) { plate(c, c.box(), kSlate); };
  picture("status_back", 640, 430, [](Canvas& c) { c.fill(radial(kSlate.lighter(0.3), kNight)); });
  picture("status_line", 640, 16, [](Canvas& c) { divider(c, c.box()); });
  picture("status_name", 620, 44, [](Canvas& c) { band(c, c.box(), kRed.darker(0.4)); });
  picture("status_range", 180, 144, [](Canvas& c) { panel(c, c.box()); });
  picture("status_params_base", 200, 34, well);
  picture("status_skill_base", 620, 66, well);
  picture("status_exp", 400, 28, [](Canvas& c) {
    // The badge ends at x 76 and the gauge runs from 85 to 400, the picture's right edge, with 6
    // pixels free above and below it.
    badge(c, {0, 0, 76, 28}, "EXP", kTeal);
    gaugeBar(c, {85, 6, 315, 16}, kTeal);
  });
  picture("button_str", 130, 56, [](Canvas& c) { button(c, c.box(), kOrange, "強化"); });
  picture("rare", 32, 32, [](Canvas& c) { starIcon(c, c.box()); });
  for (size_t type = 0; type < kAttackSigns.size(); ++type) {
    picture(fmt::format("attack_{}", type), 40, 40, [&](Canvas& c) { medal(c, c.box(), kAttackSigns[type], kSlate); });
  }
  tag("status_lv", 52, "Lv", kBlue);
  // Differs from status_lv only in being 4 pixels narrower.
  tag("status_lv_b", 48, "Lv", kBlue);
  tag("status_hp", 64, "HP", kGreen);
  tag("status_attack", 64, "攻撃", kRed);
  tag("status_cost", 64, "コスト", kBronze);
  tag("status_speed", 64, "速さ", kBlue);
  tag("status_skill1", 96, "スキル1", kBlue);
  tag("status_skill2", 96, "スキル2", kGreen);
  tag("status_special", 96, "必殺技", kOrange);

  // The label ends in a full-width space, which takes up the room of one more character; keep it
  // when editing the text.
  tag("party", 120, "PARTY　", kBronze);
  picture("party_base", 640, 130, [](Canvas& c) { panel(c, c.box()); });
  picture("piece_non", 76, 76, well);
  picture("arrow_s", 32, 48, [](Canvas& c) { pointer(c, c.box(), kGold, 180); });
}

void paintPanels(Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/" + name + ".png", width, height, paint);
  };
  const auto window = [](Canvas& c) { panel(c, c.box()); };
  picture("window_s", 500, 200, window);
  picture("window_m", 560, 380, window);
  picture("friend_list", 600, 116, window);
  picture("mark_class", 48, 28, [](Canvas& c) { badge(c, c.box(), "級", kPurple); });
  picture("key_s", 28, 28, [](Canvas& c) { c.emoji("🔒", c.center(), 26); });
  // key_1 shows the closed lock and key_0 the open one.
  picture("key_1", 64, 64, [](Canvas& c) { medal(c, c.box(), "🔒", kRed); });
  picture("key_0", 64, 64, [](Canvas& c) { medal(c, c.box(), "🔓", kSlate); });
  for (const auto& [name, label] : {std::pair{"se", "SE"}, {"bgm", "BGM"}}) {
    // A string, not the literal's pointer, so that text + " ON" joins the two; it is also a plain
    // variable that the painters can capture.
    const std::string text = label;
    picture(fmt::format("button_{}_on", name), 190, 72, [&](Canvas& c) { button(c, c.box(), kGreen, text + " ON"); });
    picture(fmt::format("button_{}_off", name), 190, 72, [&](Canvas& c) { button(c, c.box(), kSlate, text + " OFF"); });
  }
  // Lies directly in image/, so it goes to the studio without the helper.
  studio.picture("image/app.png", 640, 120, [](Canvas& c) {
    panel(c, c.box(), kBlue.darker(0.4));
    wordArt(c, c.box().inset(18), "TULVEX 公式サイト");
  });
}

const Recipe kLegacy([](Studio& studio) {
  paintPieces(studio);
  paintStatusSheet(studio);
  paintPanels(studio);
});

}  // namespace
}  // namespace tulvex::art
