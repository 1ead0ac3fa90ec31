#pragma once

#include <string>
#include <vector>

#include "devserver/account.h"
#include "devserver/json.h"

namespace tulvex::dev {

class World;

struct Gift {
  std::string type;  // "gem", "money", "stamina", "item", "info", "hero" or a coin
  int no = 0;
  int qty = 1;
};

struct Mail {
  std::string title;
  std::string writer;  // empty is the operator
  std::string text;
  std::vector<Gift> gifts;
  int64_t notBefore = 0;  // it arrives then, or at once
};

void sendMail(World& world, const Account& to, const Mail& mail);

/// Credits the account. A hero comes as information, and is added to the list `heroes`.
void grantGift(const World& world, Account& account, const Gift& gift, Json& heroes);

}  // namespace tulvex::dev
