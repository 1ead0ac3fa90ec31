#pragma once

#include <string>
#include <vector>

#include "platform/web_view.h"

namespace tulvex {

class App;

/// `app.state<OpenPage>()`: the one web view that may be open.
struct OpenPage {
  Ref<WebView> webView;
};

/// Shows one of the operator's pages in a full-screen panel inside `layer`, which is emptied when the panel closes.
/// `titleName` names a picture under "image/home/".
void webViewFunc(App& app, Parent layer, const std::string& url, const std::string& titleName = "");

void supportFunc(App& app, Parent layer);
void minienqueteFunc(App& app, Parent layer);
void newsFunc(App& app, Parent layer);
void commuFunc(App& app, Parent layer);
void enqueteFunc(App& app, Parent layer);

/// What becomes of an address that a page tries to load.
enum class Navigation { Close, GoHome, Load, OpenOutside, Refuse };

Navigation judgeAddress(const std::string& url, const std::vector<std::string>& operatorDomains);

}  // namespace tulvex
