// The operator's web pages, which the client shows in its web view.
#include "devserver/features/pages.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "devserver/registry.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Builds small HTML pages and serves them by path. Notices are fixed text in a common frame, while
// the questionnaire also changes the account: its buttons lead back to the same address with an
// answer, the first answer is stored and paid in gems, and from then on the page only gives
// thanks. answeredQuestionnaire reads the same stored answer, so the page and callers elsewhere
// agree on who has been paid.
constexpr const char* kAnswers = "questionnaire";
// A button sends the index, but the text is what gets stored. Reordering leaves stored answers
// intact, yet changes what a page that is already open will send.
constexpr std::array kChoices{"バトル", "ヒーローの育成", "ストーリー", "アリーナとギルド"};

// The single braces are fine because this goes into the page as an argument of fmt::format and not
// as its format string.
constexpr const char* kStyle =
    "body{margin:0;background:#fbf3e0;color:#40240c;font-size:14px;line-height:1.5}"
    "h1{margin:0;padding:10px 14px;background:#2c3460;color:#ffd970;font-size:18px}"
    "h2{margin:14px 14px 4px;border-bottom:2px solid #c89b46;font-size:15px}"
    "p{margin:8px 14px} img{display:block;margin:8px auto}"
    "a.button{display:block;margin:10px 40px;padding:8px;border-radius:6px;background:#3c6ec8;color:#fff;"
    "text-align:center;text-decoration:none}";

constexpr const char* kSupport =
    "<img src='/pages/logo.png' width='180'>"
    "<h2>機種変更をしたい</h2><p>ホーム画面のプレイヤー情報から引継ぎ用のパスワードを設定し、"
    "新しい端末のタイトル画面で「データ引継ぎ」を選んでください。</p>"
    "<h2>画像や音がおかしい</h2><p>タイトル画面の「更新再DL」で、更新ファイルを取得し直せます。</p>"
    "<h2>通信エラーが続く</h2><p>電波の良い場所で、しばらく待ってからお試しください。</p>"
    "<h2>その他</h2><p><a href='/pages/news'>お知らせ</a>もご覧ください。解決しない場合は"
    "<a href='mailto:support@tulvex.example'>メール</a>でお問い合わせください。</p>";

std::string button(std::string_view address, std::string_view label) {
  return fmt::format("<a class='button' href='{}'>{}</a>", address, label);
}

// Title and body are inserted as markup without escaping, so callers pass text that is ready as
// HTML.
Reply page(std::string_view title, std::string_view body) {
  return {fmt::format("<!DOCTYPE html><html lang='ja'><head><meta charset='utf-8'><title>{0}</title>"
                      "<style>{1}</style></head><body><h1>{0}</h1>{2}</body></html>",
                      title, kStyle, body),
          "text/html; charset=utf-8"};
}

// The handler copies only the pointers, so path text, title and body must live as long as the
// registry; string literals do.
void addNotice(Registry& registry, const char* path, const char* title, const char* body) {
  registry.onGet(path, [=](Call&, const auto&) { return page(title, body + button("tulvex:close", "閉じる")); });
}

Reply questionnaire(Call& call, const std::vector<std::string>& values) {
  // The path's second part sets the device before the player is asked for, and its first part must
  // then be that player's id.
  call.device = values.at(1);
  Account& player = call.player();
  require(player.id == parseInteger(values.at(0)));

  // Loading the address with its answer again skips this block and goes on to the thanks, so the
  // gems are paid once.
  if (call.query.has("answer") && !answeredQuestionnaire(call.world, player)) {
    // Only 0 to 3 are valid; at() throws on 4. The right side of an assignment is evaluated first,
    // so a bad index neither creates "answer" nor reaches the gems.
    call.document(kAnswers)["answer"] = kChoices.at(call.query.number("answer"));
    player.gems += kQuestionnaireGems;
  }
  // Asked anew instead of as an else, so that the request that brings the answer gets the thanks
  // at once.
  if (answeredQuestionnaire(call.world, player)) {
    return page("アンケート", fmt::format("<p>ご回答ありがとうございました。</p><p>ダイヤ{}個をお贈りしました。</p>{}",
                                          kQuestionnaireGems, button("tulvex:homeRe", "ホームへ戻る")));
  }
  std::string body = fmt::format("<p>お答えいただくとダイヤ{}個を差し上げます。</p><h2>一番の楽しみは何ですか？</h2>",
                                 kQuestionnaireGems);
  // A link that is only a query keeps the current path, and with it the id and device that the
  // next request needs.
  for (size_t i = 0; i < kChoices.size(); ++i) body += button(fmt::format("?answer={}", i), kChoices[i]);
  return page("アンケート", body);
}

}  // namespace

// Only the presence of the key counts, not which choice it holds.
bool answeredQuestionnaire(World& world, const Account& account) {
  return world.document(account, kAnswers).contains("answer");
}

void addPages(Registry& registry) {
  addNotice(registry, "/pages/support", "サポート", kSupport);
  addNotice(registry, "/pages/news", "お知らせ", "<p>ただいま障害やメンテナンスの予定はありません。</p>");
  addNotice(registry, "/pages/community/{}", "コミュニティ", "<p>ギルドの掲示板で仲間と話してみましょう。</p>");
  addNotice(registry, "/pages/survey/{}", "アンケート", "<p>ただいま実施中の調査はありません。</p>");
  registry.onGet("/pages/questionnaire/{}*{}", questionnaire);
  registry.onGet("/pages/logo.png", [](Call& call, const auto&) {
    return Reply(readFile(call.world.content() / "resources/image/title/logo.png"), "image/png");
  });
}

}  // namespace tulvex::dev
