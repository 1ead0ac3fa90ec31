// Plays each script again and again, each time spoiling the replies to one of its commands.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "core/text.h"
#include "devserver/dev_server.h"
#include "devserver/text.h"
#include "tests/endurance/endurance.h"
#include "tests/support/signed_in.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

namespace fs = std::filesystem;

enum class Fault { Dropped, CutShort, Late, HtmlPage, EmptyList, EmptyRecord, WrongTypes };
constexpr std::array kFaultNames{"dropped", "cut short", "late", "an HTML page", "[]", "{}", "of wrong types"};
constexpr size_t kQuickCases = 4;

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
  for (const auto& file : fs::directory_iterator(TULVEX_PLAY_DIR)) {
    const std::string name = file.path().stem();
    if (file.path().extension() == ".play" && !name.starts_with("new_")) names.insert(name);
  }
  return {names.begin(), names.end()};
}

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
    script_ = readFile(TULVEX_PLAY_DIR "/" + GetParam() + ".play").value();
    {
      Sandbox sandbox({.veteran = true, .home = home()});
      Client client(sandbox);
      tools::play(client, "home");
    }
    copyState(home(), saved());
  }

  /// Every script but the home script leaves out what the way home sends, if that is its first step: each run
  /// starts from the same state, so up to the spoilt reply those runs would be the home script's, step for step.
  std::vector<std::string> commandsSent() {
    std::set<std::string> commands, onTheWayHome;
    Sandbox sandbox({.veteran = true, .home = home()});
    Client client(sandbox);
    client.tamper = [&](const HttpRequest& request, HttpResponse&) { commands.insert(commandOf(request)); };
    const std::optional<std::string> afterHome = stepsAfterHome(script_);
    if (GetParam() != "home" && afterHome) {
      tools::play(client, "home");
      onTheWayHome = std::exchange(commands, {});
      playUntilItStops(client, *afterHome);
    } else {
      playUntilItStops(client, script_);
    }
    commands.erase("");
    std::erase_if(commands, [&](const std::string& command) { return onTheWayHome.contains(command); });
    return {commands.begin(), commands.end()};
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

TEST_P(BadReplies, NeitherCrashNorCountAsSuccess) {
  std::vector<std::pair<std::string, Fault>> cases;
  for (const std::string& command : commandsSent()) {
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
}

INSTANTIATE_TEST_SUITE_P(Endurance, BadReplies, testing::ValuesIn(veteranScripts()),
                         [](const auto& script) { return script.param; });

}  // namespace
}  // namespace tulvex::tests
