// The operator's news.
#include <nlohmann/json.hpp>

#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

struct Entry {
  const char* title;
  int daysAgo, daysLeft;
  const char *img, *text;
};

constexpr int kWithoutEnd = 3650;

/// Oldest first; an entry's id is its place from 1.
constexpr std::array<Entry, 3> kNews{{
    {"サービス開始のお知らせ", 30, kWithoutEnd, "",
     "ようこそ、冒険者の皆さま！<br><br>仲間を集め、装備を整えて<br>竜を追う旅に出かけましょう。"},
    {"特典コード配布中", 7, 21, "",
     "ホーム右上のアイコンから「特典コード」を開き、<br>次のコードを入力してください。<br><br>TULVEX … "
     "ダイヤ300個<br>HERO … 仲間の情報"},
    {"ログインボーナス開催中！", 1, 13, "image/document/news/login.png",
     "毎日ログインして、ダイヤや仲間を手に入れよう！<br>7日目には新しい仲間が待っています。<br><br>"
     "日付は毎朝5時に切り替わります。"},
}};

Reply list(Call& call) {
  Json rows;
  for (const Entry& entry : kNews) {
    rows.push_back({{"id", rows.size() + 1},
                    {"title", entry.title},
                    {"start_time", World::startOfDay(call.world.today() - entry.daysAgo)},
                    {"end_time", World::startOfDay(call.world.today() + entry.daysLeft)}});
  }
  return rows;
}

Reply detail(Call& call) {
  const int id = call.query.count("id");
  const Entry& entry = kNews.at(id - 1);
  if (id == std::ssize(kNews)) call.document("news")["read"] = true;
  return Json::array({{{"img", entry.img}, {"text", entry.text}}});
}

/// The latest entry opens by itself until it has been read, but leaves a player's first day to the tutorials.
void markHome(Call& call, Json& status) {
  Json& seen = call.document("news");
  seen.emplace("since", call.world.today());
  if (seen["since"] < call.world.today() && !seen.contains("read")) status["news"]["id"] = kNews.size();
}

}  // namespace

void addNews(Registry& registry) {
  registry.on("news.php", "t@check", list);
  registry.on("news.php", "t@info", detail);
  registry.onHomeStatus(markHome);
}

}  // namespace tulvex::dev
