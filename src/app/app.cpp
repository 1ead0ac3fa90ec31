/*
 * Assembles the running client, connects it to the platform and takes it apart again. Once built,
 * it is driven by callbacks: frames step the music and then the scene manager, while touches,
 * system events and the back key are passed on from here. Alerts are tracked so that the back key
 * can be held off while one is open.
 */
#include "app/app.h"

#include <unistd.h>

#include <algorithm>

#include "app/store.h"
#include "platform/log.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

TextTable loadTexts(const Files& files) {
  const auto source = files.loadResource("texts.tsv");
  if (!source) throw std::runtime_error("The text table texts.tsv is missing from the game's data.");
  return TextTable(*source);
}

/// The layers draw pictures as they are built, so the stage must know where pictures are before that.
Stage& withPictures(Stage& stage, const Files& files) {
  // Holds its own copy of `files`, because the constructor's argument is moved from soon
  // afterwards and the lambda lives on in the stage.
  stage.pictures.locate = [files](const std::string& path, const std::string& like) {
    return files.picturePath(path, like);
  };
  return stage;
}

void showMemoryReadout(Parent layer) {
  // A dark plate keeps the figures legible over the tab labels at the foot of most screens.
  newRect(layer, 1, 468.5, 66, 11, {0, 0, 0, 220});
  auto readout = drawText(layer, "", {.size = 8, .color = {255, 0, 0, 255}, .outline = Outline::None}).leftAt(4, 474);
  readout->every(1000, [readout = &*readout] {
    // The second figure of statm is the resident size in pages: 25600 pages of 4096 bytes, shifted
    // right by 20, read as 100 MB.
    const auto pages = splitNumbers(readFile("/proc/self/statm").value_or(""), " ");
    if (pages.size() > 1) readout->setText(fmt::format("memory {} MB", pages[1] * sysconf(_SC_PAGESIZE) >> 20));
  });
}

}  // namespace

std::string chooseLanguage(const SystemInfo& system) {
  if (system.isSimulator) return "ja";
  if (system.language == "中文") return system.country == "CN" ? "zHs" : "zHt";
  // A desktop names Chinese "zh", with the script or the country beside it or inside the tag ("zh-Hant-TW").
  std::vector<std::string> tags = split(replaceAll(system.language, "_", "-"), "-");
  if (tags.front() != "zh") return "ja";
  // With the country among the tags, "zh-CN" and a plain "zh" with country "CN" pass the same
  // test.
  tags.push_back(system.country);
  const auto has = [&tags](std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); };
  // The script outranks the country: "zh-Hant" with country "CN" stays "zHt". Without a script, CN
  // and SG give "zHs" and the rest "zHt".
  if (has("Hans") || has("Hant")) return has("Hans") ? "zHs" : "zHt";
  return has("CN") || has("SG") ? "zHs" : "zHt";
}

// Members are initialised in the order of their declaration in the class, whatever the order here.
// `stage` must come before `files`, which empties `places`, and `texts` after `files`, which it
// reads. A missing text table throws out of the constructor.
App::App(Platform& onPlatform, Settings buildSettings, Files places)
    : platform(onPlatform),
      stage(withPictures(platform.stage, places)),
      settings(std::move(buildSettings)),
      files(std::move(places)),
      texts(loadTexts(files)),
      sound(*platform.audio, files),
      bgm(*platform.audio, files),
      ui{.stage = stage, .sound = sound, .LangMaster = chooseLanguage(platform.system)},
      gm(*this) {
  buildFrontFrame();
  stage.input.onUnconsumedTouch = [this](const Touch& touch) { gm.touch(touch); };
  platform.onFrame = [this] {
    bgm.step();
    gm.play();
  };
  platform.onSystem = [this](SystemEvent event) { onSystem(event); };
  platform.onBackKey = [this] { onKeyEvent(); };
  state<Store>();  // The product details are asked for at once.
  if (isSimulator()) showMemoryReadout(stage.native);
}

App::~App() {
  // The callbacks capture `this`, so they go first, before anything they would reach is taken
  // down.
  platform.onFrame = platform.onBackKey = nullptr;
  platform.onSystem = nullptr;
  gm.final();
  // Requests under way, nodes and the features' states all refer to the members above them.
  platform.http.reset();
  // The states then go newest first. One whose constructor asks for another is stored after it,
  // and so is destroyed before it.
  stage.clear();
  while (!states_.empty()) states_.pop_back();
}

void App::start() { gm.setView("mode_logo"); }

void* App::findState(const std::type_info& type) const {
  // Compares the type_info objects and not their addresses, as one type may have several.
  const auto found = std::ranges::find_if(states_, [&](const Slot& slot) { return *slot.type == type; });
  return found == states_.end() ? nullptr : found->state.get();
}

void App::buildFrontFrame() {
  gameFrontFrame = stage.content->addGroup();
  // The bars lie just above and below the screen area and swallow touches there.
  newRect(gameFrontFrame, 0, -100, 480, 100, kBlack)->blockInput();
  newRect(gameFrontFrame, 0, kScreenHeight, 480, 100, kBlack)->blockInput();
  setImage(gameFrontFrame, "image/frame.png").at(kScreenCenter);
}

void App::alert(Alert alert) {
  // Empty references are dropped at each new alert, which keeps the list from growing.
  std::erase_if(alerts_, [](const Ref<Group>& shown) { return !shown; });
  alerts_.push_back(showAlert(stage, std::move(alert)));
}

bool App::ALERT() const {
  // A running purchase counts as an alert even when none is listed, so the back key is ignored
  // during it.
  return purchaseRunning || std::ranges::any_of(alerts_, [](const Ref<Group>& shown) { return shown->live(); });
}

void App::print(std::string_view line) const {
  if (isSimulator()) logLine(line);
}

void App::onSystem(SystemEvent event) {
  gm.onSystem(event);
  // The test for a shade keeps a repeated Suspend from stacking a second one, which Resume would
  // not remove.
  if (event == SystemEvent::Suspend && !SuspendRect) {
    stage.input.cancel();
    SuspendRect = makeShade(stage.content, {0, 0, 0, 150});
  } else if (event == SystemEvent::Resume) {
    del(SuspendRect);
    clock.SuspendtimeCheckFnc();
  }
}

void App::onKeyEvent() {
  // On a phone an open alert keeps the key from the app.
  if (!gm.BACKKEYFLAG || ALERT()) return;
  // A set BACKMODEDATA wins over BUTTONCASE and leads home without a question.
  if (gm.BACKMODEDATA) {
    // The press is dropped during loading or a scene change, but BACKMODEDATA stays set for a
    // later one.
    if (gm.loading.shown() || gm.isChanging()) return;
    gm.BACKMODEDATA.reset();
    gm.setView("mode_home");
  } else if (gm.BUTTONCASE == "title") {
    confirm("アプリを終了しますか？", [this] {
      gm.final();
      platform.exitRequested = true;
    });
  } else if (gm.BUTTONCASE == "home") {
    confirm("タイトル画面へ戻りますか？", [this] {
      // Emptied so that another press matches no case until BUTTONCASE is set again.
      gm.BUTTONCASE = "";
      gm.front_message->clear();
      gm.setView("mode_title");
    });
  }
}

void App::confirm(std::string question, Action onYes) {
  alert(
      {.title = "確認", .message = std::move(question), .buttons = {"いいえ", "はい"}, .onClose = [onYes](int button) {
         // Buttons count from 0, so 1 is "はい"; any other outcome closes the alert and does
         // nothing.
         if (button == 1) onYes();
       }});
}

}  // namespace tulvex
