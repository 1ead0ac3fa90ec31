/*
 * Shows web pages in a full-screen panel and decides what becomes of the addresses they try to
 * load. The short functions at the end build an address from the login data and hand it to
 * webViewFunc, which draws the panel and opens the view a moment later. From then on the view asks
 * follow, which carries out the verdict of judgeAddress. The view is kept in OpenPage, which all
 * panels share, so a second one is not opened beside it.
 */
#include "menus/web_pages.h"

#include <algorithm>

#include "app/app.h"
#include "platform/url.h"
#include "platform/web_view.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kEntryMs = 300;
constexpr Box kPageArea{0, 40, 320, 440};

void closePanel(App& app, Group& layer) {
  // Deleting the view through the shared state frees that slot for the next openPage.
  del(app.state<OpenPage>().webView);
  layer.clear();
}

/// True lets the view load the address.
bool follow(App& app, Group& layer, const std::string& url) {
  const Navigation verdict = judgeAddress(url, app.settings.operatorDomains);
  // These two verdicts leave the panel open: the page either moves on or stays where it is. The
  // other three close it, and Close does nothing besides.
  if (verdict == Navigation::Load || verdict == Navigation::Refuse) return verdict == Navigation::Load;
  if (verdict == Navigation::OpenOutside) app.platform.openURL(url);
  if (verdict == Navigation::GoHome) app.gm.setView("mode_home");
  closePanel(app, layer);
  return false;
}

void openPage(App& app, Group& layer, const std::string& url) {
  Ref<WebView>& view = app.state<OpenPage>().webView;
  // While a view is open, another request is ignored and the current page stays.
  if (view) return;
  view = layer.add<WebView>(*app.platform.http, kPageArea);
  // Set before the request, so that the handler is in place when the first load begins. The layer
  // is held by reference and must outlive the view, its child.
  view->onNavigate = [&app, &layer](const std::string& next) { return follow(app, layer, next); };
  view->request(url);
}

}  // namespace

// The game's own commands are looked for in the raw text before the address is parsed, so they
// take precedence over the domain list. After that, mail goes outside and other schemes that are
// not web are refused. With an empty domain list, every remaining web address opens outside.
Navigation judgeAddress(const std::string& url, const std::vector<std::string>& operatorDomains) {
  if (url.starts_with("tulvex:close")) return Navigation::Close;
  // The game has no screen that shows another player, so "coopIdSend" leads home whoever it names.
  if (contains(url, "tulvex:homeRe") || contains(url, "coopIdSend")) return Navigation::GoHome;
  const Url address = Url::parse(url);
  if (!address.isWeb()) return address.isMail() ? Navigation::OpenOutside : Navigation::Refuse;
  const auto holdsIt = [&](const std::string& domain) { return address.isWithin(domain); };
  return std::ranges::any_of(operatorDomains, holdsIt) ? Navigation::Load : Navigation::OpenOutside;
}

void webViewFunc(App& app, Parent layer, const std::string& url, const std::string& titleName) {
  const auto backdrop = makeShade(layer, {100, 100, 100, 255});
  setImageOfWidth(layer, "image/home/top_window.png", kScreenWidth).at(160, -35)->blockInput();
  if (!titleName.empty()) {
    setImage(layer, "image/home/title.png", 160, 20);
    setImage(layer, "image/home/" + titleName + ".png", 160, 20);
  }
  Push(app.ui, setImage(layer, "image/ui/batsu.png", 300, 20), [&app, &group = *layer] {
    app.stage.keyboard.hide();
    closePanel(app, group);
  });
  app.gameFrontFrame->toFront();
  // The timer belongs to the backdrop, so closing the panel within the delay also drops the
  // pending opening. The address is captured by value because the caller's string may be gone by
  // then.
  backdrop->after(kEntryMs, [&app, &group = *layer, url] { openPage(app, group, url); });
}

void supportFunc(App& app, Parent layer) {
  // The clock value gives the page a new address as time passes, so a copy cached under an earlier
  // one is not reused.
  webViewFunc(app, layer, fmt::format("{}?{}", app.login.APPMASTERS.supurl, app.clock.TimeMaster), "support");
}

void minienqueteFunc(App& app, Parent layer) {
  webViewFunc(app, layer, fmt::format("{}/{}*{}", app.login.APPMASTERS.menqurl, app.player.AID, app.player.UDID));
}

void newsFunc(App& app, Parent layer) {
  webViewFunc(app, layer, fmt::format("{}?{}", app.login.APPMASTERS.infourl, app.clock.TimeMaster), "title_news");
}

void commuFunc(App& app, Parent layer) {
  webViewFunc(app, layer, fmt::format("{}/{}", app.login.APPMASTERS.comurl, app.player.AID), "community");
}

void enqueteFunc(App& app, Parent layer) {
  webViewFunc(app, layer, fmt::format("{}/{}", app.login.APPMASTERS.enqurl, app.player.AID), "enquete");
}

}  // namespace tulvex
