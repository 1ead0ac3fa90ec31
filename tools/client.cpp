/*
 * Runs the game's app without a window, frame by frame, for scripts that tap, drag, wait and take
 * pictures. The constructor fits the platform with the sandbox's clock, a store and an HTTP
 * wrapper before the app is built on it. step() moves the sandbox's clock and then the platform by
 * one frame, and the input and waiting methods go through it.
 */
#include "tools/client.h"

#include <filesystem>

#include "devserver/veteran_device.h"
#include "menus/refetch.h"
#include "places.h"
#include "platform/screen.h"
#include "scenes/scenes.h"

namespace tulvex::tools {
namespace {

constexpr int kFramesAfterInput = 8;
constexpr double kScreenshotScale = 2;

/// An HTTP client that is done with its requests, and the work that they set going, at every poll, and whose replies
/// can be held back.
class PatientHttp : public Http {
 public:
  PatientHttp(const Client& client, RateFloor floor) : client_(client), real_(makeHttpClient(floor)) {}

  void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    real_->send(request, [this, request, onDone = std::move(onDone)](HttpResponse response) {
      if (client_.tamper) client_.tamper(request, response);
      client_.holdReplies ? held_.push_back([onDone, response] { onDone(response); }) : onDone(response);
    });
  }

  void poll(int) override {
    if (!client_.holdReplies) {
      // The list is emptied before the first delivery, so replies held back anew during one go to
      // a fresh list and not to the one being walked.
      for (const Action& deliver : std::exchange(held_, {})) deliver();
    }
    // Replies may send further requests, so this goes on until none is left. Held replies are not
    // counted here, or the loop would never end while holdReplies is set.
    while (real_->pending() > 0) {
      real_->poll(100);
      // What the replies set going beside them is taken in as they come, as a device's next frames would.
      client_.platform.workers->poll();
    }
  }

  int pending() const override { return real_->pending() + static_cast<int>(held_.size()); }

 private:
  const Client& client_;
  std::vector<Action> held_;
  std::unique_ptr<Http> real_;
};

// Called from the constructor's initialiser list, before app exists: it may use client.sandbox,
// which is already bound, but otherwise only keeps the reference to client for later.
Platform& configured(Platform& platform, Client& client, const ClientOptions& options) {
  platform.http = std::make_unique<PatientHttp>(client, options.rateFloor);
  platform.workers = std::make_unique<Workers>(true);
  // Beside the documents, as a phone's store keeps what it has not finished apart from the app.
  platform.store = makeSandboxStore(platform.stage, client.sandbox.home() + "/" + options.folder + ".store");
  platform.random = Random(options.seed);
  platform.system.isSimulator = options.simulator;
  platform.deviceTime = [&client] { return client.sandbox.now(); };
  platform.openURL = [&client](const std::string& address) { client.openedAddresses.push_back(address); };
  return platform;
}

}  // namespace

Client::Client(Sandbox& in, const ClientOptions& options)
    : sandbox(in),
      app(configured(platform, *this, options), Settings::load(options.settings, sandbox.host()),
          Files(sandbox.home() + "/" + options.folder, {places::data(), places::content() + "/resources"})),
      lastSeen_(sandbox.now()) {
  platform.capture = [this](const Node& node) {
    return screen().capture(node, node.contentBounds(), kScreenshotScale);
  };
  if (sandbox.isVeteran()) dev::prepareVeteranDevice(sandbox.home() + "/" + options.folder);
  registerScenes(app);
  refetchAfterFailures(app);
  if (options.start) app.start();
}

Client::~Client() = default;

Screen& Client::screen() {
  if (!screen_) screen_ = std::make_unique<Screen>();
  return *screen_;
}

void Client::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Time that passed without this client's frames: a skip, or another client's play.
    if (app.clock.TimeMaster > 0) app.clock.TimeMaster += sandbox.now() - lastSeen_;
    sandbox.advance(kFrameMs);
    // Taken after this client's own advance, so that the next frame adds only foreign time: if
    // another client moves the clock on by 500, a running TimeMaster gains 500.
    lastSeen_ = sandbox.now();
    platform.step();
    if (afterFrame) afterFrame();
  }
}

// The condition is asked before the first frame, and each time before the deadline, so one that
// comes true with the last frame still counts.
bool Client::stepUntil(const std::function<bool()>& condition, double seconds) {
  const double deadline = platform.stage.now() + seconds * 1000;
  while (!condition()) {
    if (platform.stage.now() >= deadline) return false;
    step();
  }
  return true;
}

bool Client::idle() const {
  return app.gm.isSettled() && !app.gm.loading.shown() && platform.http->pending() == 0 &&
         platform.workers->pending() == 0;
}

void Client::tap(Point p, double holdMs) {
  platform.stage.input.press(p);
  step(std::max(2, static_cast<int>(holdMs / kFrameMs)));
  platform.stage.input.release(p);
  step(kFramesAfterInput);
}

void Client::drag(Point from, Point to) {
  constexpr int kMoves = 12;
  platform.stage.input.press(from);
  // Each move follows a frame, so the press gets one to itself. From x 0 to 120 the moves go to
  // 10, 20 and so on up to 120, where the release happens.
  for (int i = 1; i <= kMoves; ++i) {
    step();
    platform.stage.input.move({from.x + (to.x - from.x) * i / kMoves, from.y + (to.y - from.y) * i / kMoves});
  }
  platform.stage.input.release(to);
  step(kFramesAfterInput);
}

Bitmap Client::draw() {
  return screen().capture(*platform.stage.root, {0, 0, kScreenWidth, kScreenHeight}, kScreenshotScale);
}

void Client::screenshot(const std::string& file) {
  if (!savePicture(draw(), file)) throw std::runtime_error("The picture " + file + " could not be written.");
}

std::vector<std::string> Client::missingFiles() const {
  const auto& pictures = platform.stage.pictures.substituted;
  std::vector<std::string> missing(pictures.begin(), pictures.end());
  // Only the final dot is left out of the prefix: with /h/client/. the first 10 characters are
  // cut, and /h/client/sound/a.mp3 becomes sound/a.mp3. The min keeps substr from throwing on a
  // shorter path, whose empty name then counts as missing.
  const std::string documents = app.files.documentPath(".");
  for (const std::string& file : platform.audio->missing) {
    // The screens before the first download ask for sounds that cannot be there yet.
    const std::string name = file.substr(std::min(documents.size() - 1, file.size()));
    if (!std::filesystem::is_regular_file(places::content() + "/served/" + name)) missing.push_back(file);
  }
  return missing;
}

}  // namespace tulvex::tools
