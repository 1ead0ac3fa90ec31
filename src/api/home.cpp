#include "api/home.h"

#include <cmath>

namespace tulvex::api {
namespace {

constexpr int kNone = -1;

bool isFlagged(const Json& record) { return record["flag"].maybeDouble() == 1; }

FacilityStatus readFacility(const Json& entry) {
  using enum FacilityStatus::State;
  const bool off = entry["flag"].maybeDouble() == 0;
  const bool gated = entry["flag"].present() && (entry["lv"].present() || entry["campState"].present());
  const bool barred = entry["ng"].isNumber() && entry["ng"].toDouble() == 1;  // the text "1" does not bar
  return {.state = gated ? (off || barred ? Closed : Open) : (off ? Hidden : Open),
          .flagged = isFlagged(entry),
          .lv = entry["lv"].maybeInt(),
          .ngtxt = entry["ngtxt"].maybeText()};
}

std::optional<int> readNewsId(const Json& id) {
  const double number = id.toDouble(kNone);
  return number == kNone || number != std::floor(number) ? std::nullopt : id.maybeInt();
}

std::vector<std::string> readTexts(const Json& texts) {
  std::vector<std::string> found;
  for (const Json& item : texts.items()) {
    if (auto text = item.maybeText()) found.push_back(std::move(*text));
  }
  return found;
}

Banner readBanner(const Json& entry) {
  return {.img = entry["img"].toText(""), .link = entry["link"].toText(""), .post = readTexts(entry["post"])};
}

}  // namespace

FacilityStatus HomeStatus::facility(const std::string& name) const {
  const auto found = list.find(name);
  return found == list.end() ? FacilityStatus{} : found->second;
}

HomeStatus readHomeStatus(const Json& reply) {
  HomeStatus status{.news = readNewsId(reply["news"]["id"]),
                    .mail = isFlagged(reply["mail"]),
                    .arena = isFlagged(reply["arena"]),
                    .gacha = isFlagged(reply["gacha"]),
                    .login = isFlagged(reply["login"]),
                    .banner = reply["banner"].list(readBanner),
                    .tips = readTexts(reply["tips"])};
  for (const auto& [name, entry] : reply["list"].container().entries()) status.list[name] = readFacility(entry);
  const Json enquete = reply["enquete"];
  if (enquete["id"].present() && enquete["id"].maybeInt() != kNone) status.enquete = enquete["title"].toText("");
  return status;
}

void homeStatus(Server& server, Done<HomeStatus> done) {
  server.ask({"home.php", server.query("t", "check")}, readHomeStatus, std::move(done));
}

}  // namespace tulvex::api
