#pragma once

#include "api/account.h"
#include "platform/node.h"

namespace tulvex::title {

/// Identifies the device, finds or makes its account, and fills the player's state and the local tables. It draws
/// nothing: it is a node so that its waits and replies end with the scene. A step that fails leaves it incomplete, and
/// the loading overlay's watchdog then offers the way out.
class SignIn : public Group {
 public:
  SignIn(Group& parent, App& app);

  bool complete() const { return load_init && load_item && load_hero && load_ds; }

  bool beginningFlag = false;  ///< The player has no name yet.
  int campState = 0;

 private:
  bool identifyDevice();
  void findAccount();
  void registerDevice();
  void loadAppRecord();
  void initFunc();
  void store(const api::PlayerData& data);

  App& app_;
  bool load_init = false, load_item = false, load_hero = false, load_ds = false;
  bool lookupLost_ = false;  ///< The account lookup got no reply: it is asked again at the next re-read.
};

}  // namespace tulvex::title
