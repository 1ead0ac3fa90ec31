/*
 * Draws the progress of a download and tells the story lines in an endless chain: showNextLine()
 * fades a line in and starts the wait, and fadeLineOut() fades it out and calls showNextLine()
 * again. A line takes eight seconds, 500 ms in, 7000 ms standing and 500 ms out, unless a touch
 * cuts the wait short. With Lore::None the chain does not start.
 */
#include "app/download_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kLineFadeMs = 500;
constexpr double kLineStayMs = 7000;

constexpr std::array kOpeningLines{
    "はるか昔、この大地は\n六柱の竜に見守られていた。",
    "火と水、風と土、光と闇。\n竜たちは世界に恵みを分け与えた。",
    "だが最も古き竜ヴォルガノスは\nすべてを独り占めにしようとした。",
    "竜たちは賢者と力を合わせて古竜を封じ、\n自らも砕けて魂の欠片となった。",
    "それから千年。\n封印はゆるみ、魔物が目を覚ます。",
    "竜の魂の声を聞く若者が\nいま、旅立とうとしている。",
};

constexpr std::array kTaleLines{
    "竜の魂は、同じ属性を持つ者に\n力を貸すと言われている。",
    "賢者オドラムの本当の歳は\n本人も忘れてしまったらしい。",
    "スライムは雨上がりの草原で増える。\n理由はまだ誰も知らない。",
    "アリーナの石畳には\n歴代の王者の名が刻まれている。",
    "旅の商人は気まぐれだ。\n見かけたら急いで店をのぞこう。",
    "腕の良い鍛冶屋は\n製法図を決して人に見せない。",
    "北の氷原には、千年溶けない\n竜の涙が眠っているという。",
    "ギルドの始まりは、一つの焚き火を\n囲んだ五人の傭兵だった。",
    "ゴブリンは光る物に目がない。\n宝箱を抱えて眠る者もいる。",
    "遠征から戻った者は口をそろえる。\n「癒し手を大切にしろ」と。",
    "星の欠片は、流れ星が落ちた翌朝に\n丘の上で見つかる。",
    "古の巨神兵は今も門を守っている。\n門の先の国が滅びたとも知らずに。",
    "酒場の噂を集めていけば\nどんな英雄にもいつか会える。",
    "古竜が羽ばたくとき、空は赤く染まる。\n夕焼けを恐れる村があるのは\nそのためだ。",
};

}  // namespace

DownloadScreen::DownloadScreen(Group& parent, Random& random, Lore lore) : Group(parent), random_(random) {
  makeShade(this, kInvisible);
  const auto picture = setImage(this, "image/title/title_1.png", 160, 240);
  picture->effect = Effect::sepia();
  picture->onTouch([this](const Touch& touch) {
    // Without the test of wait_, a touch during a fade would start a second chain beside the
    // running one.
    if (touch.phase == TouchPhase::Ended && wait_.active()) fadeLineOut();
    return true;
  });
  setImage(this, "image/title/title_3.png", 195, 90)->effect = Effect::sepia();
  setImage(this, "image/ui/event/events_d.png", 160, 380);

  const TextStyle notice{.size = 16, .outline = Outline::Full, .align = Align::Center};
  repeatMotionB(drawText(this, "更新ファイルをダウンロード中です\nしばらくお待ち下さい", notice).at(160, 360),
                {.time = 1000, .alpha = 0.2});

  const auto bar = addGroup().at(160, 430);
  newRect(bar, -100, -5, 200, 10, {250, 225, 200, 255});
  loadingBar = newRect(bar, -100, -5, 200, 10, {50, 25, 0, 255}).leftAt(-100, 0).withAlpha(0);
  fileDLcount = drawText(this, "", {.size = 12, .outline = Outline::Full}).rightAt(260, 415);

  // Counts the opening as told, so that pickLine() draws from the tales at once. Lore::InOrder
  // begins at 0 and reaches the tales after the last opening line.
  if (lore == Lore::Random) told_ = kOpeningLines.size();
  if (lore != Lore::None) showNextLine();
}

void DownloadScreen::showProgress(size_t handedOver, size_t count) {
  // The case of 0 keeps the unsigned subtraction from wrapping round, and covers an empty list,
  // where the division would be by 0. With 41 of 200 handed over the share is 40 / 200, shown as
  // 20.
  const double share = handedOver == 0 ? 0 : static_cast<double>(handedOver - 1) / static_cast<double>(count);
  // Rounding alone would reach 100 from two thousand files on.
  const double percent = std::min(std::round(share * 1000) / 10, 99.9);
  fileDLcount->setText(numberText(percent) + " / 100%");
  loadingBar.scaled(std::max(share, 0.001), 1).withAlpha(share > 0 ? 1 : 0);
}

const char* DownloadScreen::pickLine() {
  if (told_ < kOpeningLines.size()) return kOpeningLines[told_++];
  // Draws until the tale differs from the last one, so the table needs at least two lines.
  const int before = lastDrawn_;
  while (lastDrawn_ == before) lastDrawn_ = random_.between(0, static_cast<int>(kTaleLines.size()) - 1);
  return kTaleLines[lastDrawn_];
}

void DownloadScreen::showNextLine() {
  del(line_);
  const TextStyle style{.size = 14, .color = kInk, .outline = Outline::None, .align = Align::Center};
  line_ = drawText(this, pickLine(), style).at(160, 140).withAlpha(0);
  line_->to({.time = kLineFadeMs, .alpha = 1, .onComplete = [this] {
               wait_ = after(kLineStayMs, [this] { fadeLineOut(); });
             }});
}

void DownloadScreen::fadeLineOut() {
  // After a touch the wait is still pending: it would fade the line out a second time, and further
  // touches would still find it active.
  wait_.cancel();
  line_->to({.time = kLineFadeMs, .alpha = 0, .onComplete = [this] { showNextLine(); }});
}

}  // namespace tulvex
