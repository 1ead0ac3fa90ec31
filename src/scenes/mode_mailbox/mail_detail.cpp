/*
 * Lays out one mail as a scrolling page: title, body, then the gifts and a button to receive them.
 * Each drawing helper returns the y where the next part starts, because the body's height depends
 * on its text. The final y decides how far the page scrolls. Receiving is left to the caller's
 * action.
 */
#include "scenes/mode_mailbox/mail_detail.h"

#include "app/app.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex::mailbox {
namespace {

constexpr double kGiftPitch = 32.5;
constexpr double kLastYInView = 340;

// Gold and the listed currencies have icons of their own. Anything else is looked up by number, so
// a hero with number 12 gives image/document/chara_thum/12.png.
std::string giftPicture(const api::Gift& gift) {
  if (gift.type == "money") return "image/ui/general/icon_gold.png";
  for (const char* currency : {"gem", "stamina", "arenaCoin", "guildCoin", "crusadeCoin", "grandCoin"}) {
    if (gift.type == currency) return "image/ui/general/icon_" + gift.type + ".png";
  }
  return fmt::format("image/document/{}/{}.png", gift.type == "hero" ? "chara_thum" : "item", gift.no);
}

/// Returns the y below them.
double drawGifts(const App& app, Parent page, const std::vector<api::Gift>& gifts, double top) {
  // Two gifts go in a row: index 3 lands in the right column at x 185, one pitch below top.
  for (int i = 0; const api::Gift& gift : gifts) {
    const Point at{90.0 + 95 * (i % 2), top + kGiftPitch * (i / 2)};
    const bool isItem = gift.type == "item" || gift.type == "info";
    const Ref<Node> picture = isItem ? Ref<Node>(makeItemThum(page, app, gift.no)) : setImage(page, giftPicture(gift));
    picture.at(at).stretched(30, 30);
    drawText(page, fmt::format("×{}", gift.qty), {12.5, {90, 90, 90}, Outline::None}).leftAt(at.x + 22, at.y);
    ++i;
  }
  // Rounds up to whole rows, so five gifts take three rows and end at top + 97.5, and no gifts
  // return top itself.
  return top + kGiftPitch * static_cast<double>((gifts.size() + 1) / 2);
}

/// Returns the y below it.
double drawLetter(Parent page, const api::MailDetail& mail) {
  const auto separator = [&](double y) { setImage(page, "image/ui/general/line.png").at(160, y).scaled(0.5, 0.6); };
  flexibleLengthText(page, mail.title, {15, kBlack, Outline::None}, 43).at(160, 100);
  separator(115);
  auto body = drawText(page, mail.data, {12.5, {50, 50, 50}, Outline::None, 220}).anchored(0, 0).at(60, 120);
  // Measured from the text as laid out, which is wrapped at a width of 220.
  const double y = body->bounds().bottom() + 5;
  separator(y);
  return y + 15;
}

}  // namespace

void makeDetailView(App& app, Parent layer, const api::MailDetail& mail, Action onReceive) {
  layer->clear();
  newRect(layer, 0, 35, kScreenWidth, 390, kShade)->blockInput();
  makeGeneralWindow(layer, 160, 230, 250, 320, {.bgImage = "image/ui/general/base_4.png"});
  auto view = layer->add<ScrollView>(ScrollOptions{.control = Box::around({160, 230}, {250, 300})});
  double y = drawLetter(view->content, mail);
  // The caption depends on hasGift but the pictures and button on gift, so a mail can show the
  // caption alone.
  if (mail.hasGift) drawText(view->content, "ギフト", {13, {200, 20, 20}, Outline::None}).leftAt(60, y);
  if (mail.gift) {
    y = drawGifts(app, view->content, *mail.gift, y + 25) + 10;
    makeGeneralButton(view->content, "image/ui/general/button_120x40.png", 160, y, "受け取る", {14, 0.65})
        ->onTap(std::move(onReceive));
    y += 10;
  }
  // Only what lies below y 340 needs scrolling: a page ending at 400 gets 60, and a short one gets
  // a negative height.
  view->setViewHeight(y - kLastYInView);
  makeCloseButton(app.ui, layer, 285, 70, [layer = layer] { layer->clear(); });
}

}  // namespace tulvex::mailbox
