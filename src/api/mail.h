#pragma once

#include "app/rewards.h"
#include "app/server.h"

namespace tulvex::api {

struct MailSummary {
  int64_t id = 0;
  std::string title, writer;
  int64_t created = 0;
  bool pending = false;  ///< It holds a gift, or has none and is unread.
};

struct Gift {
  std::string type;
  int no = 0;
  int qty = 0;
};

struct MailDetail {
  int64_t id = 0;
  std::string title, data;
  bool hasGift = false;
  std::optional<std::vector<Gift>> gift;  ///< Absent also when the list cannot be read.
};

struct MailReceipt {
  std::vector<HeroPrize> Hero;
  std::vector<int> heroQuest;  ///< The campaign stages that were opened.
  std::vector<Gift> gift;
};

void mailList(Server& server, Then<std::vector<MailSummary>> then);
void openMail(Server& server, int64_t id, Then<MailDetail> then, std::function<void()> onFailure = {});
void receiveGift(Server& server, int64_t id, Then<MailReceipt> then, std::function<void()> onFailure = {});

}  // namespace tulvex::api
