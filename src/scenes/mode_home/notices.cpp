/*
 * Provides the home's smaller notices: the daily check for news, the banner strip and the running
 * tips. Each banner carries its own tap action, which asks about the questionnaire, opens the gem
 * window or changes to the linked scene. The daily check writes its mark as it answers, so asking
 * twice on one day gives true and then false.
 */
#include "scenes/mode_home/notices.h"

#include "app/app.h"
#include "app/download.h"
#include "core/dates.h"
#include "menus/currency_windows.h"
#include "menus/message_dialog.h"
#include "menus/web_pages.h"
#include "scenes/mode_home/banner_strip.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

/// The news' day begins at five in the morning.
constexpr int64_t kDayStartSeconds = 18000;
constexpr int kBannerFiles = 6;

void offerQuestionnaire(App& app, const std::string& title) {
  app.sound.click();
  askYesNo(app, "ぷちアンケートでダイヤＧＥＴ！\n\nアンケートテーマ\n『" + title + "』\nページを開きますか？", [&app] {
    app.gm.BUTTONCASE = "";
    app.gm.BACKMODEDATA.reset();
    minienqueteFunc(app, app.gm.front_message);
  });
}

void follow(App& app, const api::Banner& banner) {
  if (banner.link.empty()) return;
  app.sound.click();
  // This link is a word of its own, not a scene, and must be caught before the check for scene
  // names below.
  if (banner.link == "dia") return makeGemChargeView(app);
  // The developers' benches are for the simulator's panel alone: one of them empties the items on the device.
  if (!contains(banner.link, "mode_") || isDeveloperBench(banner.link)) return;
  app.gm.setView(banner.link, banner.post);
}

void showTip(Parent layer, const std::vector<std::string>& tips, size_t index) {
  auto tip = layer->addGroup().withAlpha(0);
  setImage(tip, "image/ui/home/tips.png", 160, 428, 0.25);
  fitWidth(drawText(tip, tips[index], {.size = 9, .outline = Outline::Full}).leftAt(20, 435), 284);
  tip->to({.time = 400, .y = -15, .alpha = 1, .ease = Ease::OutQuad});
  tweenAway(tip, {.time = 400, .delay = 4400, .y = 0, .alpha = 0});
  // The tip has faded out at 4800 ms, so half a second passes before the next. The index wraps
  // around, which needs a list that is not empty; runTips sees to that.
  layer->after(5300, [layer, tips, index] { showTip(layer, tips, (index + 1) % tips.size()); });
}

}  // namespace

bool claimDailyNews(App& app, int newsId) {
  // Shifting the clock back five hours lets plain calendar days be compared. News opened on Monday
  // at 23:00 is stored as Monday 18:00; Tuesday 04:59 still counts as Monday, and from 05:00 the
  // news opens again. The mark is stored shifted, so it must not be shifted again when read.
  const int64_t now = app.clock.TimeMaster - kDayStartSeconds;
  const std::optional<int64_t> last = app.local.newsMark(newsId);
  if (last && localDate(*last).sameDay(localDate(now))) return false;
  app.local.setNewsMark(newsId, now);
  return true;
}

void drawBanners(App& app, Parent layer, const api::HomeStatus& status) {
  std::vector<BannerStrip::Entry> entries;
  if (status.enquete) {
    entries.push_back({.img = "image/home/enquete_banner.png",
                       .onTap = [&app, title = *status.enquete] { offerQuestionnaire(app, title); },
                       .flashes = true});
  }
  bool lacking = false;
  for (const api::Banner& banner : status.banner) {
    if (setImageCheck(app.stage, banner.img)) {
      entries.push_back({banner.img, [&app, banner] { follow(app, banner); }});
    } else {
      lacking = true;
    }
  }
  // One download serves all missing pictures, and the strip drawn now goes without them.
  if (lacking) networkFileDL(app, {kBannerFiles}, Lore::Random);
  if (!entries.empty()) layer->add<BannerStrip>(entries);
}

void runTips(Parent layer, const std::vector<std::string>& tips, Random& random) {
  if (!tips.empty()) showTip(layer, tips, random.between(0, std::ssize(tips) - 1));
}

}  // namespace tulvex::home
