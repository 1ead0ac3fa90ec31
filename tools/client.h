#pragma once

#include "app/app.h"
#include "places.h"
#include "tools/sandbox.h"

namespace tulvex {
class Screen;
}

namespace tulvex::tools {

struct ClientOptions {
  std::string folder = "client";  ///< Of its documents, inside the sandbox's home.
  std::string settings = places::data() + "/settings.json";
  bool simulator = false;
  bool start = true;  ///< False leaves it without a scene, for tests of the layers below them.
  uint64_t seed = 1;
  RateFloor rateFloor;  ///< Of its transfers: a test may want a slow reply lost sooner.
};

/// The real client without a window, on the sandbox's clock.
class Client {
  // First, since it must outlive the platform's pictures.
  std::unique_ptr<Screen> screen_;

 public:
  explicit Client(Sandbox& sandbox, const ClientOptions& options = {});
  ~Client();

  Sandbox& sandbox;
  Platform platform;
  App app;
  std::vector<std::string> openedAddresses;  ///< What the game sent to the browser.
  /// While set, requests reach the server but their replies wait, and the clock runs on.
  bool holdReplies = false;
  /// Sees each reply before the game does, and may change it.
  std::function<void(const HttpRequest&, HttpResponse&)> tamper;
  /// Runs after each frame; it may throw to end a script early.
  Action afterFrame;
  /// Runs before each step that a script plays, an included file's too, with the step's line.
  std::function<void(const std::string& line)> beforeStep;

  /// Runs frames. The clock stands still while a request is in flight.
  void step(int frames = 1);
  /// Runs frames until the condition holds; false when it has not within that much game time.
  bool stepUntil(const std::function<bool()>& condition, double seconds = 30);
  /// No scene change, request or loading overlay.
  bool idle() const;

  /// Each ends with a few frames, enough for a button to have acted.
  void tap(Point p, double holdMs = 0);
  void drag(Point from, Point to);

  /// The screen at the window's default size.
  Bitmap draw();
  void screenshot(const std::string& file);
  /// The pictures for which the fallback was drawn, and the sounds that exist nowhere.
  std::vector<std::string> missingFiles() const;

 private:
  Screen& screen();

  int64_t lastSeen_;
};

}  // namespace tulvex::tools
