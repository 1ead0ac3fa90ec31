/*
 * Plays scripted taps against clients of a sandboxed game server and checks the guild screens:
 * founding, joining, settings, board, mercenaries, members and defence fights. What a step did is
 * read from the screen's texts and pictures, from the client's own player record, from the
 * server's account, or from the requests that went out. A Switchboard counts those requests and
 * can put a canned reply in place of the server's, which is how states that are hard to play up to
 * get their screens. Steps within a test build on each other, so their order matters.
 */
#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "api/names.h"
#include "app/posts/party_post.h"
#include "platform/text_field.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

constexpr auto kYes = "\ntap 110 257\n";  // The left button of a confirmation.
// Like kYes, this begins and ends with a newline, so a format string can put it straight between
// two script steps without line breaks of its own.
constexpr auto kPickThree = "\ntap 40 75\nwait 15\ntap 95 75\nwait 15\ntap 150 75\nwait 15\n";

// Counts times down to zero, so times must not be negative. The text is repeated, not its bytes:
// repeated("あ", 21) is 21 characters long but 63 bytes in UTF-8.
std::string repeated(const std::string& text, int times) { return times == 0 ? "" : text + repeated(text, times - 1); }

struct Guild : VeteranGame {
  // The account comes back as a copy. It can be kept as a snapshot to compare with later, and
  // changing it leaves the server alone; editAccount is the way to change the server's own.
  dev::Account accountOf(const Client& who) { return *sandbox.server().account(who.app.player.AID); }

  // Goes to the server without the client's screens, so a test can send what no button offers.
  // Commands are key@value pairs joined by &, and the player's id is added as the last one:
  // "t@disband" from player 7 becomes "t@disband&mid@7".
  std::string ask(const Client& who, const std::string& endpoint, const std::string& command) {
    return sandbox.server().ask(endpoint, fmt::format("{}&mid@{}", command, who.app.player.AID), who.app.player.UDID);
  }

  /// Starts the client, and shows it the front.
  void startWithoutGuild(Client& who, const std::string& name) {
    // The account is edited between the two scenes: the home scene comes first, and opening the
    // guild scene afterwards is what shows the client that its guild is gone. The last two checks
    // read the client's record, not the server's.
    tools::play(who, "home");
    sandbox.server().editAccount(who.app.player.AID, [&](dev::Account& account) {
      account.guildId = 0;
      account.name = name;
    });
    tools::play(who, "open mode_guild\nexpect \"検索\"");
    EXPECT_EQ(who.app.player.GUILDID, 0);
    EXPECT_EQ(who.app.player.GUILDNAME, "");
  }

  /// Replaces the text of the field at that place, and presses the return key.
  void enter(Point field, const std::string& text) {
    client.tap(field);
    // A tap that misses the field leaves no field to write to. The assertion then ends only this
    // helper, and the calling test goes on with its next line.
    ASSERT_NE(app.stage.keyboard.field(), nullptr);
    app.stage.keyboard.field()->setText(text);
    app.stage.keyboard.press(EditKey::Return);
  }

  void expectNotice(Point button, const std::string& notice) {
    // Removes what an earlier call may have left up, so that an old notice cannot pass for the new
    // one when two cases expect the same text.
    del(app.ui.MNW_POINTA);
    client.tap(button);
    play("wait idle");
    EXPECT_TRUE(shows(client, notice)) << notice;
  }
};

// Both clients share one sandbox, so what one does reaches the other through the server. The
// founder is the fixture's client; the newcomer joins, posts, borrows a mercenary and is expelled
// before the guild is disbanded.
TEST_F(Guild, TwoPlayersShareOneFromItsFoundingToItsEnd) {
  Client other{sandbox, {.folder = "other"}};
  const auto otherPlays = [&](const std::string& script) { tools::play(other, script); };
  // Quotes, an apostrophe, a space and Japanese text must all survive the trip to the server and
  // back. This name, the manifest and the board post also contain "error", the server's answer to
  // a refused command; a client that looked for that word anywhere in a reply would take them for
  // failures.
  const std::string name = "\"terror\" 団's";
  startWithoutGuild(client, "団長");
  startWithoutGuild(other, "新人");

  play("tap \"設立\"\ntap \"変更\"\ntap 10001_skill2.png");
  enter({200, 160}, name);
  enter({200, 216}, "no error here");
  play("tap 160 375\nwait \"メンバー : 1 / 30\"\nexpect \"no error here\"");
  EXPECT_EQ(app.player.GUILDNAME, name);
  // Founding costs 500, so this is 50,000 less one founding.
  EXPECT_EQ(app.player.GEM, 49'500);
  play("tap \"管理\"\ntap \"設定\"\nwait \"オープン\"\ntap 232 239\ntap \"決定\"\nwait idle");
  // Saving again keeps the icon and the join method. The level wraps around at the player's own.
  play("tap \"管理\"\ntap \"設定\"\nwait \"承認制\"\ntap 88 310\ntap \"決定\"\nwait idle\nexpect 10001_skill2.png");

  otherPlays(fmt::format("tap \"検索\"\ntap 120 193\ntype \"{}\"\ntap 245 193\nwait idle", app.player.GUILDID));
  // The level of 60 comes from the single tap on the level in the second save above.
  EXPECT_TRUE(shows(other, name) && shows(other, "必要チームレベル : 60"));
  // {0} puts the same confirmation in twice. The second application has to be told that one is
  // already pending.
  otherPlays(
      fmt::format("tap \"参加申請\"{0}wait \"申請を行いました\"\ntap \"参加申請\"{0}wait \"既に参加申請中\"", kYes));
  play("tap \"管理\"\ntap \"申請\"\ntap \"承認\"\nwait idle\nexpect \"ギルドメンバー : 2 / 30\"\ntap close_button.png");
  play("open mode_guild\nwait idle\nexpect \"新人\"");
  // The value() call throws when the text is not on the screen, so a missing row fails the test
  // instead of comparing nonsense.
  const auto heightOf = [&](const std::string& text) { return tools::find(app.stage, true, text).value().center.y; };
  EXPECT_NEAR(heightOf("ギルドマスター"), heightOf("団長"), 25) << "the master's row says so";

  // In a raw string the backslashes reach the script as they stand, where they escape the quotes
  // of the typed text. The ordinary string that looks for this post later must escape the
  // backslash as well.
  otherPlays(R"(
    open mode_guild
    tap "管理"
    expect no "解散"
    tap "掲示板"
    wait idle
    tap 120 106
    type "an \"error\", a long song"
    tap "送信"
    wait "送信しました")");
  // The screen hides these actions from a plain member, but the server has to refuse them on its
  // own account too.
  for (const char* command : {"t@disband", "t@manifest&text@x", "t@member&s@1"}) {
    EXPECT_EQ(ask(other, "guild_control.php", command), "error") << command;
  }
  // The master reads the post without being offered its deletion; the newcomer, who wrote it,
  // deletes it in the next step.
  play("tap \"掲示板\"\nwait idle\nexpect \"an \\\"error\\\", a long song\"\nexpect no close_button_red.png");
  otherPlays(fmt::format("tap close_button_red.png{}wait \"削除しました\"\nwait idle\nexpect no \"song\"", kYes));

  play("tap close_button.png\ntap \"傭兵派遣\"\ntap plus_green.png\nwait idle");
  play("drag 160 380 160 100\nwait 60\ntap 10031.png\nwait \"野営中の仲間  1/4\"");
  // Read before the mercenary is opened and compared again after: its details must not carry the
  // borrower's own hero name, nor may showing them change that name in the borrower's master data.
  const std::string ownHeroName = other.app.masters.heroName(kPlayerHeroNo);
  otherPlays("open mode_guild\ntap \"傭兵派遣\"\nwait idle\ntap \"全て\"\ntap \"団長\"\nwait \"パワー:\"");
  EXPECT_FALSE(shows(other, ownHeroName));
  // Each of the mercenary's slots shows, worn or empty.
  EXPECT_EQ(std::ranges::count_if(tools::look(other.app.stage),
                                  [](const tools::Sight& sight) {
                                    return contains(sight.name, "frame/item/") || sight.name.ends_with("equip_100.png");
                                  }),
            kHeroSlots);
  EXPECT_EQ(other.app.masters.heroName(kPlayerHeroNo), ownHeroName);

  other.app.gm.setView("mode_set_party", PartyPost{.stage_type = PartyKind::trial, .stage_no = 5011, .rules = 1});
  Switchboard requests(sandbox);
  otherPlays(fmt::format("wait idle{}tap \"傭兵\"\ntap 40 75\nwait 15\ntap battle/button_start.png", kPickThree));
  otherPlays("tap \"OK\"\nwait scene mode_battle\nwait idle\ntap battle/AUTO.png\nwait result/next.png");
  // The mercenary is asked for once, under its owner's id and not the borrower's.
  EXPECT_EQ(requests.count(fmt::format("proc@param&mid@{}&cno@10031", app.player.AID)), 1);
  otherPlays("wait 40\ntap result/next.png\nwait scene mode_trial\nopen mode_guild");

  // Taken before the recall, so that the gold and the coins are measured against what the server
  // held until then.
  const dev::Account before = accountOf(client);
  // One hour on the clock brings 1200 gold; the two hours of the lost recall further down bring
  // 2400.
  play("clock +3600\ntap \"呼び戻す\"\nwait \"傭兵完了\"\nwait idle\ntap \"閉じる\"\ntap close_button.png");
  EXPECT_EQ(app.player.MONEY, before.gold + 1200);
  EXPECT_GT(accountOf(client).coins["guildCoin"], before.coins.at("guildCoin"));
  EXPECT_TRUE(agreesWithServer(client));

  play(fmt::format("tap \"管理\"\ntap \"メンバー\"\ntap \"除名\"{}wait \"除名しました\"\nwait idle", kYes));
  otherPlays("open mode_guild\nexpect \"検索\"");
  EXPECT_EQ(other.app.player.GUILDID, 0);
  play(fmt::format("tap close_button.png\ntap \"管理\"\ntap \"解散\"{}wait \"検索\"\nwait idle", kYes));
  EXPECT_EQ(app.player.GUILDID, 0);
  EXPECT_EQ(accountOf(client).guildId, 0);
}

TEST_F(Guild, OnlyAnOfficerRunsTheGuildAndOnlyTheMasterCannotLeave) {
  play("home");
  Switchboard board(sandbox);
  // The real reply serves as a template: only the field under test is changed, and the rest stays
  // as the server would send it.
  auto guild = nlohmann::json::parse(ask(client, "guild.php", "t@check"));
  // 0 is a plain member, 5 an officer and 10 the master. So 0 lacks the board and applications
  // pair, 5 and 10 have it, and only 10 gets no question about leaving.
  for (const int myClass : {0, 5, 10}) {
    SCOPED_TRACE(myClass);
    guild["myClass"] = myClass;
    board.answer("guild.php t@check", guild.dump());
    play("open mode_guild\nwait idle\ntap \"管理\"\nwait idle");
    EXPECT_EQ(shows(client, "掲示板") && shows(client, "申請"), myClass > 0);
    play("open mode_guild\nwait idle\ntap \"退会\"\nwait idle");
    EXPECT_EQ(shows(client, "を退会しますか？"), myClass != 10);
  }
}

TEST_F(Guild, RequestsOpenOnlyInAGuildJoinedByApprovalAndNobodyIsOfferedToExpelThemselves) {
  play("home");
  Switchboard board(sandbox);
  auto guild = nlohmann::json::parse(ask(client, "guild.php", "t@check"));
  guild["myClass"] = 10;
  for (const int viewflag : {0, 10}) {
    SCOPED_TRACE(viewflag);
    guild["viewflag"] = viewflag;
    board.answer("guild.php t@check", guild.dump());
    // The count runs on over both rounds, so each round compares with where it began: viewflag 0
    // adds no request, 10 adds one.
    const int asked = board.count("t@reqCheck");
    play("open mode_guild\nwait idle\ntap \"管理\"\nwait idle\ntap \"申請\"\nwait idle");
    EXPECT_EQ(board.count("t@reqCheck"), asked + (viewflag == 10 ? 1 : 0));
  }
  board.answer("t@member", fmt::format(R"({{"member":2,"memberMax":30,"list":[
      {{"mid":{},"name":"自分","lv":1,"guildclass":10}},{{"mid":1,"name":"仲間","lv":1,"guildclass":0}}]}})",
                                       app.player.AID));
  play("open mode_guild\nwait idle\ntap \"管理\"\nwait idle\ntap \"メンバー\"\nwait idle\nexpect \"仲間\"");
  // Two members are listed and one is the player, so exactly one expel button remains.
  EXPECT_EQ(std::ranges::count_if(tools::look(app.stage),
                                  [](const tools::Sight& sight) { return sight.isText && sight.name == "除名"; }),
            1);
}

TEST_F(Guild, TypedTextIsCheckedAndARefusalKeepsIt) {
  startWithoutGuild(client, "団長");
  Switchboard requests(sandbox);
  play("tap \"設立\"");
  // One short of the price, and only in the client's record. The faulty forms still get their text
  // notices, so the text is checked before the diamonds; the last form, exactly at both limits
  // with 20 and 50 characters, is the one that gets as far as the price.
  app.player.GEM = 499;
  const std::array<std::string, 3> forms[]{
      {"", "", "ギルド名を入力してください"},     {repeated("あ", 21), "", "半角20文字以内"},
      {"a", repeated("x", 51), "半角50文字以内"}, {"a&b", "", "使用出来ない文字"},
      {"a", "b@c", "使用出来ない文字"},           {repeated("あ", 20), repeated("い", 50), "ダイヤが足りません"}};
  for (const auto& [name, manifest, notice] : forms) {
    enter({200, 160}, name);
    enter({200, 216}, manifest);
    expectNotice({160, 375}, notice);
  }
  EXPECT_EQ(requests.count("t@create"), 0);
  app.player.GEM = 500;
  // Nothing is typed again here: the guild gets the name that was refused a moment ago, which
  // shows that the form kept it.
  play("tap 160 375\nwait \"メンバー : 1 / 30\"");
  EXPECT_EQ(app.player.GUILDNAME, repeated("あ", 20));

  // The first time is a date and is shortened to month, day, hour and minute. The second is none
  // and must appear as it was sent.
  requests.answer("t@view", R"({"list":[{"id":1,"mid":1,"name":"a","time":"2015-03-07 12:34:56","text":"b"},
                                        {"id":2,"mid":1,"name":"a","time":"きのう","text":"c"}]})");
  play("tap \"掲示板\"\nwait \"03/07 12:34\"\nexpect \"きのう\"");
  const std::pair<std::string, std::string> posts[]{{"", "入力内容が空です"},
                                                    {"a@b", "使用出来ない文字"},
                                                    {repeated("あ", 141), "140文字以内"},
                                                    {"バカ", "不適切な言葉"}};
  for (const auto& [text, notice] : posts) {
    enter({120, 106}, text);
    expectNotice({258, 106}, notice);
  }
  // Two of the four texts went out as requests; the other two were refused without one.
  EXPECT_EQ(requests.count("t@post"), 2);
  EXPECT_TRUE(shows(client, "バカ"));
}

TEST_F(Guild, ABoardPostsNameKeepsClearOfItsTime) {
  Switchboard requests(sandbox);
  play("home\nopen mode_guild");
  // The widest name the server takes, and one far longer, read as long as a name can be.
  for (const std::string& sent : {repeated("W", 14), repeated("x", 300)}) {
    requests.answer("t@view", fmt::format(R"({{"list":[{{"id":1,"mid":1,"name":"{}","time":"2015-03-07 12:34:56",
                                                          "text":"b"}}]}})",
                                          sent));
    play("tap \"掲示板\"\nwait \"03/07 12:34\"");
    // The name on screen is cut to kLongestName, so the search text is cut alike. Cutting by bytes
    // is harmless because both names are plain ASCII.
    const auto shown = boxOf(*app.stage.root, sent.substr(0, api::kLongestName)),
               time = boxOf(*app.stage.root, "03/07 12:34");
    ASSERT_TRUE(shown && time);
    EXPECT_LT(shown->right(), time->x) << sent.size();
    // Without a least width, a name squeezed to almost nothing would also keep clear of the time.
    EXPECT_GT(shown->width, 60) << sent.size();
    play("tap general/close_button.png\nwait idle");
  }
}

TEST_F(Guild, AQuestionAboutAMemberStaysInsideItsWindow) {
  Switchboard requests(sandbox);
  play("home\nopen mode_guild");
  for (const std::string& name : {repeated("W", 14), repeated("x", 300)}) {
    requests.answer("t@member", fmt::format(R"({{"member":2,"memberMax":30,"list":[
        {{"mid":{},"name":"自分","lv":1,"guildclass":10}},{{"mid":1,"name":"{}","lv":1,"guildclass":0}}]}})",
                                            app.player.AID, name));
    // The player's own row has no expel button, so this tap can only reach the other member's.
    play("tap \"管理\"\nwait idle\ntap \"メンバー\"\nwait idle\ntap \"除名\"\nwait idle");
    const auto question =
        boxOf(*app.stage.root, "「" + name.substr(0, api::kLongestName) + "」をギルドから除名しますか？");
    const auto button = boxOf(*app.stage.root, "キャンセル");
    ASSERT_TRUE(question && button) << name.size();
    EXPECT_GE(question->y, 145) << name.size();  // the window's top
    EXPECT_LT(question->bottom(), button->y) << name.size();
    play("tap \"キャンセル\"\ntap general/close_button.png\nwait idle");
  }
}

TEST_F(Guild, ANameTypedIntoTheFormIsFoundedAsTyped) {
  startWithoutGuild(client, "団長");
  // Typed in two goes, leaving the box in between as a player may.
  play("tap \"設立\"\ntap 200 160\ntype \"月影\"\ntap 200 216\ntap 200 160\ntype \"の会\"");
  ASSERT_NE(app.stage.keyboard.field(), nullptr);
  EXPECT_EQ(app.stage.keyboard.field()->text(), "月影の会");
  // The field still has the keyboard here, since no return key was pressed as enter() does.
  // Founding must take the text all the same.
  play("tap 160 375\nwait \"メンバー : 1 / 30\"");
  EXPECT_EQ(app.player.GUILDNAME, "月影の会");
}

TEST_F(Guild, AFoundGuildTellsHowItIsJoined) {
  startWithoutGuild(client, "団長");
  Switchboard requests(sandbox);
  const std::pair<int, const char*> methods[]{{0, "非公開"}, {1, "自由参加制"}, {10, "承認制"}};
  play("tap \"検索\"\ntap 120 193\ntype \"1006\"");
  for (const auto& [viewflag, method] : methods) {
    requests.answer("t@search", fmt::format(R"({{"id":1006,"name":"隠れ里","logo":"10001_skill1","requestlv":1,
        "member":3,"memberMax":30,"viewflag":{},"manifest":"身内だけ","request":0}})", viewflag));
    play("tap 245 193\nwait idle\nexpect \"隠れ里\"");
    // Each round looks for all three labels, so a wrong one shown beside the right one fails too.
    for (const auto& [_, other] : methods) EXPECT_EQ(shows(client, other), other == method) << method;
    EXPECT_EQ(shows(client, "参加申請"), viewflag == 10) << method;
  }
}

TEST_F(Guild, AnIconWhoseNameCouldNotBeSentIsNotOffered) {
  startWithoutGuild(client, "団長");
  const std::string folder = app.files.documentPath("image/document/skill_thum/");
  // Named to come first, where the picker shows them unscrolled.
  for (const char* odd : {"0&b.png", "0@d.png"}) {
    std::filesystem::copy_file(folder + "10001_skill2.png", folder + odd);
  }
  play("tap \"設立\"\ntap \"変更\"\nexpect 10001_skill1.png\nexpect no 0&b.png\nexpect no 0@d.png");
}

TEST_F(Guild, ThePickersLastIconScrollsIntoView) {
  startWithoutGuild(client, "団長");
  std::vector<std::string> icons;
  for (const auto& file : std::filesystem::directory_iterator(app.files.documentPath("image/document/skill_thum"))) {
    icons.push_back(file.path().filename());
  }
  ASSERT_GT(icons.size(), 16u) << "more than the four rows in view";
  // The picker's last icon is the one whose name sorts highest. The size check above also keeps
  // max from an empty list, where it would be undefined.
  const std::string last = "skill_thum/" + std::ranges::max(icons);
  play("tap \"設立\"\ntap \"変更\"\nwait idle\nexpect no " + last + repeated("\ndrag 160 330 160 110\nwait 30", 6) +
       "\nexpect " + last);
}

// The room shown is two hours old, its reading before the recall is lost, and so is every try of the recall: the
// popup tells what the server paid all the same.
TEST_F(Guild, ARecallWhoseRoomWasNotReadAgainTellsWhatWasEarned) {
  play("include mercenary_out.steps");
  const int64_t gold = app.player.MONEY;
  play("lose guild.php 20\ntap \"呼び戻す\"\nwait \"傭兵完了\"\nwait idle");
  // Measured on the server, because the client never received the reply that tells the sum. The
  // baseline is the client's gold from before the recall, which the server has to share for this
  // to hold.
  const std::string earned = std::to_string(accountOf(client).gold - gold);
  EXPECT_EQ(earned, "2400");
  EXPECT_TRUE(std::ranges::any_of(tools::look(app.stage),
                                  [&](const tools::Sight& sight) { return sight.isText && sight.name == earned; }));
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(Guild, TheOverlaySpansChainedRequestsAndALateReplyIsStillKept) {
  play("home\nopen mode_guild\ntap \"管理\"\ntap \"申請\"\nwait \"承認\"");
  bool gap = false;
  // Looks at the overlay whenever the hook is called, and a gap once seen stays recorded.
  // Approving an application chains several requests, and the overlay must not drop between them.
  client.tamper = [&](const HttpRequest&, HttpResponse&) { gap |= !app.gm.loading.shown(); };
  play("tap \"承認\"\nwait idle\nexpect \"ギルドメンバー : 6 / 30\"\ntap close_button.png");
  EXPECT_FALSE(gap);
  // The hook refers to a local variable of this test, so it is taken off once its part is done.
  client.tamper = {};

  // The reply to leaving is held back until the player is in another scene. Its effect must still
  // arrive, leaving GUILDID at 0, while its notice must not appear over the mailbox.
  client.holdReplies = true;
  play(fmt::format("tap \"退会\"{}", kYes));
  replaceScene(app, "mode_mailbox");
  ASSERT_TRUE(app.gm.setView("mode_mailbox"));
  play("wait scene mode_mailbox");
  client.holdReplies = false;
  play("wait idle\nexpect no \"退会しました\"");
  EXPECT_EQ(app.player.GUILDID, 0);
}

// The guild's mercenaries stand two to a row, each card in a place of its own.
TEST_F(Guild, EachOfTheGuildsMercenariesHasACardOfItsOwn) {
  play("home\nopen mode_guild\ntap \"傭兵派遣\"\nwait idle\ntap \"全て\"\nwait \"ギルドの全傭兵\"\nwait idle");
  // Cards drawn on the same spot fall together into one entry, which makes the set smaller than
  // the count. With two to a row, at least three cards are needed to reach a second row.
  std::set<std::pair<double, double>> places;
  int cards = 0;
  for (const tools::Sight& sight : tools::look(app.stage)) {
    if (!sight.name.ends_with("shop/item_base.png")) continue;
    ++cards;
    places.insert({sight.center.x, sight.center.y});
  }
  ASSERT_GE(cards, 3) << tools::dump(client);
  EXPECT_EQ(std::ssize(places), cards);
}

// The guild's home lists every member, from the top of its frame down to the last, who scrolls into view.
TEST_F(Guild, EveryMemberCanBeScrolledIntoTheHomesList) {
  play("home\nopen mode_guild\nwait idle");
  std::set<std::string> members, seen;
  for (const Json& member : Json::parse(ask(client, "guild.php", "t@check"))["list"].items()) {
    members.insert(member["name"].toText());
  }
  ASSERT_GT(members.size(), 3u) << "more than the list shows at once";
  // Each drag moves by 30, and there are two for every member, so ten members would give 20 drags
  // or 600 in all. The screen is read before each drag, so the first look sees the list
  // unscrolled.
  for (int drag = 0; drag < 2 * std::ssize(members); ++drag) {
    for (const tools::Sight& sight : tools::look(app.stage)) {
      // Only names whose centre lies inside the list's frame count as seen; the same name
      // elsewhere on the screen does not.
      if (sight.isText && members.contains(sight.name) && sight.center.y > 203 && sight.center.y < 403) {
        seen.insert(sight.name);
      }
    }
    play("drag 116 380 116 350\nwait 30");
  }
  EXPECT_EQ(seen, members);
}

TEST_F(Guild, ADefenceFightWearsItsTargetDownAndEarnsCoins) {
  play("home\nopen mode_defense_test\nexpect \"開始するまでお待ちください\"");
  // The player is no master yet and may not start the defence. Leaving and founding a guild, both
  // sent straight to the server, make the player one.
  EXPECT_EQ(ask(client, "guild_defense.php", "t@mastergo"), "no master");
  ask(client, "guild_front.php", "t@withdraw");
  ask(client, "guild_front.php", "t@create&name@a&logo@10031-skill1&manifest@");
  const int64_t coins = accountOf(client).coins["guildCoin"];
  play("open mode_defense_test\ntap \"開始\"\nwait \"残りHP : 20000\"\ntap 268 115\nwait idle");
  play(fmt::format("tap qe_startbutton.png\nwait idle{}tap battle/button_start.png\nwait result/next.png", kPickThree));
  // The 50000 shows that the list has loaded, so the 20000 missing from it is a real change and
  // not an empty screen.
  play("wait 40\ntap result/next.png\nwait scene mode_guild\nopen mode_defense_test\nexpect \"残りHP : 50000\"");
  EXPECT_FALSE(shows(client, "残りHP : 20000"));
  EXPECT_GT(accountOf(client).coins["guildCoin"], coins);
  // A day later the unfinished defence counts as lost, and the master is asked about starting
  // again.
  play("clock +86400\nopen mode_defense_test\nexpect \"防衛に失敗しました…\"\nexpect \"開始しますか\"");

  // A target worn down to nothing can no longer be fought.
  Switchboard board(sandbox);
  // The two targets stand on either side of the limit: at 0 there is no fight button, at 1 there
  // still is, so one button is expected.
  board.answer("guild_defense.php t@check",
               R"({"result":0,"list":[{"name":"倒れた砦","hp":0,"inv":100},{"name":"残る砦","hp":1,"inv":99}]})");
  play("open mode_defense_test\nexpect \"倒れた砦\"");
  EXPECT_EQ(std::ranges::count_if(tools::look(app.stage),
                                  [](const tools::Sight& sight) { return sight.isText && sight.name == "戦う"; }),
            1);
}

}  // namespace
}  // namespace tulvex::tests
