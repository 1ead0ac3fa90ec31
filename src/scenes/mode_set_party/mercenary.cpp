/*
 * Lets the player borrow one hero from the offers loaded from the server and pay for it in a
 * separate confirmation popup. The slot keeps the offers and the chosen one: the board's grid
 * draws its cells through the list's callbacks, and a tap on a cell moves a thumbnail to the sixth
 * place or sends it away again. Choosing costs nothing, as gold is checked and the hire requested
 * when the popup is confirmed. A stage's own guest is drawn at the same sixth place.
 */
#include "scenes/mode_set_party/mercenary.h"

#include "app/app.h"
#include "menus/currency_windows.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::formation {
namespace {

constexpr Color kYellow{255, 255, 0, 255};

Ref<Thumbnail> drawOffer(Parent parent, const App& app, const api::MercenaryOffer& offer) {
  return makeHeroThum(parent, app, offer.no, HeroBadge{offer.lv, offer.rank, offer.color, attributeOf(app, offer.no)});
}

void hire(App& app, const api::MercenaryOffer& offer, const std::string& mode, const Ref<Group>& popup,
          const Action& onHired) {
  // Gold equal to the cost is enough. Otherwise the request is not sent, and the charge view opens
  // along with the notice.
  if (app.player.MONEY < offer.cost) {
    makeNoticeWindow(app.ui, "ゴールドが足りません");
    return makeGoldChargeView(app);
  }
  app.gm.loading.playFunc();
  api::hireMercenary(app.server, offer, mode, [&app, popup, onHired](const Answer<bool>& hired) {
    // On success with the popup still open, the overlay is left running for `onHired`. In all
    // other cases it stops here, and a message appears if the request itself failed.
    if (popup && hired && *hired) return onHired();
    app.gm.loading.stopFunc();
    if (!hired) showRequestFailed(app);
  });
}

}  // namespace

// Heroes without master data are skipped, as are males when the stage bars them. Offers are
// appended, so a second call would add them again.
void MercenarySlot::loadOffers(bool withoutMales) {
  api::mercenaryOffers(app_.server, ifLive([this, withoutMales](const auto& offers) {
                         if (!offers) return showRequestFailed(app_);
                         for (const api::MercenaryOffer& offer : *offers) {
                           const HeroMaster* master = app_.masters.getHEROMASTER(offer.no);
                           if (master && !(withoutMales && master->gender == "m")) offers_.push_back(offer);
                         }
                       }));
}

// The callbacks read `offers_` when they are called, so a list handed out before the answer
// arrives counts 0 and later the full number. They hold `this`, so the slot must outlive the list.
PartyBoard::ExtraList MercenarySlot::list() {
  return {.label = "傭兵",
          .rowPitch = 70,
          .count = [this] { return offers_.size(); },
          .draw = [this](Parent cell, size_t index) { drawCell(cell, offers_[index]); }};
}

void MercenarySlot::drawCell(Parent cell, const api::MercenaryOffer& offer) {
  const auto thumbnail = drawOffer(cell, app_, offer);
  flexibleLengthText(cell, offer.owner, {6.5}, 18).at(0, 30);
  const std::string refusal = barring_(cell, *thumbnail, offer.no);
  // Cells can be drawn again, so the mark is restored here. Both the hero and the owner's `mid`
  // must match, because two owners may offer the same hero.
  if (nowMercenary && nowMercenary->no == offer.no && nowMercenary->mid == offer.mid) mark_ = addMemberMark(cell);
  thumbnail->onTap([this, offer, refusal, place = &*cell] {
    refusal.empty() ? mercenaryOrder(offer, place) : makeNoticeWindow(app_.ui, refusal);
  });
}

void MercenarySlot::mercenaryOrder(const api::MercenaryOffer& offer, Parent cell) {
  // While one is chosen, a tap on a different hero does nothing; it has to be dismissed first, by
  // a tap on its cell or on the thumbnail in the slot.
  if (nowMercenary && nowMercenary->no != offer.no) return;
  app_.sound.click();
  if (nowMercenary) return dismiss();
  nowMercenary = offer;
  mark_ = addMemberMark(cell);
  // Converts the cell's position into this group's coordinates, so the thumbnail sets off from the
  // tapped cell.
  thumbnail_ = drawOffer(this, app_, offer).at(contentToLocal(cell->localToContent()));
  thumbnail_->to({.time = kMoveMs, .x = kSixthSlotX, .y = kSlotY, .ease = kMoveEase});
  onClick(app_.ui, thumbnail_, [this] { dismiss(); });
}

void MercenarySlot::dismiss() {
  nowMercenary.reset();
  del(mark_);
  // The thumbnail stays visible while it fades, so its listeners go first, or another tap would
  // dismiss it again. Cancelling the tweens keeps an unfinished move to the slot from pulling
  // against the way out.
  thumbnail_->clearListeners();
  thumbnail_->cancelTweens();
  tweenAway(thumbnail_, {.time = kMoveMs, .x = 130, .y = 120, .alpha = 0, .ease = kMoveEase});
}

void makeMercenaryHireView(Parent popupGroup, App& app, const api::MercenaryOffer& offer, const std::string& mode,
                           Action onHired) {
  popupGroup->clear();
  const auto popup = popupGroup->addGroup();
  const Action close = [self = &*popup] { self->remove(); };
  makeContentShade(popup)->onTap(close);
  // The window blocks input so that a tap on it does not reach the shade behind, which closes the
  // popup.
  makeGeneralWindow(popup, 160, 240, 280, 200)->blockInput();
  drawText(popup, "傭兵を雇う", {16, kYellow}).at(160, 160);
  fitWidth(drawText(popup, offer.owner + " の " + app.masters.heroName(offer.no), {11}).at(160, 185), 260);
  drawOffer(popup, app, offer).at(160, 220);

  // The icon follows the measured end of the label: if the text ends at 150, the icon starts at
  // 170 and the amount at 195.
  const double iconLeft = drawText(popup, "消費コスト", {12}).leftAt(90, 260)->bounds().right() + 20;
  setImage(popup, "image/ui/general/icon_gold.png").stretched(20, 20).leftAt(iconLeft, 260);
  drawText(popup, std::to_string(offer.cost), {14, kYellow}).leftAt(iconLeft + 25, 260);
  drawText(popup, "本日はこれ以上この仲間を採用出来ません", {11, {233, 150, 122}}).at(160, 285);

  addOkCancel(
      app.ui, popup, 310, [&app, offer, mode, self = &*popup, onHired] { hire(app, offer, mode, self, onHired); },
      close);
  makeCloseButton(app.ui, popup, 300, 140, close);
}

void drawGuest(Parent parent, const App& app, int no) {
  // Level, rank and colour come from the player's own hero, or from an empty row if there is none,
  // while the attribute is the guest's.
  const HeroRow own = app.local.hero(kPlayerHeroNo).value_or(HeroRow{});
  addSlotFrame(parent, kSixthSlotX);
  makeHeroThum(parent, app, no, HeroBadge{own.lv, own.rank, own.color, attributeOf(app, no)}).at(kSixthSlotX, kSlotY);
  setImage(parent, "image/ui/set_party/guest.png", kSixthSlotX, kSlotY + 35);
}

}  // namespace tulvex::formation
