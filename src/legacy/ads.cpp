/*
 * Fills the foot of the screen with a network's banner, a web page or the house banner, and
 * credits the coins of the offer wall. makeAds picks the network and showNetwork starts it; the
 * outcome arrives in bannerEvent, which removes the house banner on success and shows it on
 * failure. adsFlag records that an outcome has come, so a repeated makeAds does not start the
 * network again until the flag is cleared. removeAds leaves a job running that only makeAds
 * cancels.
 */
#include "legacy/ads.h"

#include <algorithm>

#include "app/app.h"
#include "legacy/currency.h"
#include "menus/web_pages.h"
#include "platform/url.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr double kSlideMs = 400, kPopupHeight = 50;
// From this screen width on, InMobi is asked for its 728x90 banner instead of the 320x48 one.
constexpr int kTabletPixels = 728;

}  // namespace

Ads::Ads(Group& stage, Game& game, Advertising& service, int screenPixels)
    : Group(stage), game_(game), app_(game.app), service_(service), screenPixels_(screenPixels) {}

void Ads::makeAds(Parent bannerParent) {
  // The job left by removeAds would otherwise take the new banner away on a following frame.
  adsNoMake.cancel();
  bannerParent_ = bannerParent;
  if (app_.settings.debug) return showHouseBanner();
  if (app_.settings.deviceCase == DeviceCase::ausp) return;
  if (app_.isSimulator()) return bannerEvent(true);
  const std::string& language = app_.platform.system.language;
  // A network that is already set wins, so the language decides only while adsCase is empty.
  if (!adsCase) adsCase = language == "ja" || language == "日本語" ? Network::nend : Network::AdMob;
  // A network without an id counts as a failure, which brings up the house banner.
  if (!adsFlag && !showNetwork(*adsCase)) bannerEvent(true);
}

// True means only that the network was started. For InMobi and AdMob the outcome comes later,
// through the callback given to init.
bool Ads::showNetwork(Network network) {
  const Settings& settings = app_.settings;
  const std::string& id = network == Network::InMobi  ? settings.inmobiID
                          : network == Network::AdMob ? settings.AdMobID
                                                      : settings.nendID;
  if (id.empty()) return false;
  if (network == Network::nend) {
    showAdPage();
    return true;
  }
  const bool onIos = settings.deviceCase == DeviceCase::iOS;
  service_.init(network == Network::InMobi ? "inmobi" : "admob", id,
                ifLive([this](bool failed) { bannerEvent(failed); }));
  if (network == Network::AdMob) {
    service_.show({.kind = "banner", .y = onIos ? kScreenHeight - 10 : 430});
  } else {
    const bool tablet = screenPixels_ >= kTabletPixels;
    service_.show({.kind = tablet ? "banner728x90" : "banner320x48",
                   .x = tablet ? 0 : std::clamp((screenPixels_ - 640) * 0.25, 0.0, 20.0),
                   .y = onIos ? kScreenHeight - 10 : 432,
                   .interval = onIos ? 20 : 60});
  }
  return true;
}

void Ads::showAdPage() {
  del(popup_);
  popup_ = add<WebView>(*app_.platform.http, Box{0, kScreenHeight - kPopupHeight, kScreenWidth, kPopupHeight});
  popup_->setHasBackground(false);
  popup_->onNavigate = [this](const std::string& url) {
    const Navigation verdict = judgeAddress(url, app_.settings.operatorDomains);
    if (verdict == Navigation::OpenOutside || Url::parse(url).scheme == "market") {
      app_.platform.openURL(url);
      // With the flag cleared, the next makeAds starts the network again rather than stopping at
      // the outcome it already had.
      adsFlag = false;
    }
    return verdict == Navigation::Load;
  };
  popup_->request(app_.settings.adPageBase + "/php/" + app_.settings.nendID + ".html");
  // Success is reported as soon as the page is requested, so the house banner goes without waiting
  // for it to load.
  bannerEvent(false);
}

void Ads::bannerEvent(bool failed) {
  // Set on failure too, so a network that failed is not tried again by each further makeAds.
  adsFlag = true;
  failed ? showHouseBanner() : del(footerBanner);
}

void Ads::showHouseBanner() {
  del(footerBanner);
  footerBanner = setImageOfWidth(bannerParent_ ? bannerParent_ : this, "image/app.png", kScreenWidth).at(160, 450);
  footerBanner->onTap(ifLive([this] { openHousePage(); }));
}

void Ads::openHousePage() {
  // The reference lives in the app's state, so a tap while the page is open does not put a second
  // one on top.
  Ref<WebView>& webView = app_.state<OpenPage>().webView;
  if (webView) return;
  webView = add<WebView>(*app_.platform.http, Box{0, 0, kScreenWidth, kScreenHeight});
  webView->from({.time = kSlideMs, .y = -160});
  webView->onNavigate = [this, &view = *webView](const std::string& url) {
    const Navigation verdict = judgeAddress(url, app_.settings.operatorDomains);
    if (verdict == Navigation::Close) tweenAway(&view, {.time = kSlideMs, .y = -240});
    if (verdict == Navigation::OpenOutside) {
      app_.platform.openURL(url);
      view.remove();
    }
    return verdict == Navigation::Load;
  };
  webView->request(app_.settings.appurl);
}

void Ads::removeAds() {
  del(footerBanner);
  // On the simulator makeAds returns before any network is started, which leaves only the house
  // banner to remove.
  if (!app_.isSimulator()) {
    service_.hide();
    del(popup_);
    adsFlag = false;
  }
  // Repeating the removal each frame also catches a banner whose outcome arrives late. The check
  // keeps the job from replacing itself when it is the caller.
  if (!adsNoMake.active()) adsNoMake = eachFrame([this] { removeAds(); });
}

void Ads::checkSponsorPay(bool firstFlag) {
  if (!SponsorPayFlag) return;
  // Coins are told only once, so they are credited even when the advertising has gone by then.
  service_.requestNewCoins(app_.getTextData(0), [self = Ref(this), firstFlag](int coins) {
    if (coins > 0) self->credit(coins, firstFlag);
  });
}

/// The coins go onto the balance that the server has, and count on the device once it has stored the sum.
void Ads::credit(int coins, bool firstFlag) {
  if (firstFlag) app_.gm.loading.playFunc();
  const int64_t row = game_.MASTERS.id;
  // The callbacks hold the game and the app rather than this, so the replies can be handled after
  // the advertising is gone.
  readStored(game_, "diamond", row, [&game = game_, &app = app_, coins, firstFlag, row](int64_t stored) {
    // Coins beyond the cap are dropped: 9,999,990 stored and 50 coins give 9,999,999, while the
    // alert still names 50.
    const int64_t balance = std::min(stored + coins, kBalanceCap);
    app.server.saveDB("players", {{"id", std::to_string(row)}}, {{"diamond", std::to_string(balance)}},
                      [&game, &app, coins, firstFlag, balance](const Reply& reply) {
                        if (!reply.delivered) return NetworkErrorMessage(app);
                        if (reply.response != "UPDATE") return game.data.errorFunc();
                        game.PLAYERS.diamond = balance;
                        if (firstFlag) app.gm.loading.stopFunc();
                        app.alert({app.getTextData(17), app.getTextData(100, std::to_string(coins)), {"OK!"}});
                      });
  });
}

}  // namespace tulvex::legacy
