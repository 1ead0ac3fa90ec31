/*
 * Asks the server for the current exchange terms, opens a window built from them, and turns its
 * two buttons into exchange requests. The single button sends its request at once, while the row
 * button first goes through a confirmation. A successful reply changes the player's balances,
 * queues one result row per exchange and brings new terms, which update() stores and draws.
 * Requests can outlast the window, so their callbacks hold it weakly and reach the app separately.
 */
#include "api/currency.h"
#include "app/app.h"
#include "menus/currency_windows.h"
#include "menus/help_view.h"
#include "menus/menu.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

/// With this many exchanges allowed, no VIP level would allow more.
constexpr int kMostChances = 300;
// kRowMs is both the gap between two result rows and the length of the scroll that follows a row,
// so one scroll ends as the next row is due.
constexpr double kRowMs = 400, kRowPitch = 25, kBarY = 162;
constexpr int kRowsInView = 2;
constexpr const char* kNoMore = "これ以上交換できません";
constexpr const char* kFailure = "通信エラーが発生しました";
constexpr const char* kButton = "image/ui/gold_charge/button.png";
constexpr const char* kGemIcon = "image/ui/general/icon_gem.png";
constexpr const char* kGoldIcon = "image/ui/general/icon_gold.png";

TextStyle plain(double size) { return {size, kWhite, Outline::None}; }
void drawIcon(Parent parent, const char* path, double x, double y) {
  setImage(parent, path).at(x, y).stretched(20, 20);
}

/// Trades diamonds for gold, and lists how each exchange turned out.
class GoldExchangeWindow : public Group {
 public:
  // onClose may be empty and is run by the close button; a tap on the backdrop just removes the
  // window. The three groups must exist before update() runs, since it clears or fills them.
  GoldExchangeWindow(Group& parent, App& app, const api::GoldTerms& terms, Action onClose) : Group(parent), app_(app) {
    auto backdrop = makeShade(this);
    onClick(app.ui, backdrop, [this] { remove(); });
    makeGeneralWindow(this, 160, 140, 263, 160, {.fill = kBlack})->blockInput();
    makeCloseButton(app.ui, this, 288, 63, [this, onClose] {
      remove();
      if (onClose) onClose();
    });
    onClick(app.ui, setImage(this, "image/ui/general/help_button.png", 32, 63), [&app] { makeHelpView(app, "gold"); });
    setImage(this, "image/document/daily/goldCnt.png").at(70, 100).stretched(50, 50);
    drawText(this, "ゴールド交換", plain(16)).leftAt(102, 90);
    drawText(this, "ダイヤをゴールドと交換", plain(12.5)).leftAt(102, 112);
    setImage(this, "image/ui/gold_charge/midas_bar.png", 160, kBarY).withAlpha(0.5);
    priceRow_ = addGroup();
    // The labels and icons are drawn once here, because update() redraws just the numbers. They
    // are left out when chanceMax has reached kMostChances and useLast is 0.
    if (terms.chanceMax < kMostChances || terms.useLast > 0) drawPriceRow();
    figures_ = addGroup();
    onClick(app.ui, makeGeneralButton(this, kButton, 102, 197, "１回交換", {14}), [this] { exchange(false); });
    onClick(app.ui, makeGeneralButton(this, kButton, 218, 197, "連続交換", {14}), [this] { confirmRow(); });
    results_ = addGroup();
    update(terms);
    app.server.onReread(this, Change::Records, [this](Changes) { checkTermsAgain(); });
  }

 private:
  void drawPriceRow() {
    drawText(priceRow_, "消費ダイヤ", plain(11.5)).at(92, kBarY - 22);
    drawText(priceRow_, "獲得ゴールド", plain(11.5)).at(222, kBarY - 22);
    drawIcon(priceRow_, kGemIcon, 72, kBarY);
    setImage(priceRow_, "image/ui/gold_charge/arrow.png", 152, kBarY);
    drawIcon(priceRow_, kGoldIcon, 194, kBarY);
  }

  // Stores the terms for confirmRow() and rebuilds what depends on them. With chanceMax 100 and
  // chance 40 it shows 60 left; with both at 300 it drops the price row and shows kNoMore instead.
  // An absent useGem is drawn as "-".
  void update(const api::GoldTerms& terms) {
    terms_ = terms;
    figures_->clear();
    if (terms.chanceMax >= kMostChances && terms.chance >= kMostChances) {
      priceRow_->clear();
      drawText(figures_, kNoMore, plain(13)).at(160, kBarY);
      return;
    }
    flexibleLengthText(figures_, fmt::format("(残り {}回)", terms.chanceMax - terms.chance), plain(13), 14.5)
        .leftAt(205, 91);
    drawText(figures_, terms.useGem ? std::to_string(*terms.useGem) : "-", plain(13.5)).leftAt(87, kBarY);
    drawText(figures_, std::to_string(terms.getGold), plain(13.5)).leftAt(209, kBarY);
  }

  // Without a useGem there is no price to multiply, so the player gets a notice and the
  // dereference below is not reached.
  void confirmRow() {
    if (!terms_.useGem) return makeNoticeWindow(app_.ui, kNoMore);
    auto window = addGroup();
    const Action close = [window] { window->remove(); };
    onClick(app_.ui, makeShade(window), close);
    makeGeneralWindow(window, 160, 210, 215, 210, {.fill = kBlack})->blockInput();
    drawText(window, fmt::format("連続で{}回交換", terms_.useLast), plain(19)).at(160, 140);
    const auto line = [&](double y, const char* label, const char* icon, int64_t amount) {
      drawText(window, label, plain(15)).leftAt(72, y);
      drawIcon(window, icon, 165, y);
      drawText(window, std::to_string(amount), plain(15)).rightAt(250, y);
    };
    // The total is computed here: a useGem of 20 with a useLast of 5 shows 100. Widening the price
    // first makes the multiplication 64-bit. The gold below is multiGold as the server gave it,
    // not a multiple of getGold.
    line(185, "消費ダイヤ", kGemIcon, int64_t{*terms_.useGem} * terms_.useLast);
    line(217, "コイン", kGoldIcon, terms_.multiGold);
    newLine(window, {{70, 242}, {250, 242}}, 1);
    onClick(app_.ui, makeGeneralButton(window, "image/ui/gold_charge/button_y.png", 110, 278, "OK"), [this, close] {
      close();
      exchange(true);
    });
    onClick(app_.ui, makeGeneralButton(window, kButton, 210, 278, "キャンセル"), close);
  }

  // The loading display is stopped before anything else in the reply, so each early return leaves
  // it ended. The three named refusals return before failed() is asked; of the failures, just the
  // remaining ones cause the terms to be fetched again.
  void exchange(bool wholeRow) {
    app_.gm.loading.playFunc();
    api::goldExchange(app_.server, wholeRow, [&app = app_, self = Ref(this)](const Answer<api::GoldExchange>& answer) {
      app.gm.loading.stopFunc();
      if (answer.is("chanceOver")) return makeNoticeWindow(app.ui, "本日の交換回数を使いきりました");
      if (answer.is("gem short")) return offerDiamonds(app);
      if (answer.is("error")) return makeNoticeWindow(app.ui, kFailure);
      if (answer.failed()) {
        // The server may have exchanged all the same: the header has been fetched again, and the terms are.
        makeNoticeWindow(app.ui, kFailure);
        if (self) self->checkTermsAgain();
        return;
      }
      if (!answer) return makeNoticeWindow(app.ui, kNoMore);
      // An offer ends the handling here, before any balance is touched.
      if (answer->offer) return makeVipSales(app, answer->offer->viptxt, answer->offer->vip);
      // Gold is added per result, while the gems are overwritten with the server's final count:
      // three results of 1000 raise MONEY by 3000, whatever afterGem says.
      for (const api::GoldResult& result : answer->result) app.player.MONEY += result.gold;
      app.player.GEM = answer->afterGem;
      drawTopValue(app, {TopValue::Money, TopValue::Gem});
      // The reply tells the gold only as what it adds, and a late one may come after the header was loaded again.
      setTopValue(app);
      // The balances above are updated even if the window has been closed; only the result list
      // needs it.
      if (self) self->showResults(*answer);
    });
  }

  // Runs without the loading display. If the check fails, the terms already shown stay in place.
  void checkTermsAgain() {
    api::goldCheck(app_.server, ifLive([this](const Answer<api::GoldCheck>& check) {
                     if (check) update(check->terms);
                   }));
  }

  // Three results appear after 400, 800 and 1200 ms. Each timer keeps its own copy of the result,
  // as the reply need not last that long. The new terms are drawn at once, ahead of the rows.
  void showResults(const api::GoldExchange& reply) {
    double delay = 0;
    for (const api::GoldResult& result : reply.result) after(delay += kRowMs, [this, result] { addRow(result); });
    update(reply.terms);
  }

  // The frame and the list are made with the first row and then reused, so later exchanges append
  // to the same list.
  void addRow(const api::GoldResult& result) {
    if (!list_) {
      setImage(results_, "image/ui/gold_charge/frame.png", 160, 270)->blockInput();
      list_ = results_->add<ScrollView>(
          ScrollOptions{.control = Box::around({160, 270}, {265, 65}), .clip = Box::around({160, 270}, {260, 62.5})});
    }
    // The post-increment places the first row at 257.5 and the second at 282.5, and leaves rows_
    // counting the new row for the scrolling below.
    auto row = list_->content->addGroup().at(0, 257.5 + kRowPitch * rows_++);
    drawText(row, "消費", plain(13)).leftAt(36, 0);
    drawIcon(row, kGemIcon, 73, 0);
    drawText(row, std::to_string(result.onceGem), plain(13)).leftAt(84, 0);
    drawText(row, "獲得", plain(13)).leftAt(114, 0);
    drawIcon(row, kGoldIcon, 152, 0);
    flexibleLengthText(row, std::to_string(result.gold), plain(13), 8).leftAt(164, 0);
    if (result.per != 1) {
      flexibleLengthText(row, "Lucky!! x" + numberText(result.per), {13, {255, 30, 30}, Outline::None}, 9)
          .rightAt(286, 0);
    }
    // Two rows fit without scrolling. The third gives (3 - 2) * 25, so the list becomes scrollable
    // by 25 and glides there to show the newest row.
    if (rows_ <= kRowsInView) return;
    list_->setViewHeight((rows_ - kRowsInView) * kRowPitch);
    list_->setYpos((rows_ - kRowsInView) * kRowPitch, kRowMs);
  }

  App& app_;
  api::GoldTerms terms_;
  Ref<Group> priceRow_, figures_, results_;
  Ref<ScrollView> list_;
  int rows_ = 0;
};

}  // namespace

// The window is created only once usable terms have arrived. A failed check or a level lock ends
// in a notice and leaves front_message uncleared.
void makeGoldChargeView(App& app, Action onClose) {
  app.gm.loading.playFunc();
  api::goldCheck(app.server, [&app, onClose](const Answer<api::GoldCheck>& check) {
    app.gm.loading.stopFunc();
    if (!check) return makeNoticeWindow(app.ui, check.is("noData") ? kNoMore : kFailure);
    if (check->lockedUntilLevel)
      return makeNoticeWindow(app.ui, "レベル" + *check->lockedUntilLevel + "で開放されます");
    app.gm.front_message->clear();
    app.gm.front_message->add<GoldExchangeWindow>(app, check->terms, onClose);
  });
}

}  // namespace tulvex
