#pragma once

#include <functional>
#include <string>

namespace tulvex {

/// The advertising networks' banner service and the offer wall. This provider, the desktop's, shows and credits
/// nothing; a phone's would override it.
class Advertising {
 public:
  struct Banner {
    std::string kind;
    double x = 0, y = 0;
    int interval = 0;  ///< Seconds between refreshes; 0 leaves it to the network.
  };

  virtual ~Advertising() = default;

  /// `onEvent` is told whether the network failed to deliver.
  virtual void init(const std::string& /*network*/, const std::string& /*id*/, std::function<void(bool)> /*onEvent*/) {}
  virtual void show(const Banner&) {}
  virtual void hide() {}
  /// Answers with the coins earned since the last time.
  virtual void requestNewCoins(const std::string& /*currencyName*/, std::function<void(int)> onAnswer) { onAnswer(0); }
};

}  // namespace tulvex
