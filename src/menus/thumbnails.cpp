/*
 * Builds the thumbnails of items, dragon souls and heroes by stacking images, digits and stars in
 * one group. makeItemThum and makeHeroThum first settle what to show, turning to the player's own
 * data when the caller gives no rank or badge, and then add the parts from back to front, since
 * later children cover earlier ones. They keep the picture and its frames in the Thumbnail, where
 * changeEffect finds them to recolour.
 */
#include "menus/thumbnails.h"

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kWidth = 50;
constexpr double kFrameScale = 0.21;
constexpr double kSoulFrameScale = 0.42;
constexpr double kStarWidth = 11;
constexpr int kMostStars = 20;  // against a wild number in a reply

void addStar(Parent parent, double x, double y) {
  setImageOfWidth(parent, "image/ui/general/thum_star.png", kStarWidth).at(x, y);
}

// The digits get a group of their own, so that callers can measure the finished number and then
// move it into a corner.
Ref<Group> drawDigits(Parent parent, int value, const char* prefix, double pitch, double scale) {
  const auto digits = parent->addGroup();
  drawNumOld(digits, value, 0, 0, {.align = DigitAlign::Center, .prefix = prefix, .pitch = pitch, .scale = scale});
  return digits;
}

void addPressLabel(Thumbnail& thumbnail) {
  // The handler holds the thumbnail by reference and must not outlive it; it hangs on the picture,
  // which is the thumbnail's child.
  thumbnail.picture->onTouch([&thumbnail](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
      thumbnail.picture->takeFocus();
      // A label left from an earlier press goes first, so there is at most one.
      del(thumbnail.popup);
      const TextStyle style{.size = 12, .color = {255, 0, 0, 255}, .outline = Outline::None};
      thumbnail.popup = drawText(&thumbnail, "説明表示する", style).at(0, -50);
    } else if (touch.released()) {
      // A release without the focus belongs to a press that did not begin on this picture, so it
      // is reported as not handled.
      if (!thumbnail.picture->hasFocus()) return false;
      thumbnail.picture->releaseFocus();
      del(thumbnail.popup);
    }
    return true;
  });
}

// Level 1 and below use picture 1, levels 2 and 3 picture 2, and from level 4 on it is picture 3.
int soulPictureRank(int level) { return level <= 1 ? 1 : level <= 3 ? 2 : 3; }

/// Fills in the rank, and the count if it is asked for, from what the player owns.
ItemLook withOwnValues(const App& app, int no, ItemLook look) {
  std::optional<int> owned;
  // Set before the lookups, because makeItemThum dereferences the rank even when the master or the
  // soul is not found.
  look.rank = 1;
  if (!isDragonSoul(no)) {
    const ItemMaster* master = app.masters.getITEMMASTER(no);
    if (master) look.rank = master->color;
    if (!master) app.print("ITEMMASTER ERROR");
    if (const auto row = look.withQty ? app.local.item(no) : std::nullopt) owned = row->qty;
  } else if (const auto soul = app.local.soul(no)) {
    look.rank = soulPictureRank(soul->lv);
    owned = soul->qty;
  } else {
    app.print("dragonSouls ERROR");
  }
  // A count from the caller wins over the owned one. For an item without a row, owned is still
  // empty, so no number is drawn rather than a 0.
  if (look.withQty && !look.qty) look.qty = owned;
  return look;
}

void drawItemPicture(const Ref<Thumbnail>& thumbnail, int no, int rank) {
  if (isDragonSoul(no)) {
    thumbnail->back = setImage(thumbnail, "image/ui/frame/soul/back.png", 0, 0, kSoulFrameScale);
    thumbnail->picture = setImageOfWidth(thumbnail, fmt::format("image/document/soul/{}_{}.png", no, rank), kWidth);
    thumbnail->frame = setImage(thumbnail, "image/ui/frame/soul/frame.png", 0, 0, kSoulFrameScale);
    return;
  }
  thumbnail->picture = setImageOfWidth(thumbnail, fmt::format("image/document/item/{}.png", no), kWidth);
  // These items have no frame, which is one reason why changeEffect tests each part before using
  // it.
  if (isInfoItem(no)) return;
  thumbnail->frame = setImage(thumbnail, fmt::format("image/ui/frame/item/rank_{}.png", rank), 0, 0, kFrameScale);
}

HeroBadge ownBadge(const App& app, int no) {
  const std::optional<HeroRow> hero = app.local.hero(no);
  // For a hero that is not owned, the default badge means no level, no stars, the frame of colour
  // 1 and no attribute mark.
  return hero ? HeroBadge{hero->lv, hero->rank, hero->color, attributeOf(app, no)} : HeroBadge{};
}

}  // namespace

void Thumbnail::changeEffect() {
  if (isHero_) {
    picture->effect = Effect::duotone({0.05, 0.05, 0.05, 1}, {0.2, 0.2, 0.2, 1});
    frame->effect = Effect::desaturate(0.5);
    return;
  }
  for (const Ref<Image>& part : {picture, frame, back}) {
    if (part) part->effect = Effect::grayscale();
  }
}

Ref<Thumbnail> makeItemThum(Parent parent, const App& app, int no, ItemLook look) {
  if (!look.rank) look = withOwnValues(app, no, look);
  const auto thumbnail = parent->add<Thumbnail>(false);
  drawItemPicture(thumbnail, no, *look.rank);
  if (look.qty) {
    const auto count = drawDigits(thumbnail, *look.qty, "lv_", 6, 0.4);
    // Puts the number's right and bottom edges at 24, one point inside the thumbnail's edge at 25.
    // A number 20 wide is centred on x = 14.
    count.at(24 - count->width() / 2, 24 - count->height() / 2);
  }
  if (look.withPopup) addPressLabel(*thumbnail);
  if (look.stars > 0) newRect(thumbnail, 0, 0, 12, 46.25, {10, 10, 10, 100}).at(17.5, 0);
  // The stars climb from the bottom of the dark strip in steps of 8.2: three of them stand at y =
  // 16, 7.8 and -0.4.
  for (int i = 0; i < std::min(look.stars, kMostStars); ++i) addStar(thumbnail, 17.5, 16 - i * 8.2);
  return thumbnail;
}

Ref<Thumbnail> makeHeroThum(Parent parent, const App& app, int no, std::optional<HeroBadge> badge, bool withPopup) {
  if (!badge) badge = ownBadge(app, no);
  const auto thumbnail = parent->add<Thumbnail>(true);
  thumbnail->picture = setImageOfWidth(thumbnail, fmt::format("image/document/chara_thum/{}.png", no), kWidth);
  thumbnail->frame =
      setImage(thumbnail, fmt::format("image/ui/frame/hero/rank_{}.png", badge->color), 0, 0, kFrameScale);

  const int stars = std::min(badge->rank, kMostStars);
  // Centres the row with a pitch of 8.25, so neighbours overlap by a quarter of their width. Three
  // stars stand at x = -8.25, 0 and 8.25.
  for (int i = 0; i < stars; ++i) addStar(thumbnail, 0.75 * kStarWidth * (i - (stars - 1) / 2.0), 20);
  if (badge->lv) {
    const auto level = drawDigits(thumbnail, *badge->lv, "lv", 7, 0.5);
    level.at(-25 + level->width() / 2, -25 + level->height() / 2);
  }
  if (badge->type > 0) {
    setImage(thumbnail, fmt::format("image/ui/frame/hero/type_{}.png", badge->type)).stretched(-kWidth, kWidth);
  }
  if (withPopup) addPressLabel(*thumbnail);
  return thumbnail;
}

int attributeOf(const App& app, int heroNo) {
  const HeroMaster* master = app.masters.getHEROMASTER(heroNo);
  // An unknown hero gives 0, which makeHeroThum draws without a mark.
  return master ? master->atb : 0;
}

}  // namespace tulvex
