#pragma once

#include "legacy/model.h"
#include "platform/advertising.h"
#include "platform/web_view.h"

namespace tulvex::legacy {

/// The advertising at the foot of the screen, and the offer wall.
class Ads : public Group {
 public:
  enum class Network { InMobi, AdMob, nend };

  /// It lives on the stage, above the scenes. `screenPixels` is the width of the device's screen.
  Ads(Group& stage, Game& game, Advertising& service, int screenPixels = 640);

  std::optional<Network> adsCase;  ///< Chosen once a run.
  bool SponsorPayFlag = false;

  /// The house banner goes into `bannerParent` when one is given.
  void makeAds(Parent bannerParent = {});
  /// Takes all advertising away, and keeps it away until `makeAds`.
  void removeAds();
  /// Credits the coins that the offer wall reports; with `firstFlag`, under the loading overlay.
  void checkSponsorPay(bool firstFlag);

 private:
  bool showNetwork(Network network);
  void showAdPage();
  void bannerEvent(bool failed);
  void showHouseBanner();
  void openHousePage();
  void credit(int coins, bool firstFlag);

  Game& game_;
  App& app_;
  Advertising& service_;
  int screenPixels_;
  Ref<Group> bannerParent_;
  Ref<Image> footerBanner;
  Ref<WebView> popup_;
  bool adsFlag = false;
  Job adsNoMake;
};

}  // namespace tulvex::legacy
