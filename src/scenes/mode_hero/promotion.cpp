/*
 * Carries a promotion from the request to the closed result window. `promote` sends the request,
 * and its reply is stored in the local tables before anything is drawn. `present` then plays the
 * flight and the burst, and its end opens `rankupResultView`. The `HeroRow` handed from step to
 * step is the one from before the promotion, so each step takes the new grade as its `color` plus
 * one.
 */
#include "scenes/mode_hero/promotion.h"

#include "app/rewards.h"
#include "menus/rank_up_view.h"
#include "scenes/mode_hero/roster.h"

namespace tulvex::heroes {
namespace {

constexpr Point kChest{115, 320};
constexpr double kFlightMs = 250, kBurstMs = 800;
constexpr int kGradeThatOpensSkills = 2;

// Values that the reply leaves out keep what the row has now, while the slots are emptied in any
// case.
void store(App& app, const HeroRow& was, const api::Promotion& reply, const ItemCounts& before) {
  app.local.updateHero(was.no, [&](HeroRow& hero) {
    // Counted from the old row and not from the stored one, so a row that a reread has already
    // raised is not raised twice: from 3 it becomes 4 either way.
    hero.color = was.color + 1;
    hero.power = reply.power.value_or(hero.power);
    hero.skillLv[1] = reply.skill2lv.value_or(hero.skillLv[1]);
    hero.skillLv[2] = reply.skill3lv.value_or(hero.skillLv[2]);
    hero.slots = {};
  });
  storeReward(app, {.items = reply.dusts, .before = before});
}

void showReturnedItems(HeroScene& scene, const std::vector<ItemRow>& dusts) {
  App& app = scene.app;
  const Ref<Group> popup = scene.popupGroup;
  const auto close = [&layer = *popup] { layer.clear(); };
  popup->clear();
  makeContentShade(popup)->onTap(close);
  // The window blocks input so that a tap on it does not reach the shade, which would close the
  // popup.
  makeGeneralWindow(popup, 160, 230, 260, 220)->blockInput();
  drawText(popup, "装備品の経験値の一部が返却されました", {.size = 15, .boxWidth = 200, .align = Align::Center})
      .at(160, 155);
  // The rows stand 35 apart: three items lie at 200, 235 and 270, above the button at 312.
  for (double y = 200; const ItemRow& item : dusts) {
    makeItemThum(popup, app, item.no).at(90, y).scaled(0.6);
    drawText(popup, fmt::format("{} x{}", app.masters.itemName(item.no), item.qty), {.size = 13}).leftAt(115, y);
    y += 35;
  }
  onClick(app.ui, makeGeneralButton(popup, "image/ui/general/button_123x55.png", 160, 312, "OK"), close);
}

/// Something that the promotion has opened.
struct Feature {
  std::string icon, caption, title, text;
};

// Picks the one novelty that the result window presents, or nothing, in which case the window
// lists the stat gains instead.
std::optional<Feature> featureOf(const App& app, const HeroRow& before, const api::Promotion& reply) {
  // The third skill goes before the second if the reply has a level for both. `number` counts from
  // 1, hence the -1 at the lookup; a hero with fewer skills on record gets an empty name and text.
  if (const size_t number = reply.skill3lv ? 3 : reply.skill2lv ? 2 : 0) {
    const std::vector<SkillMaster> skills = app.masters.skills(before.no);
    const SkillMaster skill = number <= skills.size() ? skills[number - 1] : SkillMaster{};
    return Feature{fmt::format("image/document/skill_thum/{}_skill{}.png", before.no, number), "新スキル", skill.name,
                   skill.dis};
  }
  // Without a new skill, only the step from grade 1 to 2 has something to announce. A step from 3
  // to 4 returns nothing.
  if (before.color + 1 != kGradeThatOpensSkills) return {};
  return Feature{"image/document/daily/skillCnt.png", "", "スキルレベルアップ機能",
                 "スキルのレベルアップ機能が開放されました。仲間のレベルまでスキルのレベルも上げることが出来ます。"};
}

void drawFeature(Parent popup, const Feature& feature) {
  const auto content = popup->addGroup();
  setImageOfWidth(content, feature.icon, 50).at(82, 298);
  drawText(content, feature.caption, {.size = 11}).at(82, 260);
  flexibleLengthText(content, feature.title, {.size = 13, .color = {255, 70, 70}}, 31).leftAt(115, 260);
  const auto text = drawText(content, feature.text, {.size = 10, .boxWidth = 150}).anchored(0, 0).at(115, 272);
  // The content is drawn before its box because the box's height depends on where the wrapped text
  // ends: a bottom edge at 363 passes 20. The box then takes the finished content in.
  makeRiseBox(popup, text->bounds().bottom() - 343)->insert(content);
}

void rankupResultView(HeroScene& scene, const HeroRow& before, const api::Promotion& reply) {
  App& app = scene.app;
  const Ref<Group> popup = scene.rankupGroup;
  app.sound.play("sound/SE3.wav");
  popup->clear();
  makeContentShade(popup);
  drawRiseWindow(popup, app,
                 {.title = "qualityup",
                  .hero = before.no,
                  .before = {.color = before.color},
                  .after = {.color = before.color + 1},
                  .powerBefore = before.power,
                  .powerAfter = reply.power.value_or(before.power)});
  if (const auto feature = featureOf(app, before, reply)) {
    drawFeature(popup, *feature);
  } else {
    drawRiseGains(popup, reply.upparam);
  }
  // The handler copies the returned items because it runs long after the reply is gone. It redraws
  // roster and window from the row that `store` wrote, and only then lays the list of returned
  // items over them.
  Push(app.ui, setImage(popup, "image/ui/general/close_button.png", 290, 85),
       [&scene, no = before.no, dusts = reply.dusts] {
         scene.rankupGroup->clear();
         scene.roster->refresh();
         scene.setTopView(HeroTab::Equip, no);
         if (!dusts.empty()) showReturnedItems(scene, dusts);
       });
}

void burst(HeroScene& scene) {
  scene.app.sound.play("sound/common/heal.wav");
  const auto clip = newAnim(scene.rankup, numberedPictures("image/document/battle/dragonsoul/d_emission", 1, 5));
  clip->fps = 8;
  clip->loop = 1;
  clip.at(kChest)->transSimpleAnimationFunc();
  clip->to({.time = kBurstMs, .scale = 0.3, .alpha = 0.2});
}

/// The blocker keeps the time, so the result opens whatever becomes of the thumbnails and the clip.
void present(HeroScene& scene, const std::vector<Ref<Node>>& slots, const Action& onEnd) {
  // Removes a presentation that may still be there, so that `scene.rankup` refers to one group at
  // most.
  del(scene.rankup);
  scene.rankup = scene.app.gm.front_ui->addGroup();
  const auto blocker = makeShade(scene.rankup, kInvisible);
  // `time` adds up the flights, so the thumbnails leave one after another. With six of them the
  // last lands at 1500 ms, the burst starts then and the result opens at 2300 ms.
  double time = 0;
  for (const Ref<Node>& slot : slots) {
    slot->to({.time = kFlightMs, .delay = time, .x = kChest.x, .y = kChest.y, .alpha = 0, .ease = Ease::OutCubic});
    time += kFlightMs;
    // `time` has already been advanced here, so the ring appears as this thumbnail lands and not
    // as it leaves.
    blocker->after(time, [&scene] {
      const auto ring = setImage(scene.rankup, "image/document/battle/ring.png", kChest.x, kChest.y, 0.2);
      tweenAway(ring, {.time = 150, .scale = 1, .alpha = 0});
    });
  }
  blocker->after(time, [&scene] { burst(scene); });
  blocker->after(time + kBurstMs, [&scene, onEnd] {
    del(scene.rankup);
    onEnd();
  });
}

}  // namespace

void promote(HeroScene& scene, const HeroRow& hero, const std::vector<Ref<Node>>& slots) {
  // The item counts are taken as the request is sent, so `store` can hand on the state from before
  // the promotion. Hero and thumbnails are copied, as the caller's references may be gone by the
  // time of the reply.
  api::upgrade(
      scene.app.server, hero.no,
      [&scene, visit = scene.visit(), hero, slots, before = scene.app.local.itemCounts()](const api::Promotion& reply) {
        // Stands before the check of `visit`: the promotion has happened on the server, so the
        // tables must learn of it even if the player has left the screen.
        store(scene.app, hero, reply, before);
        if (!visit) return;
        scene.tuto->dismiss();
        scene.app.sound.play("sound/common/draso.wav");
        scene.floatGains(reply.upparam);
        present(scene, slots, [&scene, hero, reply] { rankupResultView(scene, hero, reply); });
      },
      [&scene, visit = scene.visit(), no = hero.no] {
        // The hero may have been promoted all the same: it and the items have been fetched again.
        if (!visit) return;
        scene.roster->refresh();
        scene.setTopView(HeroTab::Equip, no);
      });
}

}  // namespace tulvex::heroes
