/*
 * Shows popups that cannot be closed at once: one for a rise of the team level, one for news named
 * by a string key. Both are a Popup added to `front_message`, whose close button starts
 * transparent and is revealed by the function that fills the popup. For news, `newsOf` turns the
 * key into a picture and a text, `bounce` drops the picture in and the text follows.
 * `announceInTurn` chains several keys through the popup's close handler. The level popup writes
 * the new values into the player's state before it draws anything.
 */
#include "menus/announcements.h"

#include <algorithm>

#include "app/app.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kIntroMs = 500;

/// A window that grows out of a shade and cannot be closed until it has had time to be seen.
class Popup : public Group {
 public:
  // `readyMs` counts from construction, not from the end of the intro. Until then a tap on the
  // shade or the button is ignored, even if the button can already be seen.
  Popup(Group& layer, App& app, double height, double readyMs, Action onClose)
      : Group(layer), app_(app), onClose_(std::move(onClose)) {
    auto shade = makeShade(this);
    shade->onTap([this] { close(); });
    window = makeGeneralWindow(this, 0, 0, 280, height).at(kScreenCenter);
    // The window's origin is its middle, so the button sits near the top right corner: at a height
    // of 200 its y is 3 - 100 = -97.
    closeButton = setImage(window, "image/ui/general/close_button.png", 135, 3 - height / 2).withAlpha(0);
    closeButton->onTap([this] { close(); });
    window->from({.time = kIntroMs, .scale = 0.1, .alpha = 0, .ease = Ease::OutQuad});
    after(readyMs, [this] { ready_ = true; });
  }

  Ref<Group> window;  ///< Its origin is the middle of the screen.
  Ref<Image> closeButton;

 private:
  void close() {
    if (!ready_) return;
    app_.sound.click();
    // The popup goes before the handler runs, because the handler may open the next announcement.
    // The handler is moved to a local, so it does not depend on this popup's member while it runs.
    remove();
    if (const Action onClose = std::move(onClose_)) onClose();
  }

  App& app_;
  Action onClose_;
  bool ready_ = false;
};

// Draws the table column by column, as a column's left edge depends on the widest item of the one
// before.
void drawLevelTable(Parent popup, const api::LevelUp& rise) {
  struct Row {
    const char* label;
    int before, after;
  };
  const Row rows[] = {{"チームレベル：", rise.bLv, rise.aLv},
                      {"現在のスタミナ：", rise.bStamina, rise.aStamina},
                      {"最大スタミナ：", rise.bStaminaMax, rise.aStaminaMax},
                      {"仲間の最大レベル：", rise.bUnitLv, rise.aUnitLv}};
  constexpr double kWidestItem = 100, kColumnGap = 15;
  double left = 40;
  const auto column = [&](const std::function<Ref<Node>(const Row&)>& draw) {
    double right = left;
    for (int r = 1; const Row& row : rows) {
      const Ref<Node> item = draw(row).leftAt(left, 160 + 38 * r);
      // Squeezes a wide text to 100 points: a width of 125 gives a horizontal scale of 0.8.
      if (item->width() >= kWidestItem) item->xScale = kWidestItem / item->width();
      right = std::max(right, item->bounds().right());
      // The row counter restarts in each column, so the four cells of a row appear together: the
      // first row after 200 ms, the last after 500 ms. The counter moves on here, after the row's
      // y has been taken from it.
      item.withAlpha(0)->to({.time = 50, .delay = 100.0 + 100 * r++, .alpha = 1});
    }
    left = right + kColumnGap;
  };
  column([&](const Row& row) { return drawText(popup, row.label, {}); });
  column([&](const Row& row) { return drawText(popup, std::to_string(row.before), {}); });
  column([&](const Row&) { return setImage(popup, "image/ui/general/arrow.png").scaled(0.25, 0.15); });
  column([&](const Row& row) { return drawText(popup, std::to_string(row.after), {}); });
}

/// What an announcement shows.
struct News {
  std::string picture = "image/ui/white.png";
  std::string text;
};

// Matches whole keys only. An empty result sends `newsOf` on to the keys that carry numbers.
// "gacha", for example, gives the picture image/ui/home/chest.png.
std::optional<News> fixedNews(const std::string& key) {
  struct Opening {
    std::string_view key, picture, name;
  };
  constexpr Opening kOpenings[] = {{"gacha", "chest", "ガチャ"},
                                   {"arena", "arena", "闘技場"},
                                   {"trial", "trial", "試練の間"},
                                   {"eqimp", "eqimp", "装備強化"},
                                   {"timerift", "timerift", "特殊ゲート"},
                                   {"crusade", "expedition", "討伐の旅"},
                                   {"grandarena", "grandarena", "大闘技場"}};
  if (key == "rareshop") return News{"image/ui/home/rareshop.png", "行商人がやってきました"};
  if (key == "firstDS") return News{"image/ui/dragonsoul/dsimg.png", "ドラゴンソウルが\n使用可能になりました！"};
  const auto opening = std::ranges::find(kOpenings, key, &Opening::key);
  if (opening == std::end(kOpenings)) return std::nullopt;
  return News{fmt::format("image/ui/home/{}.png", opening->picture), fmt::format("{}が開放されました", opening->name)};
}

News heroNews(const Masters& masters, int no, const std::string& words) {
  return {fmt::format("image/document/chara_thum/{}.png", no), masters.heroName(no) + words};
}

News stageNews(const Masters& masters, int no, const std::string& before, const std::string& after) {
  // An unknown stage falls back to a default record, and a stage without a map point keeps the
  // white picture of `News`.
  const StageMaster stage = masters.stage(no).value_or(StageMaster{});
  News news{.text = before + "「" + stage.name + "」\n" + after};
  if (const auto point = masters.mapPoint(stage.mapno)) news.picture = point->picture();
  return news;
}

News soulNews(const Masters& masters, int no, int level, const std::string& words) {
  // The picture changes at levels 2 and 5: level 1 shows look 1, levels 2 to 4 look 2, and level 5
  // or more look 3.
  const int look = level >= 5 ? 3 : level >= 2 ? 2 : 1;
  return {fmt::format("image/document/soul/{}_{}.png", no, look),
          "ドラゴンソウル\n「" + masters.itemName(no) + "」\n" + words};
}

News newsOf(const Masters& masters, const std::string& key) {
  if (const std::optional<News> fixed = fixedNews(key)) return *fixed;
  std::vector<int> numbers = splitNumbers(key, "_");
  // Makes both reads below valid whatever the key holds: a missing number becomes 0, and numbers
  // past the second are dropped.
  numbers.resize(2);
  const int no = numbers[0], amount = numbers[1];
  if (contains(key, "newhero")) return heroNews(masters, no, "\nの情報が集まりました\n仲間ページを確認しましょう！");
  if (contains(key, "changehero")) return heroNews(masters, no, fmt::format("\nの情報を{}個手に入れました", amount));
  if (contains(key, "campopen")) return stageNews(masters, no, "", "が開放されました。\n仲間ページを確認しましょう！");
  if (contains(key, "subQuest")) return stageNews(masters, no, "サブクエスト\n", "が開放されました！");
  if (contains(key, "dsnew")) return soulNews(masters, no, amount, "が使用可能になりました！");
  if (contains(key, "dslvup")) return soulNews(masters, no, amount, fmt::format("のLvが{}になりました！", amount));
  // A key that matches nothing still gives an announcement, with the white picture and no text.
  return {};
}

/// Drops the picture in with a squash and a leap. `onLanding` is called as the last move starts.
void bounce(const Ref<Image>& picture, Action onLanding, size_t move = 0) {
  static const Tween kMoves[] = {{.time = 100, .y = -30, .xScale = 1, .yScale = 0.1, .alpha = 1},
                                 {.time = 50, .y = -40, .scale = 0.25},
                                 {.time = 200, .y = -140, .xScale = 0.5, .yScale = 0.7, .ease = Ease::OutExpo},
                                 {.time = 200, .y = -40, .xScale = 0.6, .yScale = 0.5, .ease = Ease::InExpo},
                                 {.time = 50, .y = -25, .xScale = 0.5, .yScale = 0.4},
                                 {.time = 100, .y = -40, .scale = 0.5}};
  // The table is shared and constant, so the completion handler goes on a copy. Each handler
  // starts the next move, and the moves before the last take 600 ms in all.
  Tween tween = kMoves[move];
  if (move + 1 == std::size(kMoves)) {
    onLanding();
  } else {
    tween.onComplete = [=] { bounce(picture, onLanding, move + 1); };
  }
  picture->to(tween);
}

}  // namespace

void applyLevelUp(App& app, const api::LevelUp& levelup) {
  app.player.LEVEL = levelup.aLv;
  app.player.UNITLV = levelup.aUnitLv;
  app.player.STAMINA = levelup.aStamina;
  app.player.STAMINA_MAX = levelup.aStaminaMax;
  // Puts the home screen's reload state back to its default along with the new values.
  app.state<HomeState>().HOMERELOAD = {};
}

void makeLevelUpView(App& app, const api::LevelUp& levelup, bool noHeader) {
  // Must come before the header is drawn, which would otherwise show the old values.
  applyLevelUp(app, levelup);
  if (!noHeader) drawTopValue(app);

  // There is no close handler: closing this popup just removes it. The title reveals the button
  // after 500 ms, but taps count only from 1000 ms.
  auto popup = app.gm.front_message->add<Popup>(app, 200, 1000, nullptr);
  for (const double y : {-42, 34}) newRect(popup->window, 0, 0, 260, 36, {50, 50, 50, 250}).at(0, y);
  auto title = setImage(popup, "image/ui/general/teamLvUp.png", 160, 130);
  title->from({.time = kIntroMs, .y = 30, .scale = 1, .alpha = 0, .onComplete = [popup, title] {
                 flashing(title);
                 popup->closeButton->alpha = 1;
               }});
  drawLevelTable(popup, levelup);
}

Ref<Node> makeRareShopView(App& app, const std::string& key, Action onClose) {
  auto popup = app.gm.front_message->add<Popup>(app, 150, 1500, std::move(onClose));
  // The picture waits for the window to finish growing. With 500 ms of intro and 600 ms of
  // bouncing, the text and the button appear after about 1100 ms, and the popup can be closed from
  // 1500 ms.
  popup->after(kIntroMs, [popup, news = newsOf(app.masters, key)] {
    bounce(setImage(popup->window, news.picture, 0, -40, 0.1), [popup, text = news.text] {
      drawText(popup, text, {.outline = Outline::None, .align = Align::Center}).at(160, 280);
      popup->closeButton->alpha = 1;
    });
  });
  return popup;
}

// Turns stage numbers into keys, so {3, 5} becomes "campopen_3" and "campopen_5". An empty list
// runs `onDone` at once.
void announceOpenedStages(App& app, const std::vector<int>& stages, Action onDone) {
  std::vector<std::string> keys;
  for (const int stage : stages) keys.push_back(fmt::format("campopen_{}", stage));
  announceInTurn(app, std::move(keys), std::move(onDone));
}

void announceInTurn(App& app, std::vector<std::string> keys, Action onDone) {
  if (keys.empty()) {
    if (onDone) onDone();
    return;
  }
  // The handler owns a copy of the remaining keys, one shorter at each step, so the chain ends in
  // the empty case above. It keeps `app` by reference, so the app must outlive the popups.
  makeRareShopView(app, keys.front(), [&app, rest = std::vector(keys.begin() + 1, keys.end()), onDone] {
    announceInTurn(app, rest, onDone);
  });
}

}  // namespace tulvex
