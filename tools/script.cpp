/*
 * Plays a script line by line: Step splits the line into words, the first word picks the action in
 * Interpreter::run, and the action reads the rest from left to right. Actions that need a target
 * or a state step the client until it is there or the time is up. A failure travels as an
 * exception, to which each level of play adds its line. Prompts and losses outlast the step that
 * sets them and hold in included scripts too.
 */
#include "tools/script.h"

#include <fmt/core.h>

#include <map>
#include <mutex>

#include "core/text.h"
#include "devserver/dev_server.h"
#include "tools/agreement.h"
#include "tools/monkey.h"
#include "tools/sight.h"
#include "tools/start_up.h"
#include "tools/step.h"

namespace tulvex::tools {
namespace {

/// In game time. A wait may span a whole battle.
constexpr double kWaitSeconds = 400;
constexpr double kTargetSeconds = 10;
constexpr double kPromptSeconds = 1;

void require(bool condition, const char* otherwise) {
  if (!condition) throw std::runtime_error(otherwise);
}

/// The replies that the server is to lose: how many more of each endpoint's. The server's threads read it.
struct Losses {
  std::mutex mutex;
  std::map<std::string, int> left;

  bool take(const std::string& endpoint) {
    const std::lock_guard lock(mutex);
    const auto found = left.find(endpoint);
    // A used-up endpoint stays in the map at 0, so its replies pass until another "lose" adds to
    // it.
    if (found == left.end() || found->second == 0) return false;
    --found->second;
    return true;
  }
};

/// Runs the steps of one script.
class Interpreter {
 public:
  Interpreter(Client& client, std::string folder) : client_(client), folder_(std::move(folder)) {}
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;
  ~Interpreter() {
    // Without this the server would go on dropping replies after the script. Only "lose" sets
    // losses_, once it knows that there is a server to call.
    if (losses_) client_.sandbox.server().intercept({});
  }

  void play(const std::string& script) {
    for (int number = 1; const std::string& line : splitLines(script)) {
      try {
        if (Step step(line); !step.done()) {
          if (client_.beforeStep) client_.beforeStep(line);
          run(step);
        }
      } catch (const ScriptFailure& inner) {
        throw ScriptFailure(fmt::format("line {}: {}\n{}", number, line, inner.what()));
      } catch (const std::exception& error) {
        throw ScriptFailure(fmt::format("line {}: {}: {}\n{}", number, line, error.what(), dump(client_)));
      }
      // Blank lines and comments count too, so the number is the line's place in its file.
      ++number;
    }
  }

 private:
  void run(Step& step) {
    const std::string verb = step.word();
    if (verb == "tap") {
      client_.tap(reach(step.target()));
    } else if (verb == "hold") {
      // The place is read in a statement of its own, because C++ leaves open which argument of a
      // call is evaluated first.
      const Point place = reach(step.target());
      client_.tap(place, step.number());
    } else if (verb == "drag") {
      const Point from = step.point();
      client_.drag(from, step.point());
    } else if (verb == "type") {
      type(step.word());
    } else if (verb == "back") {
      client_.platform.onBackKey();
      client_.step();
    } else if (verb == "suspend" || verb == "resume") {
      client_.platform.onSystem(verb == "suspend" ? SystemEvent::Suspend : SystemEvent::Resume);
    } else if (verb == "include") {
      include(step.word());
    } else if (verb == "wait") {
      wait(step);
    } else if (verb == "answer") {
      // Each "answer" replaces the earlier prompts, and one without words ends them.
      for (prompts_.clear(); !step.done();) prompts_.push_back(step.target());
    } else if (verb == "expect") {
      const bool wanted = !step.take("no");
      require(step.target().locate(client_).has_value() == wanted, wanted ? "it does not show" : "it shows");
    } else if (verb == "shot") {
      client_.screenshot(step.word());
    } else if (verb == "clock") {
      client_.sandbox.advance(step.number() * 1000);
      client_.step();
    } else if (verb == "home") {
      goHome(client_);
    } else if (verb == "open") {
      open(step.word());
    } else if (verb == "dump") {
      fmt::print("{}", dump(client_));
    } else if (verb == "lose") {
      const std::string endpoint = step.word();
      lose(endpoint, step.done() ? 1 : static_cast<int>(step.number()));
    } else if (verb == "agrees") {
      // The wait goes first, as it can tap away alerts that "answer" names; one that is still open
      // afterwards fails the step.
      waitFor([this] { return client_.idle(); });
      const std::vector<std::string> alerts = alertTexts(client_.platform.stage);
      if (!alerts.empty()) throw std::runtime_error("an alert is open: " + join(alerts, "; "));
      const std::string differences = differencesFromServer(client_);
      if (!differences.empty()) throw std::runtime_error("the device differs from the server:" + differences);
    } else if (verb == "monkey") {
      const auto seed = static_cast<uint64_t>(step.number());
      monkey(client_, seed, static_cast<int>(step.number()));
    } else {
      throw std::runtime_error("there is no such step");
    }
    // Checked after the action: "back 3" goes back once and then fails.
    require(step.done(), "the step has words left over");
  }

  void waitFor(const std::function<bool()>& condition) {
    if (prompts_.empty()) return require(client_.stepUntil(condition, kWaitSeconds), "it did not come about");
    // Steps in slices of a second and taps the prompts that show after each slice without success.
    // Only the slices count towards the limit, not whatever time the taps take.
    for (double waited = 0; !client_.stepUntil(condition, kPromptSeconds); waited += kPromptSeconds) {
      require(waited < kWaitSeconds, "it did not come about");
      for (const Target& prompt : prompts_) {
        if (const auto place = prompt.locate(client_)) client_.tap(*place);
      }
    }
  }

  /// Like a player, lets a scene change end and the target appear before touching it.
  Point reach(const Target& target) {
    const auto there = [&] { return client_.app.gm.isSettled() && target.locate(client_); };
    require(client_.stepUntil(there, kTargetSeconds), "the target does not show");
    // No step lies between the check and this second look, so the target is still there.
    return *target.locate(client_);
  }

  void wait(Step& step) {
    // A number is tried first, so "wait 30" just steps 30 times. The keywords below match bare
    // words only: with idle in quotes, the step waits for that text.
    if (step.atNumber()) return client_.step(static_cast<int>(step.number()));
    if (step.take("idle")) return waitFor([this] { return client_.idle(); });
    if (step.take("scene")) {
      const SceneManager& gm = client_.app.gm;
      return waitFor([&gm, name = step.word()] { return gm.currentName() == name && gm.isSettled(); });
    }
    const bool wanted = !step.take("no");
    // The capture reads the target once, since the condition runs again and again and reading uses
    // up the words.
    waitFor([&, target = step.target()] { return target.locate(client_).has_value() == wanted; });
  }

  void type(const std::string& text) {
    Keyboard& keyboard = client_.platform.stage.keyboard;
    require(keyboard.field() != nullptr, "no text field has the keyboard");
    keyboard.type(text);
    client_.step();
  }

  void open(const std::string& scene) {
    waitFor([this] { return client_.app.gm.isSettled(); });
    require(client_.app.gm.setView(scene), "there is no such scene");
    waitFor([this] { return client_.idle(); });
  }

  /// The server acts on the requests and then hangs up, as a phone's network can after it has sent them.
  void lose(const std::string& endpoint, int count) {
    require(client_.sandbox.hasServer(), "the server is not the sandbox's own");
    // A misspelt endpoint would otherwise lose nothing, and the script could pass without having
    // tried the loss.
    if (!client_.sandbox.server().answersAt(endpoint)) {
      throw std::runtime_error("no command of the game goes to " + endpoint + ", so nothing would be lost");
    }
    if (!losses_) {
      losses_ = std::make_shared<Losses>();
      // The callback holds its own share of the losses and no pointer to the interpreter, so they
      // live as long as it does.
      client_.sandbox.server().intercept([losses = losses_](const dev::Exchange& exchange) {
        return dev::Interception{losses->take(exchange.endpoint) ? dev::Interception::DropAfter
                                                                 : dev::Interception::Pass};
      });
    }
    // The server's threads may read the map from here on. Counts add up: losing 1 and then 2 more
    // makes 3.
    const std::lock_guard lock(losses_->mutex);
    losses_->left[endpoint] += count;
  }

  void include(const std::string& file) {
    const auto script = readFile(folder_ + "/" + file);
    require(script.has_value(), "the file cannot be read");
    // The same interpreter goes on, so an include inside the included file is looked up in the
    // first script's folder as well.
    play(*script);
  }

  Client& client_;
  std::string folder_;
  std::vector<Target> prompts_;  ///< What a wait taps whenever it shows.
  std::shared_ptr<Losses> losses_;
};

}  // namespace

void play(Client& client, const std::string& script, const std::string& folder) {
  Interpreter(client, folder).play(script);
}

std::string dump(const Client& client) {
  std::string text = "scene " + client.app.gm.currentName() + "\n";
  for (const Sight& sight : look(client.platform.stage)) {
    // A line break within a text is written as \n, which keeps each sight on one line.
    const std::string name = sight.isText ? '"' + replaceAll(sight.name, "\n", "\\n") + '"' : sight.name;
    text += fmt::format("{:4.0f} {:4.0f}  {}\n", sight.center.x, sight.center.y, name);
  }
  return text;
}

}  // namespace tulvex::tools
