// What a client asks before it has an account: the server list, the time and the app record.
#include "devserver/features/login.h"

#include <nlohmann/json.hpp>

#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

// Answers a client's first requests from fixed data and the host it called. appRecord builds a
// default record whose links lead back to that host, then lays over it the fields that
// overrideAppField has stored in the world document named here.
constexpr const char* kOverrides = "appRecord";

Reply listServers(Call& call) {
  require(call.query.has("type"));
  // Both entries lead to the same host and differ in id and name.
  const auto server = [&](const char* id, const char* name) {
    return Json{{"id", id}, {"ip", call.host}, {"sqlip", call.host}, {"viewname", name}};
  };
  return Json::array({server("1", "第1サーバー 暁の大地"), server("2", "第2サーバー 星詠みの丘")});
}

Json credits() {
  // The arrays are explicit because nlohmann reads a brace list of pairs that start with a string
  // as an object.
  const auto row = [](const char* left, const char* right) { return Json::array({left, right}); };
  return Json::array({
      {{"title", "スタッフ"},
       {"data", Json::array({row("企画", "Tulvex 開発チーム"), row("プログラム", "Tulvex 開発チーム"),
                             row("グラフィック", "Tulvex 開発チーム"), row("サウンド", "Tulvex 開発チーム")})}},
      {{"title", "フォント"}, {"data", Json::array({row("本文", "M PLUS 1"), row("記号", "Migu 1C")})}},
      {{"title", "スペシャルサンクス"}, {"data", "遊んでくださる皆さま"}},
  });
}

Reply appRecord(Call& call) {
  // Compared as plain text, so another spelling of the same condition gets NoData.
  if (call.query.text("key") != "`id`=1") return "NoData";
  const std::string site = "http://" + call.host;
  Json record{{"id", "1"},
              {"server", R"({"ids":"main","products":"main"})"},
              {"loadserver", ""},
              {"fileDLurl", site + "/file?path="},
              {"tokenurl", site + "/token"},
              {"credit", credits().dump()},
              {"supurl", site + "/pages/support"},
              {"menqurl", site + "/pages/questionnaire"},
              {"infourl", site + "/pages/news"},
              {"comurl", site + "/pages/community"},
              {"enqurl", site + "/pages/survey"}};
  // A std::string, unlike a literal, lets + join the parts into names such as veriOS and
  // updateMessageGoogle.
  for (const std::string store : {"iOS", "Google", "amazon", "ausp"}) {
    record["ver" + store] = "1";
    record["open" + store] = "1";
    for (const char* field : {"updateMessage", "url", "closeMessage"}) record[field + store] = "";
  }
  // Comes last so that a stored override wins over the default of the same name.
  record.update(call.world.document(kOverrides));
  return record;
}

}  // namespace

// The name is not checked against the record, so an unknown one adds a field.
void overrideAppField(World& world, const std::string& name, const std::string& value) {
  world.document(kOverrides)[name] = value;
}

void addLogin(Registry& registry) {
  registry.on("login.php", "", listServers, Access::Public);
  registry.on(
      kTableGateway, "getTime", [](Call& call) { return std::to_string(call.world.now()); }, Access::Public);
  registry.on(kTableGateway, "findCase@load&table@appMasters", appRecord, Access::Public);
}

}  // namespace tulvex::dev
