// The buttons, banners and ticker that lie over the town.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// The rays and the emoji share the centre (56, 60). At a size of 84 the emoji ends near x = 98,
// and the words begin at 104. The path is given in full because the banners lie in different
// folders.
void banner(Studio& studio, const std::string& path, Color color, const char* emoji, const char* words) {
  studio.picture(path, 300, 120, [&](Canvas& c) {
    c.fill(horizontal(color.lighter(0.2), color.darker(0.4)));
    rays(c, {56, 60}, 170, kCream.alpha(0.6));
    c.emoji(emoji, {56, 60}, 84);
    wordArt(c, {104, 14, 190, 92}, words, kYellow);
  });
}

/// The label keeps clear of the icon that the client puts on the right end.
void sideButton(Canvas& c, Color color, const char* label) {
  button(c, c.box(), color);
  // The label is written separately, since the button would otherwise place it itself. Its box
  // ends at 116 of 160 and leaves 44 for the icon.
  c.text(label, {10, 8, 106, 32}, {.size = 22});
}

void ticker(Canvas& c) {
  c.shape(roundRect({4, 56, 1192, 64}, 28), kNight.alpha(0.78), kGold.alpha(0.8), 3);
  // The badge reaches down to 66 and the bar begins at 56, so it has to be drawn second to sit on
  // the bar's upper edge.
  badge(c, {24, 14, 140, 52}, "TIPS", kOrange);
}

const Recipe kNotices([](Studio& studio) {
  studio.picture("image/ui/home/events.png", 160, 48, [](Canvas& c) { sideButton(c, kBlue, "お知らせ"); });
  studio.picture("image/ui/home/signin.png", 160, 48, [](Canvas& c) { sideButton(c, kRed, "ログボ"); });
  studio.picture("image/ui/home/icon_signin.png", 104, 104, [](Canvas& c) { c.emoji("📯", c.center(), 98); });
  studio.picture("image/ui/home/icon_daily.png", 104, 104, [](Canvas& c) { c.emoji("🎁", c.center(), 98); });
  studio.picture("image/ui/home/tips.png", 1200, 122, ticker);
  studio.picture("image/ui/home/banner/banner_bg.png", 220, 100, [](Canvas& c) { panel(c, c.box()); });
  studio.picture("image/ui/home/banner/arrow.png", 26, 40, [](Canvas& c) { pointer(c, c.box()); });
  banner(studio, "image/home/enquete_banner.png", kTeal, "📝", "アンケートで\nダイヤGET!");
  banner(studio, "image/document/banner/gacha.png", kPurple, "🎁", "ガチャで\n仲間を探そう");
  banner(studio, "image/document/banner/campaign.png", kRed, "🐲", "竜を追って\n冒険へ!");
  banner(studio, "image/document/banner/diamond.png", kBlue, "💎", "ダイヤ\n販売中!");
  studio.picture("image/ui/dragonsoul/dsimg.png", 170, 170, [](Canvas& c) {
    rays(c, c.center(), 84, kPurple.lighter(0.4));
    // The medal covers the middle of the rays, which reach 84 from the centre, and leaves their
    // ends showing around it.
    medal(c, c.box().inset(24), "🐲", kPurple);
  });
});

}  // namespace
}  // namespace tulvex::art
