#include "api/gem_store.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kEndpoint = "gemstore.php";

GemProduct readProduct(const Json& row) {
  return {.id = row["id"].toInt(),
          .pid = row["pid"].toText(),
          .no = row["no"].toInt(0),
          .viewtype = row["viewtype"].toInt(0),
          .img = row["img"].toText(""),
          .name = row["name"].toText(""),
          .text = row["text"].toText(""),
          .once = row["once"].toInt(0) == 1,
          .total = row["total"].toInt(),
          .defGem = row["defGem"].toInt(),
          .bonus = row["bonus"].toInt(0),
          .vipBonus = row["vipBonus"].toInt(0),
          .firstBonus = row["firstBonus"].maybeInt(),
          .dailyBonus = row["dailyBonus"].maybeInt(),
          .dailyDay = row["dailyDay"].toInt(0),
          .beforeVipLv = row["beforeVipLv"].toInt(0),
          .afterVipLv = row["afterVipLv"].toInt(0)};
}

GemShop readShop(const Json& reply) {
  return {{reply["vipLevel"].toInt(), reply["vipPoint"].toInt64(), reply["vipNext"].toInt64()},
          reply["shop"].list(readProduct)};
}

}  // namespace

void gemStoreCheck(Server& server, Then<GemShop> then, std::function<void()> onFailure) {
  server.fetch({kEndpoint, server.query("t", "check")}, readShop, std::move(then), std::move(onFailure));
}

void gemStoreCheckQuietly(Server& server, Done<GemShop> done) {
  server.ask({kEndpoint, server.query("t", "check")}, readShop, std::move(done));
}

void vipPage(Server& server, int level, Then<VipPage> then) {
  const auto read = [](const Json& reply) { return VipPage{reply["lv"].toText(), reply["text"].toText()}; };
  server.fetch({"merit.php", server.query("viplv", std::to_string(level))}, read, std::move(then));
}

void storeCheckStart(Server& server, int productNumber, const std::function<void()>& onEnd) {
  server.fetch<Accepted>(
      {kEndpoint, server.query("t", "storeCheckStart").add("inappid", productNumber)},
      [](const Reply&) { return Accepted{}; }, [onEnd](Accepted) { onEnd(); }, onEnd);
}

void reportPurchase(Server& server, const PurchaseReport& report, std::function<void(ReportAnswer)> done) {
  Server::Fields row{{"mid", std::to_string(server.accountId())},
                     {"pid", report.pid},
                     {"inappid", std::to_string(report.inappid)},
                     {"case", report.opid ? "1" : "-1"},
                     {"data", escape(report.data)},
                     {"sig", escape(report.sig)},
                     {"state", "10"},
                     {"created", std::to_string(report.created)}};
  if (report.opid) row.emplace_back("opid", *report.opid);
  // The gateway's word for a stored row is the only sign that the server has the purchase; any other answer, "error"
  // too, is its refusal. Without an answer it may have credited it all the same: the request layer has fetched the
  // header again before this hears of it. Nor does another answer say what the server holds, so the header is fetched
  // again after it too.
  const auto answer = [&server, done = std::move(done)](const Reply& reply) {
    if (!reply.delivered) return done(ReportAnswer::Unanswered);
    if (reply.response == "INSERT" || reply.response == "UPDATE") return done(ReportAnswer::Taken);
    server.fetchAgain(Change::Header | Change::Team, [done] { done(ReportAnswer::Refused); });
  };
  server.saveDB("products", {{"id", ""}}, row, answer, false, Change::Header | Change::Team);
}

void gemStoreRecheck(Server& server, int productNumber, Done<int> done) {
  server.ask(
      {kEndpoint, server.query("t", "recheck").add("inappid", productNumber)},
      [](const Json& reply) { return reply["vipLevel"].toInt(); }, std::move(done));
}

}  // namespace tulvex::api
