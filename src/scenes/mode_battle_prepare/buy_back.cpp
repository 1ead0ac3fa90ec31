#include "scenes/mode_battle_prepare/buy_back.h"

#include "menus/currency_windows.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::prepare {
namespace {

void tellNoneLeft(App& app, const api::VipHint& more) {
  if (more.level && more.text) return makeVipSales(app, *more.text, *more.level);
  makeNoticeWindow(app.ui, "本日の購入回数を使いきりました");
}

void buy(Parent popupGroup, App& app, const api::StageCard& card, int price, const Action& onBought) {
  // The server's refusal for want of diamonds is a bare "error", which tells nothing once a reply can be lost.
  if (app.player.GEM < price) return offerDiamonds(app);
  app.gm.loading.playFunc();
  api::buyPlaysBack(app.server, card.stageno, [=, &app, more = card.moreResets](const Answer<int64_t>& gems) {
    app.gm.loading.stopFunc();
    if (gems) {
      app.player.GEM = *gems;
      drawTopValue(app, {TopValue::Gem});
    }
    if (!popupGroup) return;
    if (gems.is("short")) return tellNoneLeft(app, more);
    // The plays may have been bought all the same: the header has been fetched again, and the card is read anew.
    if (!gems) showRequestFailed(app);
    popupGroup->clear();
    onBought();
  });
}

}  // namespace

void offerPlays(Parent popupGroup, App& app, const api::StageCard& card, const Action& onBought) {
  if (card.eliteReset <= 0) return tellNoneLeft(app, card.moreResets);
  const auto ask = [&app, group = &*popupGroup, card, onBought](const api::BuyBackTerms& terms) {
    const std::string question =
        fmt::format("{}ダイヤを使ってこのステージの\nプレイ回数を回復しますか？\n(あと {}回 回復できます)",
                    terms.useGem, terms.lastRtChance);
    makeQuestionPopup(app.ui, group, {250, 150}, question, 14,
                      [=, &app] { buy(group, app, card, terms.useGem, onBought); });
  };
  api::buyBackTerms(app.server, card.stageno, awaitReply<api::BuyBackTerms>(app, popupGroup, ask));
}

}  // namespace tulvex::prepare
