/*
 * Drives whole downloads against a development server and checks what is fetched, what is stored
 * and what the player sees. The Download fixture offers files on the server, counts the requests
 * for them and can spoil chosen replies through one hook. run() steps the client until the
 * download has ended, and tells success from giving up. Stored files and the loadfilesTime marks
 * outlive a run, so a second run() in a test stands for the next start of the game.
 */
#include "app/download.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/database.h"
#include "app/download_ledger.h"
#include "app/download_screen.h"
#include "core/text.h"
#include "devserver/dev_server.h"
#include "places.h"
#include "platform/file_check.h"
#include "platform/mixer.h"
#include "platform/screen.h"
#include "tests/support/cost.h"
#include "tests/support/signed_in.h"
#include "tests/support/sound_files.h"
#include "ui/pictures.h"

namespace tulvex::tests {
namespace {

namespace fs = std::filesystem;
using dev::Interception;
using testing::UnorderedElementsAre;

constexpr const char* kDevice = "TEST-DEVICE";

// Its empty init builds nothing. Tests register it as "mode_title", so that leaving a failure
// alert has a scene to go to.
struct BlankScene : Scene {
  using Scene::Scene;
  void init(const Post&) override {}
};

/// A server with two masters and whatever files a test offers, and a client of it.
struct Download : testing::Test {
  // Lends only its home folder, for the server's content. The order of the members matters: the
  // server needs the served folder, the second sandbox needs the server's host, and the client
  // needs that sandbox.
  Sandbox scratch{{.server = "unused"}};
  fs::path served = scratch.home() + "/content/served";
  dev::DevServer server{{.content = served.parent_path()}};
  Sandbox sandbox{{.server = server.host()}};
  Client client{sandbox, {.start = false}};
  App& app = client.app;

  // What the device should hold after a good run, by path. It starts with the item master and
  // leaves out the hero master, though the server has both.
  std::map<std::string, std::string> offered;
  // A multiset, so that count() gives the number of attempts for a path.
  std::multiset<std::string> fetched;
  std::vector<std::string> statements;
  std::function<Interception(const dev::Exchange&)> trouble;

  Download() {
    for (const char* master : {"masters/heroMasters", "masters/itemMasters"}) {
      offer(master, readFile(places::content() + "/served/" + master).value());
    }
    offered.erase("masters/heroMasters");  // the client writes the player's name into its copy
    signIn(client, server, kDevice);
    // Requests are noted before any trouble is applied, so failed attempts are counted too. The
    // path is what stands between "path=" and the next "&".
    server.intercept([this](const dev::Exchange& request) {
      if (request.endpoint == "file") fetched.insert(split(split(request.query, "path=").at(1), "&").front());
      if (request.endpoint == "dbiosql.php") statements.push_back(request.query);
      return trouble ? trouble(request) : Interception{};
    });
  }
  // The hook uses members that are destroyed before the server is, so it is taken off first.
  ~Download() override { server.intercept({}); }

  // Offering a path again replaces its bytes, on the server and in the expectation alike.
  void offer(const std::string& path, const std::string& bytes) {
    create_directories((served / path).parent_path());
    std::ofstream(served / path, std::ios::binary) << (offered[path] = bytes);
  }
  // Replaces any earlier trouble; queries without that part pass through.
  void troubleWith(const std::string& part, const Interception& how) {
    trouble = [=](const dev::Exchange& request) { return contains(request.query, part) ? how : Interception{}; };
  }
  /// Whether the run came to its end.
  bool run() {
    fetched.clear();
    // Shared with the callback, which may be kept after this function has returned. It stays false
    // when the download gives up.
    const auto done = std::make_shared<bool>(false);
    networkFileDL(app, {5}, Lore::None, [done] { *done = true; });
    client.stepUntil([&] { return !isDownloading(app); });
    return *done;
  }
  std::optional<std::string> stored(const std::string& path) { return readFile(app.files.documentPath(path)); }
  // Fails by exception when no such label is on the screen.
  void press(const std::string& label) { client.tap(tools::find(app.stage, true, label).value().center); }
};

TEST_F(Download, FetchesOnlyWhatChangedOrIsLost) {
  offer("sound/a.wav", waveBytes("first"));
  offer("sound/error.wav", waveBytes("MISS"));
  offer("csv/heroexptable", "lv,exp\n1,30\n");
  offer("bgm/M1.wav", waveBytes("music"));
  // Holds both kinds of quote, because the name is written into the hero master by the client.
  app.player.NAME = "O\"Neil'";
  ASSERT_TRUE(run());
  // On a first run nothing is marked yet, so type 5 is asked for from modified > 0. Types 1 and 2
  // are asked for whatever their date.
  EXPECT_EQ(statements.back(),
            "SELECT * FROM `loadfiles` WHERE ((type=5 AND flag=1 AND modified > 0) OR (flag=1 AND type=1) OR "
            "(flag=1 AND type=2)) LIMIT 0 , 99999;");
  EXPECT_EQ(stored("sound/error.wav"), waveBytes("MISS"));
  // Music is on the server but is not part of a run for type 5.
  EXPECT_FALSE(stored("bgm/M1.wav"));
  EXPECT_EQ(app.masters.heroName(kPlayerHeroNo), "O\"Neil'");
  EXPECT_EQ(app.masters.heroExp(1), 30);
  EXPECT_TRUE(app.gm.front_message->empty() && app.platform.idleTimer);

  // Closed here, so that the ticket found below proves that a run with nothing to fetch opens the
  // masters again.
  app.masters.close();
  ASSERT_TRUE(run());
  EXPECT_THAT(fetched, testing::IsEmpty());
  EXPECT_TRUE(app.masters.getITEMMASTER(kSkipTicketNo));

  offer("sound/a.wav", waveBytes("second"));
  // The new bytes carry a date a year back. The change has to be noticed although the file looks
  // older than the copy on the device.
  last_write_time(served / "sound/a.wav", fs::file_time_type::clock::now() - std::chrono::years(1));
  // One master is lost and the other is present but unreadable. Both have to come again, though
  // the server's copies are unchanged.
  fs::remove(app.files.documentPath("masters/itemMasters"));
  std::ofstream(app.files.documentPath("masters/heroMasters")) << "damaged, and no database any more";
  ASSERT_TRUE(run());
  EXPECT_THAT(fetched, UnorderedElementsAre("sound/a.wav", "masters/itemMasters", "masters/heroMasters"));
  EXPECT_EQ(stored("sound/a.wav"), waveBytes("second"));
}

TEST_F(Download, ABadTransferIsNeverStoredAndIsTriedTenTimes) {
  app.gm.extend("mode_title", [](Group& camera, App& owner) { return camera.add<BlankScene>(owner); });
  offer("sound/a.wav", waveBytes("old"));
  ASSERT_TRUE(run());
  // One changed file and one new one, so that two downloads fail side by side.
  offer("sound/a.wav", waveBytes("the new bytes"));
  offer("sound/b.wav", waveBytes("others"));
  for (const Interception& how : {Interception{Interception::DropBefore}, Interception{Interception::CutShort},
                                  Interception{Interception::Answer, 503, "busy"}}) {
    troubleWith("sound/", how);
    EXPECT_FALSE(run());
    // The run gives up as soon as one file has failed ten times; the other may have had fewer
    // attempts by then, hence the larger count.
    EXPECT_EQ(std::max(fetched.count("sound/a.wav"), fetched.count("sound/b.wav")), 10u);
    // The copy from before stays whole, since a partial or refused transfer must not replace it.
    EXPECT_EQ(stored("sound/a.wav"), waveBytes("old"));
    press("ＯＫ");
    EXPECT_FALSE(app.ALERT()) << "one alert for both files";
    EXPECT_FALSE(shows(client, "ダウンロード中"));
    client.step(30);
    EXPECT_EQ(app.gm.currentName(), "mode_title");
  }
  fetched.clear();
  // One byte over 64 MiB, the largest reply that is taken. As with the other failures, the old
  // file stays.
  troubleWith("sound/", {Interception::Answer, 200, std::string((size_t{64} << 20) + 1, 'x')});
  EXPECT_FALSE(run());
  EXPECT_EQ(std::max(fetched.count("sound/a.wav"), fetched.count("sound/b.wav")), 1u) << "too large to try again";
  EXPECT_EQ(stored("sound/a.wav"), waveBytes("old"));
}

TEST_F(Download, FailuresCountForEachFile) {
  for (int i = 0; i < 30; ++i) offer(fmt::format("sound/{}.wav", i), waveBytes(std::to_string(i)));
  std::map<std::string, int> attempts;
  trouble = [&](const dev::Exchange& request) {
    // Each file is cut short nine times and passes on its tenth attempt, the last that it is
    // allowed. The thirty sounds alone make 270 failures, so a count shared among the files would
    // end the run.
    return Interception{request.endpoint == "file" && ++attempts[request.query] < 10 ? Interception::CutShort
                                                                                     : Interception::Pass};
  };
  ASSERT_TRUE(run());
  for (const auto& [path, bytes] : offered) EXPECT_TRUE(stored(path) == bytes) << path;
}

TEST_F(Download, AFileCutOffOnItsWayGoesOnFromWhereItStopped) {
  // The halves differ, so a tail joined at the wrong place would show in the comparison below.
  const std::string bytes = waveBytes(std::string(20'000, 'a') + std::string(20'000, 'b'));
  offer("sound/long.wav", bytes);
  std::vector<std::string> ranges;
  trouble = [&](const dev::Exchange& request) {
    if (!contains(request.query, "sound/long.wav")) return Interception{};
    const auto range = request.headers.find("Range");
    ranges.push_back(range == request.headers.end() ? "whole" : range->second);
    // Only the first reply is cut. It delivers half the file, and the second request must ask for
    // the rest from that byte on.
    return Interception{ranges.size() == 1 ? Interception::CutShort : Interception::Pass};
  };
  ASSERT_TRUE(run());
  EXPECT_THAT(ranges, testing::ElementsAre("whole", fmt::format("bytes={}-", bytes.size() / 2)));
  EXPECT_EQ(stored("sound/long.wav"), bytes);
}

TEST_F(Download, AnUnusableListOrTokenEndsInTheNetworkAlert) {
  struct Case {
    std::string part;
    Interception how;
    int attempts;
  };
  // A reply larger than the client takes would come as large every time.
  const std::string huge((size_t{64} << 20) + 1, '[');
  // Rows that would each be passed over, were the list taken.
  std::string tooMany = "[";
  for (int i = 0; i < 100'000; ++i) tooMany += R"({"id":1,"name":"uuid","type":5,"modified":1},)";
  // The closing bracket takes the place of the last row's comma.
  tooMany.back() = ']';
  // A dropped connection is tried five times and a failing token request four times. A reply that
  // arrives but cannot be used is tried once: too large, too many rows, no JSON, a row without its
  // fields, or a token over 1024 characters.
  for (const Case& test :
       {Case{"SELECT", {Interception::DropBefore}, 5}, Case{"SELECT", {Interception::Answer, 200, huge}, 1},
        Case{"SELECT", {Interception::Answer, 200, tooMany}, 1},
        Case{"/token", {Interception::Answer, 200, std::string(1025, 't')}, 1},
        Case{"/token", {Interception::Answer, 200, huge}, 1},
        Case{"SELECT", {Interception::Answer, 200, "<html>portal</html>"}, 1},
        Case{"SELECT", {Interception::Answer, 200, R"([{"name":"a"}])"}, 1},
        Case{"/token", {Interception::Answer, 500, "oops"}, 4}}) {
    int attempts = 0;
    trouble = [&](const dev::Exchange& request) {
      if (!contains(request.query, test.part)) return Interception{};
      ++attempts;
      return test.how;
    };
    EXPECT_FALSE(run());
    EXPECT_EQ(attempts, test.attempts);
    // No file is requested without a usable list and token, and the download screen is gone once
    // the alert is up.
    EXPECT_TRUE(app.ALERT() && fetched.empty() && app.gm.front_message->empty());
    // The mark has not moved, so the next start asks for the same files again.
    EXPECT_EQ(stored("loadfilesTime12"), "0");
  }
}

TEST_F(Download, AListCannotReachTheDeviceOwnFiles) {
  // Values to be found unchanged at the end; any of them overwritten would read "x".
  app.files.dataSaveSys("uuid", "mine");
  app.files.dataSaveSys("loginServer", "2");
  app.files.dataSaveSys("seVol", "1");
  // Only sound/fine.wav may be fetched. The others name the client's own files, some spelled with
  // "./" or a double slash, leave the documents folder by ".." or an absolute path, or have a name
  // of 600 characters.
  const std::vector<std::pair<std::string, std::string>> paths{
      {"", "uuid"},        {"./", "idata"},      {"localdb//", "parties"},    {"localdb/", "advChecks-journal"},
      {"", "loginServer"}, {"", "seVol"},        {"", "bgmVol.new"},          {"", "loadfilesCheck5"},
      {"", "msg_gacha"},   {"", "uuidNext"},     {"", "notification"},        {"", "lastChap"},
      {"../", "x"},        {"a/", "../../away"}, {scratch.home() + "/", "x"}, {"sound/", "fine.wav"},
      {"sound/", std::string(600, 'a')}};
  std::vector<Json> rows;
  for (const auto& [directory, name] : paths) {
    rows.push_back(Json::object(
        {{"id", std::ssize(rows)}, {"directory", directory}, {"name", name}, {"type", 5}, {"modified", 1}}));
  }
  trouble = [&](const dev::Exchange& request) {
    // Every request but the one for the list is answered with "x", so a listed file that got
    // through would be written over.
    return Interception{Interception::Answer, 200, request.endpoint == "dbiosql.php" ? Json::array(rows).dump() : "x"};
  };
  // Rows that are not allowed are passed over and do not fail the run.
  ASSERT_TRUE(run());
  EXPECT_THAT(fetched, UnorderedElementsAre("sound/fine.wav"));
  EXPECT_EQ(stored("uuid"), "mine");
  EXPECT_EQ(stored("loginServer"), "2");
  EXPECT_EQ(stored("seVol"), "1");
}

TEST_F(Download, APictureOrSoundThatCannotBeHadWaitsForTheNextStart) {
  offer("sound/a.wav", waveBytes("a"));
  offer("sound/gone.wav", waveBytes("served as missing"));
  offer("sound/shelf", "listed where the device has a folder");
  // A folder that is not empty stands where the file should go, so the transfer succeeds and the
  // storing fails.
  fs::create_directories(app.files.documentPath("sound/shelf/inside"));
  troubleWith("sound/gone.wav", {Interception::Answer, 404, "Not Found"});
  // The second pass shows that the sound that arrived is kept, while the two that did not are
  // asked for again, ten times each.
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(run()) << "start " << start;
    // Missing pictures and sounds do not stop the game, unlike a missing master.
    EXPECT_FALSE(app.ALERT());
    EXPECT_EQ(fetched.count("sound/gone.wav"), 10u);
    EXPECT_EQ(fetched.count("sound/shelf"), 10u);
    EXPECT_EQ(fetched.count("sound/a.wav"), start == 0 ? 1u : 0u);
    EXPECT_FALSE(stored("sound/gone.wav"));
    // Held at "0" while anything is lacking; otherwise the next list would leave out the files
    // that are still owed.
    EXPECT_EQ(stored("loadfilesTime5"), "0");
  }
  EXPECT_EQ(stored("sound/a.wav"), waveBytes("a"));
  EXPECT_TRUE(app.masters.getITEMMASTER(kSkipTicketNo));

  // With both obstacles gone, just the two owed files come. The time mark then moves on, and the
  // last run fetches nothing.
  trouble = {};
  fs::remove_all(app.files.documentPath("sound/shelf"));
  ASSERT_TRUE(run());
  EXPECT_THAT(fetched, UnorderedElementsAre("sound/gone.wav", "sound/shelf"));
  EXPECT_EQ(stored("sound/gone.wav"), waveBytes("served as missing"));
  EXPECT_NE(stored("loadfilesTime5"), "0");
  ASSERT_TRUE(run());
  EXPECT_THAT(fetched, testing::IsEmpty());
}

TEST_F(Download, APictureOrSoundThatDoesNotDecodeIsNotKeptAndComesAgainAtTheNextStart) {
  const std::string picture = readFile(places::content() + "/served/image/document/battle_bg/arena.png").value();
  // The transfers themselves are complete here; it is the content that is broken.
  offer("image/document/cut.png", picture.substr(0, picture.size() / 2));
  offer("sound/cut.wav", waveBytes("abc").substr(0, 30));
  offer("sound/text.wav", "no sound at all");
  offer("sound/nine.wav", waveBytes("abcdefghi", 9));  // more channels than the mixer plays
  offer("image/document/whole.png", picture);
  offer("sound/whole.wav", waveBytes("abc"));
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(run());
    EXPECT_FALSE(app.ALERT());
    for (const char* broken : {"image/document/cut.png", "sound/cut.wav", "sound/text.wav", "sound/nine.wav"}) {
      // One attempt at each start, against ten for a transfer that fails.
      EXPECT_EQ(fetched.count(broken), 1u) << broken << " would come the same again";
      EXPECT_FALSE(stored(broken)) << broken;
    }
    // The two good files come at the first start only, even though the broken ones hold back the
    // time mark.
    EXPECT_EQ(fetched.count("image/document/whole.png") + fetched.count("sound/whole.wav"), start == 0 ? 2u : 0u);
    EXPECT_EQ(stored("loadfilesTime5"), "0");
  }
  EXPECT_EQ(stored("image/document/whole.png"), picture);
  const Ref<Group> layer = app.gm.front_ui->addGroup();
  // The broken picture was not stored, so drawing it must report it missing, while the whole one
  // is found.
  setImage(layer, "image/document/cut.png");
  setImage(layer, "image/document/whole.png");
  EXPECT_THAT(client.missingFiles(), testing::ElementsAre("image/document/cut.png")) << "the fallback was drawn";
}

TEST_F(Download, ASoundIsKeptOnlyWhenItPlaysAsTheGameWillPlayIt) {
  // Two minutes, and eight channels at 384 kHz that decode to over 32 MiB: effects that the mixer refuses at every
  // play, though music may be as long and as large.
  const std::string minutes = waveBytes(std::string(120 * 8000, '\x80'));
  // At 384,000 frames a second this lasts under three seconds, so it can be refused for its
  // decoded size but not for its length.
  const std::string large = waveBytes(std::string((size_t{8} << 20) + 8, '\x80'), 8, 384000);
  const std::string fanfare(kVictoryFanfareLoop);
  offer("sound/minutes.wav", minutes);
  offer("sound/large.wav", large);
  // The same bytes as the refused effect, under a path that is played as music.
  offer(fanfare, minutes);
  offer("sound/short.wav", waveBytes("abc"));
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(run());
    EXPECT_FALSE(app.ALERT());
    for (const char* effect : {"sound/minutes.wav", "sound/large.wav"}) {
      EXPECT_EQ(fetched.count(effect), 1u) << effect << " would come the same again";
      EXPECT_FALSE(stored(effect)) << effect;
    }
    EXPECT_EQ(stored("loadfilesTime5"), "0");
  }
  EXPECT_EQ(stored(fanfare), minutes);
  // The mixer itself is the yardstick: a sound must be on the device exactly when the mixer agrees
  // to play the served copy in the way the game would.
  Mixer mixer(false);
  for (const auto& [path, bytes] : offered) {
    if (!path.starts_with("sound/")) continue;
    const bool plays = mixer.play((served / path).string(), {.stream = playsAsMusic(path)}) != 0;
    EXPECT_EQ(stored(path).has_value(), plays) << path;
  }
}

TEST_F(Download, SmallPicturesThatDecodeLargeAreCheckedOnlyWithinTheRunsBudgetAndThenCountAsMissing) {
  app.gm.extend("mode_title", [](Group& camera, App& owner) { return camera.add<BlankScene>(owner); });
  // Each of a few KB, and of the largest size that a picture may have: more of them than the run may decode.
  const fs::path made = scratch.home() + "/vast.png";
  // One colour throughout, so it packs into a few KB, yet it decodes to 4096 * 4096 * 4 bytes, or
  // 64 MiB. Eighty of them come to 5 GiB.
  ASSERT_TRUE(savePicture({4096, 4096, std::vector<uint8_t>(size_t{4} * 4096 * 4096, 0xFF)}, made));
  const std::string vast = readFile(made).value();
  constexpr int kIcons = 80;
  for (int i = 0; i < kIcons; ++i) offer(fmt::format("image/document/item/{}.png", i), vast);
  EXPECT_FALSE(run()) << "more are left out than a run does without";
  EXPECT_TRUE(app.ALERT());
  int kept = 0;
  for (int i = 0; i < kIcons; ++i) kept += stored(fmt::format("image/document/item/{}.png", i)).has_value();
  EXPECT_GT(kept, 0);
  // Some pass before the budget is used up, but more than fifty of the eighty must be left out.
  EXPECT_LT(kept, kIcons - 50);
  EXPECT_EQ(stored("loadfilesTime5"), "0");
}

TEST_F(Download, PicturesAreCheckedBesideTheTransfersRatherThanOnTheGamesThread) {
  constexpr int kPictures = 60;
  const fs::path picture = places::content() + "/served/image/document/battle_bg/arena.png";
  for (int i = 0; i < kPictures; ++i) offer(fmt::format("image/document/bg/{}.png", i), readFile(picture).value());
  const tests::Cost before = tests::Cost::now();
  for (int i = 0; i < kPictures; ++i) {
    // A fresh budget without limits for each picture, so that none is refused and the full cost is
    // measured.
    DecodeBudget budget(SIZE_MAX, SIZE_MAX);
    ASSERT_EQ(checkDownloaded(picture, FileUse::Picture, budget), Verdict::Fit);
  }
  const tests::Cost checked = tests::Cost::now();
  ASSERT_TRUE(run());
  // Both costs are taken on this thread: first that of checking all sixty pictures directly, then
  // that of the whole run.
  const double checking = checked.seconds - before.seconds, downloading = tests::Cost::now().seconds - checked.seconds;
  // The run does more than check, so it can stay under half of that cost only if the checks are
  // done elsewhere.
  EXPECT_LT(downloading, checking / 2) << "of the game's thread, against " << checking << " s checking the same on it";
  for (int i = 0; i < kPictures; ++i) EXPECT_TRUE(stored(fmt::format("image/document/bg/{}.png", i))) << i;
}

TEST_F(Download, AListOfFilesTheServerLacksEndsInTheFailureAlert) {
  app.gm.extend("mode_title", [](Group& camera, App& owner) { return camera.add<BlankScene>(owner); });
  constexpr int kListed = 200;
  std::vector<Json> rows;
  // The list names 200 sounds that were not put on the server, whose own answer to each is let
  // through.
  for (int id = 0; id < kListed; ++id) {
    rows.push_back(Json::object(
        {{"id", id}, {"directory", "sound/"}, {"name", fmt::format("{}.wav", id)}, {"type", 5}, {"modified", 1}}));
  }
  trouble = [&](const dev::Exchange& request) {
    return request.endpoint == "dbiosql.php" ? Interception{Interception::Answer, 200, Json::array(rows).dump()}
                                             : Interception{};
  };
  EXPECT_FALSE(run());
  EXPECT_TRUE(app.ALERT());
  // Ten attempts for each of the 200 would make 2000 requests; it must stop before 1000.
  EXPECT_LT(fetched.size(), kListed * 10u / 2) << "it gave up long before the end of the list";
  EXPECT_EQ(stored("loadfilesTime5"), "0");
}

TEST_F(Download, AMasterThatCannotBeHadStillStopsTheGame) {
  app.gm.extend("mode_title", [](Group& camera, App& owner) { return camera.add<BlankScene>(owner); });
  // The same answer that a sound may get without an alert; for a master it ends the run.
  troubleWith("masters/itemMasters", {Interception::Answer, 404, "Not Found"});
  EXPECT_FALSE(run());
  EXPECT_EQ(fetched.count("masters/itemMasters"), 10u);
  EXPECT_TRUE(app.ALERT());
}

/// The bytes of a database that starts as `start` and is then changed by those statements.
std::string databaseMade(const fs::path& path, const std::string& start, const std::vector<std::string>& statements) {
  // Truncated because the cases write to one path in turn. An empty start gives a new database.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << start;
  {
    // Lives in a block of its own, so the database is closed before its bytes are read back.
    Database maker("maker");
    EXPECT_TRUE(maker.open(path, Database::Worth::Kept));
    for (const std::string& statement : statements) EXPECT_TRUE(maker.run(statement)) << statement;
  }
  return readFile(path).value();
}

TEST_F(Download, AMasterThatIsNoPlainWholeTableFailsTheDownloadAtEveryStart) {
  app.gm.extend("mode_title", [](Group& camera, App& owner) { return camera.add<BlankScene>(owner); });
  const std::string items = offered.at("masters/itemMasters");
  const std::string heroes = readFile(places::content() + "/served/masters/heroMasters").value();
  const std::string endless = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) ";
  std::string damaged = items;
  damaged.replace(4096, 8, 8, '\xff');  // the header of the table's first page
  const fs::path maker = scratch.home() + "/made";
  // Each of these arrives complete, so they test the check of the content and not of the transfer.
  // They cover views, triggers, missing columns, damage and values that are too long.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"masters/itemMasters",
       databaseMade(maker, "", {"CREATE VIEW itemMasters AS " + endless + "SELECT x AS id, x AS no FROM n"})},
      {"masters/heroMasters",  // the player's name is written into it
       databaseMade(maker, heroes,
                    {"CREATE TRIGGER grow AFTER UPDATE ON heroMasters BEGIN INSERT INTO heroMasters (id) " + endless +
                     "SELECT x + 100000 FROM n; END"})},
      {"masters/itemMasters", "<html>no database</html>"},
      {"masters/itemMasters",  // its table, but every read by id would find nothing
       databaseMade(maker, "",
                    {"CREATE TABLE itemMasters (no INTEGER, name TEXT)", "INSERT INTO itemMasters VALUES (1, 'a')"})},
      {"masters/itemMasters", damaged},
      {"masters/itemMasters",  // a value over the limits, which every read would fail on
       databaseMade(maker, items,
                    {"UPDATE itemMasters SET recipe = replace(hex(zeroblob(500001)), '0', 'x') WHERE id = 144"})},
  };
  for (const auto& [path, bytes] : cases) {
    SCOPED_TRACE(path + " " + std::to_string(bytes.size()));
    // Kept to be offered again after the case, so that just one master is bad at a time.
    const std::string original = readFile(served / path).value();
    offer(path, bytes);
    // The second start must fail in the same way: the bad file was not stored, and no mark claims
    // that it was.
    for (int start = 0; start < 2; ++start) {
      EXPECT_FALSE(run());
      EXPECT_EQ(fetched.count(path), 1u) << "it would come the same again";
      EXPECT_FALSE(stored(path));
      EXPECT_EQ(stored("loadfilesTime12"), "0");
      ASSERT_TRUE(app.ALERT());
      press("ＯＫ");
      client.step(30);
      EXPECT_EQ(app.gm.currentName(), "mode_title");
    }
    offer(path, original);
  }
  // After all the failures a good pair of masters is taken, and the name with its quotes is
  // written into the hero master.
  app.player.NAME = "O\"Neil'";
  ASSERT_TRUE(run());
  EXPECT_TRUE(app.masters.getITEMMASTER(kSkipTicketNo));
  EXPECT_EQ(app.masters.heroName(kPlayerHeroNo), "O\"Neil'");
  EXPECT_EQ(app.masters.getDBdataSQLite("heroMasters", {"no = ?", {kPlayerHeroNo}}).at(0)["name"].toText(), "O\"Neil'");
}

/// Every documents file that a veteran's visit home leaves is either downloaded or the client's own, and the own ones
/// are out of a download's reach.
TEST_F(VeteranGame, NoDownloadCanReplaceAFileTheClientWrote) {
  play("home\n");
  // The name "x" is only a means to get at the documents folder, its parent.
  const fs::path documents = app.files.documentPath("x");
  size_t own = 0;
  for (const auto& entry : fs::recursive_directory_iterator(documents.parent_path())) {
    if (!entry.is_regular_file()) continue;
    const fs::path path = entry.path().lexically_relative(documents.parent_path());
    // A path that the server also has counts as downloaded; the rest must have been written by the
    // client.
    if (fs::exists(fs::path(places::content() + "/served") / path)) continue;
    ++own;
    // Built as a list would name the file: the directory with a closing slash, or empty at the
    // top.
    const ListedFile listed{.directory = path.parent_path().empty() ? "" : path.parent_path().string() + "/",
                            .name = path.filename().string(),
                            .type = 5};
    EXPECT_FALSE(listed.isAllowed()) << path;
  }
  // Without this the loop could pass by finding nothing to check.
  EXPECT_GT(own, 10u);
}

TEST_F(Download, MusicWaitsForTheRunBeforeItAndAsksUntilAccepted) {
  offer("bgm/M1.wav", waveBytes("music"));
  std::string order;
  // All three are asked for at once. The music runs have to queue behind the files instead of
  // starting beside them.
  networkFileDL(app, {5}, Lore::None, [&] { order += "files "; });
  networkMusicDL(app, Lore::None, [&] { order += "declined "; });
  networkMusicDL(app, Lore::None, [&] { order += "accepted"; });
  // The first question is answered with text 28, which declines, and the second with 29, which
  // accepts. A refusal is not remembered, so the second run asks again.
  for (const int button : {28, 29}) {
    ASSERT_TRUE(client.stepUntil([&] { return app.ALERT(); }));
    // Nothing may be stored while the question is still open.
    EXPECT_FALSE(stored("bgm/M1.wav"));
    press(app.getTextData(button));
  }
  EXPECT_EQ(order, "files declined accepted");
  EXPECT_EQ(stored("bgm/M1.wav"), waveBytes("music"));
}

/// Notes the files that the client asks for, in the order it sends for them.
class SendLog : public Http {
 public:
  SendLog(std::unique_ptr<Http> inner, std::vector<std::string>& files) : inner_(std::move(inner)), files_(files) {}
  void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    // Requests without a path, such as those for the list and the token, are passed on without a
    // note.
    if (contains(request.url, "path=")) files_.push_back(split(split(request.url, "path=").at(1), "&").front());
    inner_->send(std::move(request), std::move(onDone));
  }
  void poll(int waitMs) override { inner_->poll(waitMs); }
  int pending() const override { return inner_->pending(); }

 private:
  std::unique_ptr<Http> inner_;
  std::vector<std::string>& files_;
};

TEST_F(Download, TheListIsHandedOverFromItsLastEntryToItsFirst) {
  // Numbers of two digits sort alike as text and as numbers, so the expected order does not hang
  // on how the server sorts its list.
  for (int i = 10; i <= 20; ++i) offer(fmt::format("sound/{}.wav", i), waveBytes("x"));
  std::vector<std::string> sent, expected;
  // The log takes over the client's own transport and passes requests on to it, so the run is a
  // real one.
  client.platform.http = std::make_unique<SendLog>(std::move(client.platform.http), sent);
  ASSERT_TRUE(run());
  for (int i = 20; i >= 10; --i) expected.push_back(fmt::format("sound/{}.wav", i));
  // The masters come last, and these in reverse order too.
  expected.insert(expected.end(), {"masters/itemMasters", "masters/heroMasters"});
  EXPECT_EQ(sent, expected);
}

TEST_F(BareClient, TheMarksAreSavedAfterTheFirstFileAndThenAfterEveryTenthOfAnyGroup) {
  const auto sound = [](int id) {
    return ListedFile{.id = id, .directory = "sound/", .name = "s", .type = 5, .modified = 7};
  };
  const ListedFile master{.id = 99, .directory = "masters/", .name = "itemMasters", .type = 1, .modified = 7};
  // 's' a sound, 'm' a master, in the order their downloads end; then how many of the sounds were saved at least.
  for (const auto& [downloads, saved] :
       {std::pair{"s", 1}, {"sssssssssss", 11}, {"sssssssssssssssssssss", 21}, {"ms", 1}, {"smmmmmmmmms", 2}}) {
    SCOPED_TRACE(downloads);
    // Each case starts without marks; those of the case before would make it pass.
    DownloadLedger::resetAll(app.files);
    int sounds = 0;
    {
      DownloadLedger ledger(app.files);
      for (const char kind : std::string(downloads)) {
        // Sounds are numbered from 1 in the order in which they are marked; the master is the same
        // file each time.
        ledger.markDownloaded(kind == 'm' ? master : sound(++sounds));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // lets a save go before the next mark
      }
    }  // cut off without the saves of its end
    // A second ledger knows only what was saved, as after a restart. In the last case the masters
    // between the two sounds count towards the ten, so the second sound is saved too.
    const DownloadLedger next(app.files);
    // The saves are written on a thread of their own, which may take in later marks too.
    for (int id = 1; id <= saved; ++id) EXPECT_TRUE(next.isCurrent(sound(id))) << id;
  }
}

/// The process that the next test kills.
TEST(DownloadVictim, DISABLED_Runs) {
  // Uses the home folder of the test that started it, so what it stores before its end is there
  // for the next process.
  Sandbox sandbox{{.home = getenv("TULVEX_VICTIM_HOME"), .server = getenv("TULVEX_VICTIM_SERVER")}};
  Client client{sandbox, {.start = false}};
  // Sets by hand what it needs of a sign-in: the device and the addresses for files and the token.
  client.app.player.UDID = kDevice;
  client.app.login.APPMASTERS = {.fileDLurl = "http://" + sandbox.host() + "/file?path=",
                                 .tokenurl = "http://" + sandbox.host() + "/token"};
  networkFileDL(client.app, {5});
  // An end of its own in case it is not killed. It then exits normally, which the check of its
  // status reports.
  client.step(600);
}

TEST_F(Download, AKilledClientFinishesOnItsNextStart) {
  constexpr size_t kFiles = 120;
  // Sizes run from 1 to 900,001 bytes and the letters change, so kills can fall into short and
  // long transfers and mixed-up files would show.
  for (size_t i = 0; i < kFiles; ++i)
    offer(fmt::format("sound/{}.wav", i), waveBytes(std::string(1 + i % 4 * 300'000, 'a' + i % 26)));
  setenv("TULVEX_VICTIM_HOME", sandbox.home().c_str(), 1);
  setenv("TULVEX_VICTIM_SERVER", server.host().c_str(), 1);
  // Starts this same test program again for the one test named. It is disabled in ordinary runs,
  // hence the last flag.
  const char* command[]{"/proc/self/exe", "--gtest_filter=DownloadVictim.*", "--gtest_also_run_disabled_tests",
                        nullptr};

  // The home folder is not emptied in between, so each victim goes on from what the one before had
  // stored.
  for (const int fatalRequest : {1, 2, 3, 14, 19, 26, 37}) {
    std::atomic<pid_t> victim = 0;
    server.intercept([&victim, left = fatalRequest](const dev::Exchange&) mutable {
      // A request can come in before posix_spawn has handed back the process id. The hook waits
      // here until the id is set, since kill with 0 would hit the test's own process group.
      victim.wait(0);
      if (--left == 0) kill(victim, SIGKILL);
      return Interception{};
    });
    pid_t started = 0;
    ASSERT_EQ(posix_spawn(&started, command[0], nullptr, nullptr, const_cast<char**>(command), environ), 0);
    victim = started;
    victim.notify_all();
    int status = 0;
    // The victim must be gone before its files are looked at.
    waitpid(started, &status, 0);
    server.intercept({});
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // After a kill a file may be absent, but if it is there it must be whole.
    for (const auto& [path, bytes] : offered) ASSERT_TRUE(stored(path).value_or(bytes) == bytes) << path;
  }

  std::atomic<size_t> requests = 0;
  server.intercept([&](const dev::Exchange&) { return ++requests, Interception{}; });
  EXPECT_TRUE(run());
  server.intercept({});
  // A fresh start would need a request for each of the 120 sounds, and more for the list and the
  // masters. Fewer means that work of the killed runs was kept.
  EXPECT_LT(requests, kFiles) << "it resumes, and does not start over";
  for (const auto& [path, bytes] : offered) EXPECT_TRUE(stored(path) == bytes) << path;
}

TEST_F(BareClient, TheDownloadScreenTellsItsLoreAndNeverReadsAHundred) {
  const auto screen = layer->add<DownloadScreen>(client.platform.random, Lore::InOrder);
  // The last file handed over is still under way and does not count: 6 of 11 gives 5 / 11, or
  // 45.5. With 4999 of 5000 rounding would give 100.0, so 99.9 is the ceiling, and a count of 0
  // gives 0.
  for (const auto& [handedOver, count, text] :
       {std::tuple{0, 0, "0"}, {1, 1, "0"}, {20, 20, "95"}, {6, 11, "45.5"}, {5000, 5000, "99.9"}}) {
    screen->showProgress(handedOver, count);
    EXPECT_EQ(tools::find(app.stage, true, "100%").value().name, std::string(text) + " / 100%");
  }
  client.step(7 * 60);
  EXPECT_TRUE(shows(client, "はるか昔"));
  client.step(2 * 60);
  EXPECT_TRUE(shows(client, "火と水"));
  // The third tale must show within 60 steps of the tap.
  client.tap(kScreenCenter);
  client.step(60);
  EXPECT_TRUE(shows(client, "最も古き竜"));
}

}  // namespace
}  // namespace tulvex::tests
