#include "api/currency.h"
#include "app/app.h"
#include "menus/currency_windows.h"
#include "menus/help_view.h"
#include "menus/menu.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr const char* kButton = "image/ui/general/button_120x40.png";

/// Asks whether to spend diamonds on stamina. It is only a backdrop until the terms have come.
class StaminaWindow : public Group {
 public:
  StaminaWindow(Group& parent, App& app) : Group(parent), app_(app) { askTerms(); }

 private:
  void askTerms() {
    clear();
    onClick(app_.ui, makeShade(this), [this] { remove(); });
    api::staminaCheck(app_.server, ifLive([this](const api::StaminaTerms& terms) { ask(terms); }));
  }

  void ask(const api::StaminaTerms& terms) {
    makeGeneralWindow(this, 160, 168, 235, 150)->blockInput();
    onClick(app_.ui, setImage(this, "image/ui/general/help_button.png", 46, 96),
            [this] { makeHelpView(app_, "stamina"); });
    const std::string question =
        fmt::format("{}ダイヤを使ってスタミナを\n120回復しますか？\n(今日は {}回 回復しています)", terms.useGem,
                    terms.staminaChance);
    drawText(this, question, {.size = 14, .outline = Outline::None, .align = Align::Center}).at(160, 144);
    onClick(app_.ui, makeGeneralButton(this, kButton, 108, 215, "OK", {13.5, 0.65}), [this, terms] { accept(terms); });
    onClick(app_.ui, makeGeneralButton(this, kButton, 212, 215, "キャンセル", {13.5, 0.65}), [this] { remove(); });
  }

  void accept(const api::StaminaTerms& terms) {
    if (app_.player.GEM < terms.useGem) return offerDiamonds(app_);
    if (terms.lastStChance > 0) return buy();
    if (terms.offer) return makeVipSales(app_, terms.offer->viptxt, terms.offer->vip);
    del(limitNotice_);
    limitNotice_ = drawText(this, "本日の回数を使いきりました", {14, {255, 0, 0}, Outline::None}).at(160, 186);
    tweenAway(limitNotice_, {.time = 3000, .alpha = 0});
  }

  void buy() {
    app_.gm.loading.playFunc();
    api::staminaBuy(app_.server, [&app = app_, self = Ref(this)](const Answer<api::StaminaRecovery>& recovery) {
      app.gm.loading.stopFunc();
      if (recovery.is("error")) return;  // refused: nothing changed, and the question stays
      // The server may have recovered the stamina all the same: the header has been fetched again, and the question
      // shows today's count anew. OK may be tapped again, as it goes with the same request id.
      if (!recovery) {
        showNetworkToast(app);
        if (self) self->askTerms();
        return;
      }
      app.player.STAMINA = recovery->nowStamina;
      app.player.GEM = recovery->gem;
      drawTopValue(app, {TopValue::Gem, TopValue::Stamina});
      self->remove();
    });
  }

  App& app_;
  Ref<Text> limitNotice_;
};

}  // namespace

void makeStaminaChargeView(App& app) {
  app.gm.front_message->clear();
  app.gm.front_message->add<StaminaWindow>(app);
}

}  // namespace tulvex
