#include "scenes/mode_hero/item_card.h"

#include "app/game_rules.h"
#include "scenes/mode_hero/recipe_panel.h"
#include "scenes/mode_hero/roster.h"

namespace tulvex::heroes {
namespace {

constexpr Point kCardCenter{160, 136};
constexpr TextStyle kPlain{.size = 11, .color = kInk, .outline = Outline::None};

void equip(HeroScene& scene, const HeroRow& hero, size_t slot, int item) {
  App& app = scene.app;
  app.gm.loading.playFunc();
  const auto onReply = [&app, visit = Ref(&scene), no = hero.no, slot, item,
                        before = app.local.itemCounts()](const Answer<api::Equipped>& reply) {
    app.gm.loading.stopFunc();
    if (reply.is("error")) return showRequestFailed(app);  // refused: nothing changed
    if (reply.failed()) {
      // The server may have equipped it all the same: what it changed has been fetched again, and the window and the
      // card have drawn themselves anew from it. Tapping again asks the same, which the server does once.
      return showRequestFailed(app);
    }
    if (!reply) return makeNoticeWindow(app.ui, "装備レベルに達していません");
    app.local.updateHero(no, [&](HeroRow& row) {
      row.power = reply->power.value_or(row.power);
      row.slots[slot] = {.no = item};
    });
    app.local.changeItemOnce(item, before, -1);
    if (!visit) return;
    app.sound.play("sound/common/enmax.wav");
    visit->floatGains(reply->status);
    visit->generalGroup->clear();
    visit->roster->refresh();
    visit->celebrate(no);
  };
  api::equip(app.server, hero, static_cast<int>(slot) + 1, onReply);
}

/// What a slot's item is and how many are owned, with the buttons to wear it and to learn how it is had.
class ItemCard : public Group {
 public:
  ItemCard(Group& parent, HeroScene& scene, const HeroSheet& sheet, size_t slot)
      : Group(parent), scene_(scene), app_(scene.app), sheet_(sheet), slot_(slot) {
    makeContentShade(this);
    zoom_ = addGroup().at(kCardCenter).scaled(0.1);
    zoom_->to({.time = 300, .scale = 1, .ease = Ease::OutCirc});
    drawCard();
    makeCloseButton(app_.ui, this, 300, 55, [this] {
      scene_.setTopView(HeroTab::Equip, sheet_.hero.no);
      remove();
    });
    app_.server.onReread(this, Change::Items | Change::Heroes, [this](Changes) { drawAgain(); });
  }

 private:
  void drawAgain() {
    const std::optional<HeroRow> hero = app_.local.hero(sheet_.hero.no);
    if (!hero) return remove();
    sheet_ = heroSheetOf(app_, *hero);
    zoom_->clear();
    drawCard();
  }

  void drawCard() {
    const ItemMaster* item = app_.masters.getITEMMASTER(sheet_.slotItems[slot_]);
    if (!item) return;
    const int owned = app_.local.itemCount(item->no);
    const auto card = zoom_->addGroup().at(-kCardCenter.x, -kCardCenter.y);
    makeGeneralWindow(card, kCardCenter.x, kCardCenter.y, 306, 194, {.bgImage = "image/ui/general/base_4.png"});
    makeItemThum(card, app_, item->no).at(45, 72).scaled(0.9);
    flexibleLengthText(card, item->name, {.size = 15, .color = kInk, .outline = Outline::None}, 30).leftAt(78, 62);
    drawText(card, fmt::format("購入価格  {}", item->price), kPlain).leftAt(78, 83);
    drawText(card, fmt::format("所持数:{}", owned), kPlain).leftAt(195, 83);
    drawDescription(card, *item);

    // While the heroes are unread after a lost equipping, the piece may be on the hero already: tapping again asks
    // the same, which the server carries out once.
    const bool unsure = app_.server.unread().has(Change::Heroes);
    const auto wear = makeButton(card, 100, "装備");
    if ((owned <= 0 && !unsure) || sheet_.hero.slots[slot_].no != 0 || item->equipLevel > sheet_.hero.lv) {
      wear->changeEffect();
    } else {
      Push(app_.ui, wear, [this, no = item->no] { equip(scene_, sheet_.hero, slot_, no); });
    }
    Push(app_.ui, makeButton(card, 220, item->recipe.empty() ? "詳細" : "合成"), [this, no = item->no] {
      del(panel_);
      panel_ = add<RecipePanel>(scene_, no, [this] { itemPopup(scene_, sheet_, slot_); });
    });
  }

  static void drawDescription(Parent card, const ItemMaster& item) {
    constexpr Box kBox = Box::around({160, 147}, {290, 97.5});
    setImage(card, "image/ui/general/brown_370x130.png").at(kBox.center()).stretched(kBox.width - 6, kBox.height);
    const auto text =
        drawText(card, makeDescription(item), {.size = 11, .boxWidth = 266}).anchored(0, 0).at(27, kBox.y + 5);
    card->add<ScrollView>(ScrollOptions{.control = kBox, .height = text->height() + 10 - kBox.height})
        ->content->insert(text);
  }

  static Ref<GeneralButton> makeButton(Parent card, double x, std::string_view label) {
    return makeGeneralButton(card, "image/ui/general/button_162x60.png", x, 212, label,
                             {.fontSize = 13, .yScale = 0.46});
  }

  HeroScene& scene_;
  App& app_;
  HeroSheet sheet_;
  size_t slot_;
  Ref<Group> zoom_;
  Ref<RecipePanel> panel_;
};

}  // namespace

void itemPopup(HeroScene& scene, const HeroSheet& sheet, size_t slot) {
  // The sheet may be the present card's own.
  const std::vector<Ref<Node>> earlier = scene.generalGroup->snapshot();
  scene.generalGroup->clear();
  scene.generalGroup->add<ItemCard>(scene, sheet, slot);
}

}  // namespace tulvex::heroes
