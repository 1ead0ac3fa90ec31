/*
 * Plays the result of a roll: a chest bursts open, the prizes appear, and two buttons follow.
 * makeRollView() puts a RollView in the layer, which adds a Chest and waits for its callback to
 * run reveal(). That starts the prizes and, separately, a timer for the buttons; rolling_ keeps
 * the buttons from acting until the prizes are done. The constructor hides the header and mutes
 * the music and removed() reverts both, so clearing the layer is enough to end the view.
 */
#include "scenes/mode_gacha/presentation.h"

#include <algorithm>
#include <cmath>

#include "menus/announcements.h"
#include "menus/popups.h"
#include "menus/screen_parts.h"
#include "scenes/mode_gacha/panel.h"

namespace tulvex::gacha {
namespace {

using api::GachaKind;

// Three rows of the grid hold these: four, four and two.
constexpr size_t kMostShown = 10;
constexpr double kGridScale = 0.55;
// The width of an item's picture. A hero's thumbnail is shrunk to it in the grid, which is spaced for items, so that
// the tile stays clear of its neighbours and of its name.
constexpr double kTileWidth = 100;

/// The chest that comes up, shakes and bursts open.
class Chest : public Group {
 public:
  Chest(Group& parent, App& app, GachaKind kind, Action onOpened) : Group(parent), kind_(kind) {
    const auto glow = addGroup();
    repeatMotionB(part(glow, "e01", 0.5), {.time = 750, .scale = 0.5 * 0.65});
    part(glow, "e02", 0.4);
    repeatMotionB(part(glow, "e03", 0.3), {.time = 750, .scale = 0.3 * 1.4});
    repeatMotion(glow, {.time = 1500, .rotation = 360});

    box_ = addGroup().at(0, -40).scaled(0.25);
    part(box_, "chest1", 1);
    box_->from({.time = 500, .scale = 0.1, .alpha = 0});
    // All delays count from the chest's creation, and moves that overlap in time drive different
    // properties. The box swells and shrinks from 500 to 1000 ms, rocks from 500 to 1250 and jumps
    // from 1250 to 1350.
    for (const Tween& move :
         {Tween{.time = 250, .delay = 500, .scale = 0.3}, Tween{.time = 250, .delay = 750, .scale = 0.25},
          Tween{.time = 150, .delay = 500, .y = -45, .rotation = -7}, Tween{.time = 100, .delay = 650, .rotation = 6},
          Tween{.time = 100, .delay = 750, .rotation = -5}, Tween{.time = 400, .delay = 850, .y = -30, .rotation = 0},
          Tween{.time = 100, .delay = 1250, .y = -70}}) {
      box_->to(move);
    }
    after(1250, [&app] { app.sound.play("sound/chest_open.wav"); });
    // Exactly when the jump ends (1250 + 100), so burst() can set the box's scale and height
    // without an earlier move working against it.
    after(1350, [this] { burst(); });
    // The prizes start at the same moment as the chest shrinks and moves to y 100.
    after(2450, std::move(onOpened));
    to({.time = 400, .delay = 2450, .y = 100, .scale = 0.5});
  }

 private:
  Ref<Image> part(Parent parent, std::string_view name, double scale) {
    return art(parent, fmt::format("get_{}/{}", nameOf(kind_), name), 0, 0, scale);
  }

  void burst() {
    box_->clear();
    part(box_, "chest2", 1);
    box_.scaled(0.3)->to({.time = 300, .y = -30, .scale = 0.25});
    for (int i = 0; i < 7; ++i) addSparkle(i);
    // The ends form an arch: x runs from -180 to 180 in steps of 45, and y is 20 for the first
    // star, about -150 for the middle one and about 16 for the last. The scales repeat 0.2, 0.3,
    // 0.4, 0.5.
    for (int i = 0; i < 9; ++i) throwStar({45.0 * (i - 4), 20 - 170 * std::sin(i * 0.39)}, 0.2 + i % 4 * 0.1);
  }

  // Places the sparkles on an ellipse 30 points above the centre. Those with i % 3 of 0 start
  // visible and fade out; the others start invisible and fade in 200 or 400 ms later, so they do
  // not twinkle in step.
  void addSparkle(int i) {
    const Point place{100 * std::cos(i * 0.9), 75 * std::sin(i * 0.9) - 30};
    const auto holder = addGroup().at(place);
    holder->from({.time = 1000, .x = place.x * 0.95, .y = place.y * 0.95});
    const bool late = i % 3 != 0;
    const auto sparkle = part(holder, "e4", 0.04 + i * 0.011).rotated(14.0 * i - 50).withAlpha(late ? 0 : 1);
    sparkle->after(200.0 * (i % 3), [sparkle, late] { repeatMotionB(sparkle, {.time = 600, .alpha = late ? 1 : 0}); });
  }

  // The height has two halves of 150 ms while x runs through all 300, which bends the path: for an
  // end at y -150 the star rises from -50 to -210, then drops to -150.
  void throwStar(Point end, double scale) {
    const auto star = part(this, "star", scale).at(0, -50).withAlpha(0.75);
    star->to({.time = 300, .x = end.x, .rotation = 360});
    star->to({.time = 150, .y = end.y - 60, .ease = Ease::OutCubic});
    star->to({.time = 150, .delay = 150, .y = end.y, .ease = Ease::InCubic});
    tweenAway(star, {.time = 300, .alpha = 0, .ease = Ease::InQuint});
  }

  GachaKind kind_;
  Ref<Group> box_;
};

class RollView : public Group {
 public:
  RollView(Group& layer, App& app, api::Roll roll, Action onAgain, Action onClose)
      : Group(layer), app_(app), roll_(std::move(roll)), onAgain_(std::move(onAgain)), onClose_(std::move(onClose)) {
    app.gm.front_ui->alpha = 0;
    app.bgm.fadeFinish();
    app.bgm.volchange(0);
    makeContentShade(this);
    makeShade(this);
    add<Chest>(app, roll_.type, [this] { reveal(); }).at(kScreenCenter);
  }

 private:
  // Restoring here rather than in the close button covers another roll too, which clears the layer
  // without closing.
  void removed() override {
    app_.gm.front_ui->alpha = 1;
    app_.bgm.volchange(app_.bgm.volume);
    // The announcements live in the message layer, which outlasts the gacha: they go with it.
    for (Ref<Node>& announcement : announcements_) del(announcement);
  }

  void reveal() {
    const bool single = roll_.list.size() == 1;
    app_.sound.play(roll_.type == GachaKind::bronze ? "sound/SE3.wav" : "sound/SE4.wav");
    single ? revealSingle(roll_.list.front()) : rollEffect(0);
    // Ten prizes at 500 ms each take 5000 ms, so the buttons come 100 ms later. Announcements can
    // hold the grid up for longer; the buttons then appear early but ignore taps while rolling_ is
    // set.
    after(single ? 1100 : 5100, [this] { addButtons(); });
  }

  Ref<Image> pictureOf(const api::Prize& prize) {
    return setImage(this, prize.hero ? fmt::format("image/document/chara_thum/{}.png", prize.hero->no)
                                     : fmt::format("image/document/item/{}.png", prize.item.no))
        .scaled(0.1);
  }

  // A hero's name is used only when the hero is new; otherwise the title is that of the prize's
  // item, even though the picture shows the hero.
  std::string titleOf(const api::Prize& prize) const {
    return prize.hero && prize.hero->isNew ? app_.masters.heroName(prize.hero->no)
                                           : app_.masters.itemName(prize.item.no);
  }

  void revealSingle(const api::Prize& prize) {
    // Here the announcement does not delay the picture, unlike in rollEffect().
    if (prize.hero) announcements_.push_back(makeRareShopView(app_, prize.hero->announcement()));
    pictureOf(prize).at(160, 170).rotated(-360)->to({.time = 500,
                                                     .y = 240,
                                                     .scale = 1,
                                                     .rotation = 360,
                                                     .ease = Ease::OutCubic,
                                                     .onComplete = [this, name = titleOf(prize)] {
                                                       flexibleLengthText(this, name, {.size = 20}, 24).at(160, 310);
                                                       rolling_ = false;
                                                     }});
  }

  // Shows prize i and calls itself for the next once the picture has landed and its title is
  // drawn. The call past the last prize, such as i = 10 for ten prizes, clears rolling_ and so
  // frees the buttons; an empty list does that at once.
  void rollEffect(size_t i) {
    rolling_ = i < std::min(roll_.list.size(), kMostShown);
    if (!rolling_) return;
    const auto show = [this, i] {
      // Four to a row: prize 5 is in column 1 of row 1, at (121, 192).
      const Point cell{47.0 + 74 * static_cast<int>(i % 4), 110.0 + 82 * static_cast<int>(i / 4)};
      const auto picture = pictureOf(roll_.list[i]).at(cell);
      // A picture 200 wide gets 0.5 and ends at a scale of 0.275; one narrower than 100 is not
      // enlarged.
      const double fit = std::min(1.0, kTileWidth / picture->width());
      picture->to({.time = 500,
                   .scale = kGridScale * fit,
                   .rotation = 360,
                   .ease = Ease::OutCubic,
                   .onComplete = [this, i, cell] {
                     flexibleLengthText(this, titleOf(roll_.list[i]), {.size = 11.5}, 17.5).at(cell.x, cell.y + 35);
                     rollEffect(i + 1);
                   }});
    };
    if (!roll_.list[i].hero) return show();
    // The prize waits for its announcement, which is given `show` to continue with. The
    // announcement lives outside this view, hence ifLive().
    announcements_.push_back(makeRareShopView(app_, roll_.list[i].hero->announcement(), ifLive(show)));
  }

  Ref<Image> addButton(std::string_view label, double atX, const Action& action) {
    const auto button = art(this, "open_button", atX, 352.5);
    drawText(this, label, {.size = 15}).at(atX, 352.5);
    button->onTap([this, action] {
      if (rolling_) return;
      app_.sound.click();
      action();
    });
    return button;
  }

  void addButtons() {
    const auto again = addButton("もう一回", 90, onAgain_);
    drawPrice(this, "ber4", {90, 380}, roll_.type, roll_.price, 40);
    // Without a goldchance the bronze roll cannot be repeated from here. The listener can be
    // removed only after addButton() has set it.
    if (roll_.type == GachaKind::bronze && roll_.goldchance == 0) {
      again->fill = {150, 150, 150};
      again->clearListeners();
    }
    addButton("閉じる", 230, onClose_);
  }

  App& app_;
  api::Roll roll_;
  std::vector<Ref<Node>> announcements_;
  Action onAgain_, onClose_;
  bool rolling_ = true;
};

}  // namespace

void makeRollView(App& app, Parent layer, api::Roll roll, Action onAgain, Action onClose) {
  // The old view must go before the new one is made: its removed() would otherwise bring back the
  // header and the music that the new constructor has just turned off.
  layer->clear();
  layer->add<RollView>(app, std::move(roll), std::move(onAgain), std::move(onClose));
}

}  // namespace tulvex::gacha
