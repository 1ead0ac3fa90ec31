#pragma once

#include <string_view>

#include "api/shop.h"

namespace tulvex::shop {

/// What sets one of the six shops apart.
struct ShopRules {
  api::ShopEndpoint endpoint;
  std::string title, backScene, currencyName;
  std::string clerk, clerkSound;
  std::vector<std::string> clerkLines;

  bool takesCoins() const { return endpoint.coin != nullptr; }
  std::string coinPicture() const { return std::string("image/ui/general/icon_") + endpoint.coin + ".png"; }
};

ShopRules rulesOf(std::string_view shop_type);

}  // namespace tulvex::shop
