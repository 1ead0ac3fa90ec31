/*
 * Plays a story as a layer that fades in, runs its steps and fades out before calling `onEnd`. A
 * frame job drives it: a tick applies a new step once, moves the speech tails and types a
 * character. A step is over when both its line and its motions are finished; then a tap, or the
 * step itself if automatic, leads to the next. Pictures are kept by name and stay from step to
 * step until replaced or deleted.
 */
#include "menus/story_player.h"

#include <algorithm>

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr Color kBrown{50, 30, 0, 255};
constexpr Color kTailColor{229, 248, 171, 255};
constexpr double kDim = 220, kDimOverBackground = 150;
constexpr double kFadeMs = 500;
constexpr int kFramesPerTick = 2;
constexpr double kDarkened = -1.5;

void tweenExposure(const Ref<Image>& picture, double from, double to) {
  picture->effect = Effect::exposure(from);
  picture->to({.time = 200, .onUpdate = [=](double share) { picture->effect.amount = from + (to - from) * share; }});
}

/// Starts a canned motion and returns how long it takes.
double playMacro(const Ref<Image>& picture, const std::string& macro) {
  if (macro == "jump") {
    // Both targets are worked out from the resting height before the picture moves, so the second
    // motion brings it back exactly.
    picture->to({.time = 100, .y = picture->y - 20});
    picture->to({.time = 100, .delay = 100, .y = picture->y});
    return 200;
  }
  if (macro == "off" || macro == "on") {
    macro == "off" ? tweenExposure(picture, 0, kDarkened) : tweenExposure(picture, kDarkened, 0);
    return 200;
  }
  if (macro == "turn") {
    // Two flips, 300 ms apart, leave the picture facing as before.
    picture->every(
        300, [picture] { picture->xScale *= -1; }, 2);
    return 600;
  }
  if (macro == "shake") {
    // Even moves go 10 to the left and odd ones back, so the eighth ends at the starting place
    // after 8 * 50 = 400 ms.
    for (int move = 0; move < 8; ++move)
      picture->to({.time = 50, .delay = 50.0 * move, .x = picture->x - (move % 2 ? 0 : 10)});
    return 400;
  }
  // The flip is immediate and the time 0, as for an unknown name, so the step does not wait for
  // it.
  if (macro == "rev") picture->xScale *= -1;
  return 0;
}

/// Types a story's lines, a character to the tick, and moves its pictures.
class StoryPlayer : public Group {
 public:
  StoryPlayer(Group& layer, App& app, std::vector<StoryStep> steps, Action onEnd)
      : Group(layer), app_(app), steps_(std::move(steps)), onEnd_(std::move(onEnd)) {
    makeCover(this, kInvisible);
    bgGroup = addGroup();
    bgRect = makeCover(this, {0, 0, 0, kDim}).withAlpha(0.01);
    imgGroup = addGroup();
    drawMessageWindow();
    skip = setImage(this, "image/ui/adv/skip.png", 290, 20).withAlpha(0);
    skip->onTouch([this](const Touch& touch) {
      // The loop is inactive during the fade-in and after `finish`, so touches at those times do
      // nothing and `finish` cannot run twice.
      if (touch.phase == TouchPhase::Began && messageLoop.active()) {
        app_.sound.click();
        finish();
      }
      return true;
    });
    onTouch([this](const Touch& touch) {
      if (touch.phase == TouchPhase::Ended && messageLoop.active()) tapped();
      return true;
    });
    blockInput();
    bgRect->to({.time = kFadeMs, .alpha = 1, .onComplete = [this] { start(); }});
  }

 private:
  /// A speech tail and the name of the picture that it follows, if any.
  struct Tail {
    Ref<Group> wedge;
    std::string speaker;
  };

  void drawMessageWindow() {
    window_ = addGroup().withAlpha(0);
    auto messageWindowB = newRoundedRect(window_, 0, 0, 324, 124, 4, kBrown).at(160, 435);
    messageWindowB->stroke = kBrown;
    messageWindowB->strokeWidth = 2;
    tailGroup = window_->addGroup();
    setImage(window_, "image/ui/adv/window.png", 160, 430);
    mGText =
        drawText(window_, "", {.size = 13, .outline = Outline::None, .boxWidth = 300, .boxHeight = 100}).at(160, 430);
  }

  void start() {
    app_.gm.loading.stopFunc();
    skip->alpha = 1;
    messageLoop = eachFrame([this] {
      // The first frame ticks at once, since the timer starts at 0; after that every second frame
      // does.
      if (--timer > 0) return;
      timer = kFramesPerTick;
      tick();
    });
  }

  void tick() {
    // The flag is cleared as it is read, so the commands of a step are applied once, the first
    // step's on the first tick. The tails are moved afterwards, on every tick, because their
    // speakers may be in motion.
    if (std::exchange(drawFlag, false)) apply(steps_[index]);
    for (const Tail& tail : tailList) {
      if (const Ref<Image> speaker = shown(tail.speaker)) tail.wedge->x = speaker->x;
    }
    if (!textFlag) type();
  }

  Ref<Image> shown(const std::string& name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second;
  }

  // Pictures are deleted and added before colours, motions and tails, which look them up by name
  // and must find the new ones.
  void apply(const StoryStep& step) {
    if (step.bgm) changeMusic(*step.bgm);
    for (const std::string& name : step.del) del(pictures_[name]);
    for (const auto& entry : step.newimg) showPicture(entry);
    bgRect->fill.a = shown("bg") ? kDimOverBackground : kDim;
    for (const auto& [name, color] : step.color) {
      if (const Ref<Image> picture = shown(name)) picture->fill = color;
    }
    animate(step.transition);
    placeTails(step.pos);
    // Line breaks are replaced before the player's name goes in, so a name holding the break mark
    // is left as typed.
    line_ = replaceAll(replaceAll(step.text, "￥ｎ", "\n"), "mastersname", app_.player.NAME);
  }

  void changeMusic(const std::string& name) {
    if (name.empty() || name == "stop") return app_.bgm.stop();
    app_.bgm.free();
    app_.bgm.loadPlay("bgm/" + name + ".wav", 70);
  }

  // A picture of the same name is replaced in place. Without params the new one also takes over
  // scale and alpha; with params it starts from its own defaults and gets just the values given.
  void showPicture(const StoryStep::NewImage& entry) {
    auto picture =
        setImage(entry.name == "bg" ? bgGroup : imgGroup, "image/document/" + entry.file + ".png").stretched(160, 480);
    if (const Ref<Image> old = shown(entry.name)) {
      picture.at(old->x, old->y);
      if (!entry.params) picture.scaled(old->xScale, old->yScale).withAlpha(old->alpha);
      old->remove();
    }
    for (const auto& [wanted, property] : kTweenedProperties) {
      if (entry.params && (*entry.params).*wanted) (*picture).*property = *((*entry.params).*wanted);
    }
    pictures_[entry.name] = picture;
  }

  void animate(const std::vector<StoryStep::Motion>& motions) {
    double longest = 0;
    for (const auto& motion : motions) {
      const Ref<Image> picture = shown(motion.name);
      if (!picture) continue;
      if (motion.params) picture->to(*motion.params);
      // The step waits for its longest motion: a "turn" of 600 ms beside a "jump" of 200 makes
      // 600.
      longest = std::max(longest, motion.params ? motion.params->time : playMacro(picture, motion.macro));
    }
    transedFlag = longest <= 0;
    if (transedFlag) return;
    after(longest, [this] {
      transedFlag = true;
      // On an automatic step both this callback and `type` try to advance, and whichever comes
      // last succeeds, as `advance` refuses while the other half is unfinished. The loop test
      // comes first because after the last step `index` is past the end.
      if (messageLoop.active() && steps_[index].automatic) advance();
    });
  }

  void placeTails(const std::vector<StoryStep::Tail>& entries) {
    // The outline of a wedge 30 wide and 50 high, drawn with a pen 20 thick.
    const std::vector<Point> outline{{-10, 445}, {15, 360}, {40, 445}};
    tailGroup->clear();
    tailList.clear();
    for (const auto& entry : entries) {
      // An entry with its own x stays there and needs no picture. One without x needs its speaker
      // on screen; it is drawn at 0 and moved to the speaker later in the same tick.
      if (!entry.x && !shown(entry.name)) continue;
      auto wedge = tailGroup->addGroup().at(entry.x.value_or(0), 0);
      newPolygon(wedge, 15, 402.5 - 8, outline, kBrown);
      newPolygon(wedge, 15, 402.5, outline, kTailColor);
      if (!entry.x) tailList.push_back({wedge, entry.name});
    }
  }

  void type() {
    window_->alpha = 1;
    const int length = utf8len(line_);
    if (textPoint < length) {
      // After a tap in mid-line the rest appears at once. The line counts as complete on the tick
      // after its last character.
      textPoint = spdup ? length : textPoint + 1;
      return mGText->setText(utf8sub(line_, 1, textPoint));
    }
    // An empty line never reaches the branch above, so the previous step's words have to be
    // cleared here.
    if (length == 0) mGText->setText("");
    textFlag = true;
    if (steps_[index].automatic) advance();
  }

  // Returns false and changes nothing while the line or the motions are still running; otherwise
  // it resets the state for the next step, or finishes after the last.
  bool advance() {
    if (!textFlag || !transedFlag) return false;
    textPoint = 0;
    drawFlag = true;
    textFlag = transedFlag = false;
    if (++index == steps_.size()) finish();
    return true;
  }

  void tapped() {
    // A tap that cannot advance speeds up the typing instead, and one that does advance turns
    // normal speed back on.
    spdup = !advance();
    if (!spdup) app_.sound.play("sound/cancel.wav");
  }

  void finish() {
    // Cancelling the loop first stops ticks and taps during the fade-out. `onEnd_` is moved into
    // the tween, so it runs when the 500 ms are over.
    messageLoop.cancel();
    tailGroup->clear();
    mGText->remove();
    imgGroup->alpha = skip->alpha = 0;
    tweenAway(this, {.time = kFadeMs, .alpha = 0, .onComplete = std::move(onEnd_)});
  }

  App& app_;
  std::vector<StoryStep> steps_;
  Action onEnd_;
  Ref<Group> bgGroup, imgGroup, tailGroup, window_;
  Ref<Shape> bgRect;
  Ref<Image> skip;
  Ref<Text> mGText;
  std::map<std::string, Ref<Image>> pictures_;
  std::vector<Tail> tailList;

  Job messageLoop;  ///< Active from the end of the fade-in until the story finishes.
  size_t index = 0;
  std::string line_;
  int timer = 0;
  int textPoint = 0;         ///< Characters typed so far.
  bool spdup = false;        ///< Lines show whole until a tap advances.
  bool drawFlag = true;      ///< The step's commands are still to be applied.
  bool textFlag = false;     ///< The line is complete.
  bool transedFlag = false;  ///< The step's motions are over.
};

}  // namespace

void makeADV(App& app, std::vector<StoryStep> steps, Action onEnd) {
  // The player reads its first step without checking the size, so an empty story must not reach
  // it; its `onEnd` runs immediately.
  if (steps.empty()) {
    if (onEnd) onEnd();
    return;
  }
  app.gm.front_adv->add<StoryPlayer>(app, std::move(steps), std::move(onEnd));
  app.gameFrontFrame->toFront();
}

}  // namespace tulvex
