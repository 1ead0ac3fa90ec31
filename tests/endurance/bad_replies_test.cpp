// Plays each script again and again, each time spoiling the replies to one of its commands.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>

#include "core/text.h"
#include "devserver/dev_server.h"
#include "devserver/text.h"
#include "places.h"
#include "tests/endurance/endurance.h"
#include "tests/support/signed_in.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

namespace fs = std::filesystem;

enum class Fault { Dropped, CutShort, Late, HtmlPage, EmptyList, EmptyRecord, WrongTypes };
constexpr std::array kFaultNames{"dropped", "cut short", "late", "an HTML page", "[]", "{}", "of wrong types"};
constexpr size_t kQuickCases = 4;
/// How many outages a script meets: a share of them runs by default.
constexpr size_t kQuickOutages = 1, kThoroughOutages = 12;
/// How long an outage lasts after its first lost reply, how long the network is then back before the screen is
/// looked at (longer than the device waits before it tries again what is unread), and how long a screen is given to
/// draw itself.
constexpr int kOutageFrames = 600, kBackFrames = 720, kSettleFrames = 60;

/// "gacha.php t@roll": the endpoint and the pairs that name the command. Empty for a GET.
std::string commandOf(const HttpRequest& request) {
  if (!request.body) return "";
  std::string command = split(request.url, "/").back();
  for (const std::string& pair : split(dev::formDecode(split(*request.body, "=").front()), "&")) {
    static const std::set<std::string> kNamingKeys{"t", "p", "m", "s", "proc", "findCase", "table"};
    if (kNamingKeys.contains(split(pair, "@").front())) command += " " + pair;
  }
  return command;
}

/// Words of a toast or an alert that say a command was not carried out: a cancellation, a failed purchase, a refusal
/// for want of something. Told of a command that the server carried out, they invite the player to pay again.
constexpr std::array kNothingDone{"中止", "購入に失敗", "足りません", "出来ません", "できません"};

std::string requestIdOf(const HttpRequest& request) {
  constexpr std::string_view kHeader = "Idempotency-Key: ";
  for (const std::string& header : request.headers) {
    if (header.starts_with(kHeader)) return header.substr(kHeader.size());
  }
  return "";
}

/// The steps of a script as they are played, and how to open again the view of the scene that is open: a window that
/// a scene change closes, such as a hero's sheet, is compared with itself only once the same taps have opened it anew.
class Trail {
 public:
  /// Follows the steps that the client plays from now on; its `tamper` is to call `sent`.
  void follow(Client& client) {
    client.beforeStep = [this, &client](const std::string& line) {
      if (line.starts_with("include ")) return;
      if (client.app.gm.currentName() != scene_) {
        scene_ = client.app.gm.currentName();
        visitStart_ = steps_.size();
      }
      steps_.push_back({.line = line});
    };
  }
  void sent(const HttpRequest& request) {
    if (!steps_.empty() && !requestIdOf(request).empty()) steps_.back().commands = true;
  }

  /// The scene in which the step being played began.
  const std::string& scene() const { return scene_; }
  /// Whether the steps of this visit before the one being played sent no command: then they open the same view again.
  bool retraceable() const {
    return !steps_.empty() && std::none_of(steps_.begin() + static_cast<ptrdiff_t>(visitStart_), steps_.end() - 1,
                                           [](const Played& step) { return step.commands; });
  }
  /// This visit's steps up to the one being played, without those that sent a command or lose replies.
  std::string retrace() const {
    std::vector<std::string> lines;
    for (size_t i = visitStart_; i < steps_.size(); ++i) {
      const std::string verb = split(steps_[i].line, " ").front();
      static const std::set<std::string> kNotRetraced{"lose", "agrees", "shot", "dump", "monkey"};
      if (!steps_[i].commands && !kNotRetraced.contains(verb)) lines.push_back(steps_[i].line);
    }
    return join(lines, "\n");
  }

 private:
  struct Played {
    std::string line;
    bool commands = false;  ///< It sent a command that changes the account.
  };
  std::vector<Played> steps_;
  size_t visitStart_ = 0;
  std::string scene_;
};

/// The texts on the screen that say a command was not carried out. That a purchase could not be confirmed is the
/// honest word for an outcome that is unknown, and no denial.
std::vector<std::string> nothingDoneTexts(const Client& client) {
  std::vector<std::string> found;
  for (const tools::Sight& sight : tools::look(client.platform.stage)) {
    const auto says = [&](const char* words) { return contains(sight.name, words); };
    if (sight.isText && std::ranges::any_of(kNothingDone, says) && !contains(sight.name, "確認できません"))
      found.push_back(sight.name);
  }
  return found;
}

/// The same fields, with a list where a number or text stood.
Json withWrongTypes(const Json& value) {
  if (value.isText() || !value.isContainer()) return Json::array({"?"});
  std::vector<Json::Entry> entries = value.entries();
  for (Json::Entry& entry : entries) entry.second = withWrongTypes(entry.second);
  return Json::object(entries);
}

/// The texts on the screen that hold a figure, by what they say around their figures ("所持数:#") and where, without
/// those that tell a time or what is left of one, which runs on between two looks.
using Counts = std::map<std::string, std::multiset<std::string>>;
Counts countsShown(const Client& client) {
  Counts counts;
  for (const tools::Sight& sight : tools::look(client.platform.stage)) {
    if (!sight.isText) continue;
    std::string skeleton;
    for (const char c : sight.name) {
      if (!std::isdigit(static_cast<unsigned char>(c))) {
        skeleton += c;
      } else if (!skeleton.ends_with('#')) {
        skeleton += '#';
      }
    }
    // A bare figure, such as an opponent's power, may be of another thing each time the screen is drawn.
    const auto tellsATime = [&](const char* unit) { return contains(skeleton, std::string("#") + unit); };
    if (skeleton == sight.name || skeleton == "#" || contains(skeleton, "#:#") ||
        std::ranges::any_of(std::array{"秒", "分", "時間"}, tellsATime)) {
      continue;
    }
    counts[fmt::format("{} at {:.0f} {:.0f}", skeleton, sight.center.x, sight.center.y)].insert(sight.name);
  }
  return counts;
}

/// The texts on the screen that hold no figure: what the screen is a view of.
std::set<std::string> wordsShown(const Client& client) {
  std::set<std::string> words;
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (const tools::Sight& sight : tools::look(client.platform.stage)) {
    if (sight.isText && std::ranges::none_of(sight.name, isDigit)) words.insert(sight.name);
  }
  return words;
}

/// The counts of `shown` that `drawnAnew` shows otherwise in the same place, by place. A text that only one of them
/// shows, such as a tip chosen at random or a window that the scene change closed, is no count of the same thing.
Counts staleCounts(const Counts& shown, const Counts& drawnAnew) {
  Counts stale;
  for (const auto& [skeleton, texts] : shown) {
    const auto anew = drawnAnew.find(skeleton);
    if (anew == drawnAnew.end()) continue;
    std::multiset<std::string> differing;
    std::ranges::set_difference(texts, anew->second, std::inserter(differing, differing.end()));
    if (!differing.empty()) stale[skeleton] = std::move(differing);
  }
  return stale;
}

/// The stretch of an endpoint's requests, counted from 0, whose replies are lost after the server has acted.
struct Stretch {
  int from = 0, count = 0;
};
using Outage = std::map<std::string, Stretch>;
constexpr int kToTheEnd = 1'000'000;

std::string describe(const Outage& outage) {
  std::vector<std::string> parts;
  for (const auto& [endpoint, stretch] : outage) {
    parts.push_back(stretch.count == kToTheEnd
                        ? fmt::format("{} from its request {} on", endpoint, stretch.from)
                        : fmt::format("{} from its request {} for {}", endpoint, stretch.from, stretch.count));
  }
  return "replies lost: " + join(parts, ", ");
}

HttpResponse spoilt(const HttpResponse& reply, Fault fault) {
  switch (fault) {
    case Fault::Dropped: return {.isError = true};
    case Fault::CutShort: return {.status = 200, .body = reply.body.substr(0, reply.body.size() / 2)};
    case Fault::Late: break;
    case Fault::HtmlPage: return {.status = 200, .body = "<html><body>502 Bad Gateway</body></html>"};
    case Fault::EmptyList: return {.status = 200, .body = "[]"};
    case Fault::EmptyRecord: return {.status = 200, .body = "{}"};
    case Fault::WrongTypes: return {.status = 200, .body = withWrongTypes(Json::parse(reply.body)).dump()};
  }
  return reply;
}

std::vector<std::string> veteranScripts() {
  std::set<std::string> names;
  for (const auto& file : fs::directory_iterator(places::plays())) {
    const std::string name = file.path().stem();
    if (file.path().extension() == ".play" && !name.starts_with("new_")) names.insert(name);
  }
  return {names.begin(), names.end()};
}

/// What a script sends in the game when nothing is lost.
struct Learnt {
  std::vector<std::string> commands;
  /// How many requests each endpoint that it posts to gets.
  std::map<std::string, int> requests;
  /// How many each had got when the first command was sent, if one was.
  std::optional<std::map<std::string, int>> beforeFirstCommand;
};

/// The network goes as the first command is sent and comes back long after it has settled as unknown, with what it
/// changed read in vain: an open view is then healed only by the read that follows, when it draws itself again.
Outage outageFromFirstCommand(const Learnt& learnt) {
  Outage outage;
  for (const auto& [endpoint, count] : learnt.requests) {
    const auto before = learnt.beforeFirstCommand->find(endpoint);
    outage[endpoint] = {.from = before == learnt.beforeFirstCommand->end() ? 0 : before->second, .count = kToTheEnd};
  }
  return outage;
}

/// A random few of the endpoints lose the replies of a random stretch of their requests.
Outage randomOutage(const Learnt& learnt, Random& random) {
  Outage outage;
  for (const auto& [endpoint, count] : learnt.requests) {
    if (random.next() % 2 != 0) continue;
    const int from = static_cast<int>(random.next() % static_cast<uint64_t>(count));
    // Half of the stretches last until the network is back.
    const bool toTheEnd = random.next() % 2 == 0;
    outage[endpoint] = {.from = from, .count = toTheEnd ? kToTheEnd : 1 + static_cast<int>(random.next() % 40)};
  }
  return outage;
}

/// How the device stood once the network was back after an outage.
struct Healing {
  bool met = false;  ///< A reply was lost while the player was in the game.
  testing::AssertionResult agrees = testing::AssertionSuccess();
  /// What the screen showed then, and did not show once the same screen was drawn anew from the tables.
  std::vector<std::string> stale;
};

/// What became of the player's belongings after one spoilt reply.
struct Outcome {
  bool met = false;  ///< The script got as far as the command.
  testing::AssertionResult agrees = testing::AssertionSuccess();
  std::vector<std::string> actedOnTwice;  ///< Request ids whose command the server carried out more than once.
  /// What the screen said after the server had carried out the spoilt command, if it said it was not.
  std::set<std::string> deniedTexts;
};

class BadReplies : public testing::TestWithParam<std::string> {
 protected:
  /// Downloads once; every run starts from a copy of the account as it is then.
  void SetUp() override {
    script_ = readFile(places::plays() + "/" + GetParam() + ".play").value();
    {
      Sandbox sandbox({.veteran = true, .home = home()});
      Client client(sandbox);
      tools::play(client, "home");
    }
    copyState(home(), saved());
  }

  /// Plays the script once. Every script but the home script leaves out the commands that the way home sends, if that
  /// is its first step: each run starts from the same state, so up to the spoilt reply those runs would be the home
  /// script's, step for step. The requests are counted from the way home on.
  Learnt learn() {
    Learnt learnt;
    std::set<std::string> commands, onTheWayHome;
    Sandbox sandbox({.veteran = true, .home = home()});
    Client client(sandbox);
    bool inGame = false;
    client.tamper = [&](const HttpRequest& request, HttpResponse&) {
      commands.insert(commandOf(request));
      if (!inGame || !request.body) return;
      if (!learnt.beforeFirstCommand && !requestIdOf(request).empty()) learnt.beforeFirstCommand = learnt.requests;
      ++learnt.requests[split(request.url, "/").back()];
    };
    tools::play(client, "home");
    if (GetParam() != "home") onTheWayHome = std::exchange(commands, {});
    inGame = true;
    playUntilItStops(client, stepsAfterHome(script_).value());
    commands.erase("");
    std::erase_if(commands, [&](const std::string& command) { return onTheWayHome.contains(command); });
    learnt.commands = {commands.begin(), commands.end()};
    return learnt;
  }

  /// Plays the script until the first reply is lost, lets the outage run its course, and brings the network back.
  /// After one scene change the device must hold what the server holds, and its screen what the tables draw.
  Healing heal(const Outage& outage) {
    copyState(saved(), home());
    Sandbox sandbox({.veteran = true, .home = home()});
    Client client(sandbox);
    tools::play(client, "home");
    std::map<std::string, int> sent;
    bool struck = false, retraceable = false;
    Trail trail;
    trail.follow(client);
    client.tamper = [&](const HttpRequest& request, HttpResponse& reply) {
      if (!request.body) return;
      trail.sent(request);
      const std::string endpoint = split(request.url, "/").back();
      const int number = sent[endpoint]++;
      const auto stretch = outage.find(endpoint);
      if (stretch == outage.end() || number < stretch->second.from ||
          number >= stretch->second.from + stretch->second.count) {
        return;
      }
      if (!struck) retraceable = trail.retraceable();
      struck = true;
      reply = {.isError = true};
    };
    client.afterFrame = [&] {
      if (struck) throw std::runtime_error("the outage has begun");
    };
    playUntilItStops(client, stepsAfterHome(script_).value());
    client.afterFrame = nullptr;
    client.beforeStep = nullptr;
    if (!struck) return {};
    client.step(kOutageFrames);
    client.tamper = nullptr;

    // The open views heal with no tap; then a scene change draws the screen anew from the tables.
    SceneManager& gm = client.app.gm;
    client.step(kBackFrames);
    client.stepUntil([&] { return gm.isSettled() && client.idle(); });
    if (gm.currentName().starts_with("mode_title")) return {};
    const Counts shown = countsShown(client);
    const std::set<std::string> words = wordsShown(client);
    // A battle would start anew, and spend what a start spends.
    const bool again = !gm.currentName().starts_with("mode_battle");
    gm.setView(again ? gm.currentName() : "mode_home", again ? gm.NOWVIEDATA.post : Post());
    client.stepUntil([&] { return gm.isSettled() && client.idle(); });
    client.step(kSettleFrames);
    Healing healing{.met = true, .agrees = agreesWithServer(client)};
    const Counts entered = countsShown(client);
    Counts stale = again ? staleCounts(shown, entered) : Counts();
    // The windows of the visit that the scene change closed are opened again by the same steps, unless one of them
    // would change the account, and compared only if the screen then has the same words: the lost command may well
    // have moved the view on. What the scene shows on entry was compared above, before those steps could change it.
    bool commanded = false;
    if (again && retraceable && gm.currentName() == trail.scene()) {
      client.tamper = [&](const HttpRequest& request, HttpResponse&) { commanded |= !requestIdOf(request).empty(); };
      playUntilItStops(client, trail.retrace());
      client.stepUntil([&] { return gm.isSettled() && client.idle(); });
      client.step(kSettleFrames);
      const Counts retraced = countsShown(client);
      // What the same taps bring back as it was showed another thing on entry, such as the power of another team.
      for (auto& [skeleton, texts] : stale) {
        const auto anew = retraced.find(skeleton);
        if (!commanded && anew != retraced.end())
          std::erase_if(texts, [&](const std::string& text) { return anew->second.contains(text); });
      }
      if (!commanded && wordsShown(client) == words) {
        Counts inWindows = retraced;
        std::erase_if(inWindows, [&](const auto& count) { return entered.contains(count.first); });
        stale.merge(staleCounts(shown, inWindows));
      }
    }
    for (const auto& [skeleton, texts] : stale) healing.stale.insert(healing.stale.end(), texts.begin(), texts.end());
    client.tamper = nullptr;
    tools::play(client, "monkey 2 25");
    return healing;
  }

  Outcome run(const std::string& command, Fault fault) {
    copyState(saved(), home());
    Sandbox sandbox({.veteran = true, .home = home()});
    Client client(sandbox);
    bool struck = false;
    std::set<std::string> spoiltIds;
    // What showed before the command was answered, such as a warning on its own dialog, says nothing of its outcome.
    std::vector<std::string> shownBefore;
    client.tamper = [&](const HttpRequest& request, HttpResponse& reply) {
      if (commandOf(request) != command) return;
      if (!struck) shownBefore = nothingDoneTexts(client);
      if (!struck) client.holdReplies = fault == Fault::Late;
      struck = true;
      spoiltIds.insert(requestIdOf(request));
      reply = spoilt(reply, fault);
    };
    client.afterFrame = [&] {
      if (struck) throw std::runtime_error("the fault has struck");
    };
    playUntilItStops(client, script_);
    client.afterFrame = nullptr;
    if (!struck) return {};

    // Until the title has loaded them there are no belongings to compare.
    const bool inGame = !client.app.gm.currentName().starts_with("mode_title");
    // The screen is watched from the fault on, as the toasts fade.
    std::set<std::string> denials;
    client.afterFrame = [&] {
      for (std::string& text : nothingDoneTexts(client)) {
        if (std::ranges::find(shownBefore, text) == shownBefore.end()) denials.insert(std::move(text));
      }
    };
    if (fault == Fault::Late) leaveScene(client, inGame);
    client.step(120);
    client.afterFrame = nullptr;
    Outcome outcome{.met = inGame};
    const std::map<std::string, int> actions = sandbox.server().actions();
    const bool actedOn = std::ranges::any_of(spoiltIds, [&](const std::string& id) { return actions.contains(id); });
    // A late reply is the server's own word, which may well be a refusal.
    if (actedOn && fault != Fault::Late) outcome.deniedTexts = std::move(denials);
    if (inGame) outcome.agrees = agreesWithServer(client);
    for (const auto& [id, times] : actions) {
      if (times > 1) outcome.actedOnTwice.push_back(id);
    }

    client.tamper = nullptr;
    tools::play(client, "monkey 1 25");
    return outcome;
  }

 private:
  std::string home() const { return scratch_.home() + "/home"; }
  std::string saved() const { return scratch_.home() + "/saved"; }

  /// All but the downloaded pictures and sounds, which no run changes.
  static void copyState(const fs::path& from, const fs::path& to) {
    const auto isState = [](const fs::path& entry) {
      return entry.filename() != "image" && entry.filename() != "sound" && entry.filename() != "bgm";
    };
    for (const char* folder : {"client", "server"}) {
      fs::create_directories(to / folder);
      for (const auto& entry : fs::directory_iterator(to / folder)) {
        if (isState(entry)) fs::remove_all(entry);
      }
      for (const auto& entry : fs::directory_iterator(from / folder)) {
        if (isState(entry)) fs::copy(entry, to / folder / entry.path().filename(), fs::copy_options::recursive);
      }
    }
    fs::copy(from / "clock", to / "clock", fs::copy_options::overwrite_existing);
  }

  /// The lines after the first step, if that step is the way home.
  static std::optional<std::string> stepsAfterHome(const std::string& script) {
    const std::vector<std::string> lines = splitLines(script);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return !line.empty() && !line.starts_with("#"); });
    if (first == lines.end() || *first != "home") return std::nullopt;
    return join(std::vector<std::string>(std::next(first), lines.end()), "\n");
  }

  static void playUntilItStops(Client& client, const std::string& script) {
    try {
      tools::play(client, script);
    } catch (const tools::ScriptFailure&) {  // NOLINT(bugprone-empty-catch): the script's own test judges that.
    }
  }

  static void leaveScene(Client& client, bool inGame) {
    SceneManager& gm = client.app.gm;
    client.stepUntil([&] { return gm.isSettled(); });
    gm.setView(inGame ? "mode_home" : "mode_title_server");
    client.stepUntil([&] { return gm.isSettled(); });
    client.holdReplies = false;
  }

  Sandbox scratch_;
  std::string script_;
};

// Each command's reply is spoilt in each way in turn. Then the network goes with the first command, and a random few
// of the endpoints lose the replies of a random stretch of their requests: commands, their tries, and the reads that
// follow a failure. Once the network is back, the open views heal with no tap, and a scene change is all it takes to
// heal the device. One test plays both, so that the script is learnt once.
TEST_P(BadReplies, NeitherCrashNorCountAsSuccessAndEveryViewHeals) {
  const Learnt learnt = learn();
  std::vector<std::pair<std::string, Fault>> cases;
  for (const std::string& command : learnt.commands) {
    for (size_t fault = 0; fault < kFaultNames.size(); ++fault) cases.emplace_back(command, static_cast<Fault>(fault));
  }
  Random random(GetParam().size());
  for (size_t i = 0; i < (thorough() ? cases.size() : kQuickCases); ++i) {
    const auto& [command, fault] = cases.at(thorough() ? i : random.next() % cases.size());
    SCOPED_TRACE(command + ", its reply " + kFaultNames.at(static_cast<size_t>(fault)));
    try {
      const Outcome outcome = run(command, fault);
      // Whatever the client made of the fault, it holds what the server holds, and the server acted once.
      if (outcome.met) {
        EXPECT_TRUE(outcome.agrees);
      }
      EXPECT_THAT(outcome.actedOnTwice, testing::IsEmpty());
      EXPECT_THAT(outcome.deniedTexts, testing::IsEmpty()) << "told of a command that the server carried out";
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }

  std::vector<Outage> outages;
  if (learnt.beforeFirstCommand) outages.push_back(outageFromFirstCommand(learnt));
  Random stretches(GetParam().size() + 1000);
  for (size_t i = 0; i < (thorough() ? kThoroughOutages : kQuickOutages); ++i) {
    outages.push_back(randomOutage(learnt, stretches));
  }
  for (const Outage& outage : outages) {
    SCOPED_TRACE(describe(outage));
    try {
      const Healing healing = heal(outage);
      if (!healing.met) continue;
      EXPECT_TRUE(healing.agrees);
      EXPECT_THAT(healing.stale, testing::IsEmpty()) << "shown, though the tables draw otherwise";
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Endurance, BadReplies, testing::ValuesIn(veteranScripts()),
                         [](const auto& script) { return script.param; });

}  // namespace
}  // namespace tulvex::tests
