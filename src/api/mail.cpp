/*
 * Lists the mailbox, opens a mail and receives its gift, each as its own request to one endpoint
 * with its own reader. Opening already declares a change of records, but the goods are declared
 * only by receiving.
 */
#include "api/mail.h"

#include "api/names.h"

namespace tulvex::api {
namespace {

constexpr const char* kEndpoint = "mail.php";

// If the row has a gift field, that alone decides pending: "gift" is pending and another word is
// not, even when the mail is unread. Without the field, an open of 0 makes it pending.
MailSummary readSummary(const Json& row) {
  return {.id = row["id"].toInt64(),
          .title = row["title"].toText(""),
          .writer = readName(row["writer"], ""),
          .created = row["created"].toInt64(0),
          .pending = row["gift"].present() ? row["gift"].toText("") == "gift" : row["open"].toInt(0) == 0};
}

std::vector<Gift> readGifts(const Json& list) {
  return list.container().list([](const Json& entry) {
    return Gift{entry["type"].toText(), entry["no"].toInt(0), entry["qty"].toInt()};
  });
}

// The gift is judged twice. A container or a word that is not empty sets hasGift, and the list is
// then tried apart, so a list that cannot be read leaves the mail readable, with hasGift true and
// gift unset.
MailDetail readDetail(const Json& reply) {
  const Json gift = reply["gift"];
  return {.id = reply["id"].toInt64(),
          .title = reply["title"].toText(""),
          .data = reply["data"].toText(""),
          .hasGift = gift.isContainer() || !gift.toText("").empty(),
          .gift = tryRead(gift, readGifts)};
}

MailReceipt readReceipt(const Json& reply) {
  const Json record = reply.container();
  // The field must be there, but it need not be a list: a plain word passes this check and gives
  // an empty gift list below.
  if (!record["gift"].present()) throw Unusable("a receipt that names no gift");
  return {.Hero = record["Hero"].list(readHeroPrize),
          .heroQuest = record["heroQuest"].list([](const Json& stage) { return stage["no"].toInt(); }),
          .gift = record["gift"].isContainer() ? readGifts(record["gift"]) : std::vector<Gift>{}};
}

}  // namespace

void mailList(Server& server, Then<std::vector<MailSummary>> then) {
  // A bare word is an empty mailbox.
  server.fetch(
      {kEndpoint, server.query("t", "check")}, [](const Json& reply) { return reply.list(readSummary); },
      std::move(then));
}

void openMail(Server& server, int64_t id, Then<MailDetail> then, std::function<void()> onFailure) {
  server.fetch({.endpoint = kEndpoint, .query = server.query("t", "open").add("id", id), .changes = Change::Records},
               readDetail, std::move(then), std::move(onFailure));
}

void receiveGift(Server& server, int64_t id, Then<MailReceipt> then, std::function<void()> onFailure) {
  server.fetch({.endpoint = kEndpoint,
                .query = server.query("t", "gift").add("id", id),
                .changes = Change::Records | Change::Header | Change::Items | Change::Heroes | Change::Souls},
               readReceipt, std::move(then), std::move(onFailure));
}

}  // namespace tulvex::api
