/*
 * Presents heroes one card at a time over a shade laid on the stage. stagingHeroes closes a
 * running Presentation and adds a new one, which builds a HeroCard for the first entry. A card
 * runs through a chain of tweens and timers, can be left only at the end of it, and then has the
 * next card built. After the last one the Presentation closes and calls onEnd. Meanwhile it keeps
 * the back key's flag cleared and the old music volume in store, and close gives both back.
 */
#include "chara/staging.h"

#include <fmt/core.h>

#include "app/app.h"
#include "chara/figure.h"
#include "chara/library.h"
#include "ui/motions.h"
#include "ui/pictures.h"
#include "ui/texts.h"

namespace tulvex::chara {
namespace {

constexpr double kFigureSize = 1.4;
constexpr Size kCardSize{192, 288};
constexpr double kNameWidth = 200;
constexpr Color kNameColor{255, 228, 0, 255};

struct Sparkle {
  Point at;
  double rotation, scale, startAlpha;
};
constexpr Sparkle kSparkles[] = {{{100, 80}, 40, 0.18, 0},   {{280, 75}, 0, 0.1, 1},   {{285, 195}, 15, 0.07, 0},
                                 {{45, 295}, 38, 0.19, 1},   {{282, 300}, 38, 0.1, 0}, {{120, 400}, 20, 0.1, 1},
                                 {{220, 385}, 20, 0.16, 0.5}};

std::string art(const std::string& name) { return "image/ui/stagingHeroes/" + name; }

std::string captionOf(const StagingEntry& entry) {
  if (entry.type == StagingEntry::Type::rankUp) return fmt::format("ランク{}になりました！", entry.rank);
  return entry.type == StagingEntry::Type::changeInfo ? "既に仲間なので情報に還元されました" : "";
}

/// One hero's turn: a card spins in, shows the illustration, and gives way to the walking figure and its name.
class HeroCard : public Group {
 public:
  HeroCard(Group& parent, App& app, StagingEntry entry, Action onTapped, Action onLeft)
      : Group(parent), app_(app), entry_(entry) {
    newRect(this, 0, 0, kScreenWidth, kScreenHeight, kInvisible)
        ->onTap([this, onTapped = std::move(onTapped), onLeft = std::move(onLeft)] {
          // Runs on each tap, even while the card is not ready, so an early tap already brings the
          // music back.
          onTapped();
          // The exchange lets one tap through. Without it a second tap during the fade could call
          // onLeft again and build the next card twice.
          if (!std::exchange(ready_, false)) return;
          app_.sound.click();
          tweenAway(this, {.time = 100, .alpha = 0.01, .onComplete = onLeft});
        });
    // The end of this fade starts a chain: spinIn, showIllustration, the banner, becomeReady. If a
    // link does not call the next, the card can never be left.
    setImage(this, art("bg.jpg"))
        .at(kScreenCenter)
        .stretched(kScreenWidth, kScreenHeight)
        .withAlpha(0.1)
        ->to({.time = 200, .alpha = 1, .onComplete = [this] { spinIn(); }});
  }

 private:
  void spinIn() {
    for (const Sparkle& sparkle : kSparkles) light(sparkle);
    const auto glow = addGroup().at(kScreenCenter).withAlpha(0.8);
    setImage(glow, art("effect1.png"), 0, 0);
    setImage(glow, art("effect2.png"), 0, 0);
    repeatMotion(glow, {.time = 1300, .rotation = 360});

    const auto back = setImage(this, art("illust.png")).at(kScreenCenter).scaled(0.1).rotated(-180);
    back->to({.time = 400, .scale = 0.5, .rotation = 0, .ease = Ease::InQuad, .onComplete = [this, back] {
                tweenAway(back, {.time = 400, .scale = 0.51, .alpha = 0});
                showIllustration();
              }});
  }

  void light(const Sparkle& sparkle) {
    const auto star = setImage(this, art("effect2.png"), sparkle.at.x, sparkle.at.y, sparkle.scale);
    star.rotated(sparkle.rotation).withAlpha(sparkle.startAlpha);
    const auto blink = [star] { repeatMotionB(star, {.time = 500, .alpha = 0.1}); };
    // At full alpha there is nothing to rise through, so the blink starts at once.
    if (sparkle.startAlpha == 1) return blink();
    // The rise lasts as long as the missing alpha asks for: from 0.5 it takes 500 * 0.5 = 250,
    // from 0 the full 500. The different starts keep the stars from blinking all in step.
    star->to({.time = 500 * (1 - sparkle.startAlpha), .alpha = 1, .onComplete = blink});
  }

  void showIllustration() {
    const auto card = addGroup().at(kScreenCenter);
    const auto picture = setImage(card, fmt::format("image/document/illust/il_{}.png", entry_.no))
                             .stretched(kCardSize.width, kCardSize.height);
    // The frame borrows the picture's scale factors, so it matches the card's size only if both
    // images have the same size in pixels.
    setImage(card, art("richframe.png")).scaled(picture->xScale, picture->yScale);
    after(200, [this, card] {
      const auto banner = makeBanner();
      after(2000, [this, card, banner] {
        tweenAway(card, {.time = 500, .alpha = 0});
        banner->to({.time = 500, .scale = 1, .alpha = 1, .onComplete = [this] { becomeReady(); }});
      });
    });
  }

  // The banner starts at a tenth of its size with alpha 0, so it stays unseen until
  // showIllustration's last tween brings it up.
  Ref<Group> makeBanner() {
    const auto banner = addGroup().at(kScreenCenter).scaled(0.1).withAlpha(0);
    setImage(banner, art(entry_.type == StagingEntry::Type::rankUp ? "rankup.png" : "unit_get.png"), 0, -160);
    walk(banner->add<Figure>(app_.state<Library>().character(entry_.no), kFigureSize).at(0, 45));
    setImage(banner, art("unit_name.png"), 0, 105);
    const HeroMaster* hero = app_.masters.getHEROMASTER(entry_.no);
    const auto write = [&](const std::string& text, double size, double y) {
      fitWidth(drawText(banner, text, {.size = size, .color = kNameColor, .outline = Outline::Full}).at(0, y),
               kNameWidth);
    };
    // A number without a master record gives null here, and both name lines are then written
    // empty.
    write(hero ? hero->nickname : "", 12, 89);
    write(hero ? hero->name : "", 16, 104);
    return banner;
  }

  // A tween on the figure serves as its clock: its completion calls walk again, which advances the
  // motion by one playAnim. It is static because it needs only the figure's handle, not the card.
  static void walk(const Ref<Figure>& figure) {
    figure->playAnim(Motion::Walk);
    figure->to({.time = masterAnimSpeed, .onComplete = [figure] { walk(figure); }});
  }

  void becomeReady() {
    drawText(this, captionOf(entry_), {.size = 15, .outline = Outline::Full}).at(160, 410);
    ready_ = true;
  }

  App& app_;
  StagingEntry entry_;
  bool ready_ = false;
};

/// A node that tells when the scene that holds it goes, before the next one is built.
class SceneWatch : public Group {
 public:
  SceneWatch(Group& scene, Action onLeaving) : Group(scene), onLeaving_(std::move(onLeaving)) {}

 private:
  void removed() override {
    // The action moves to a local before it runs, since it leads to close, which deletes this
    // node. The local outlasts that, and a further call finds nothing left to run.
    if (const Action leaving = std::exchange(onLeaving_, {})) leaving();
  }

  Action onLeaving_;
};

/// The shade under the cards. It has the jingle in place of the music until the first tap. It belongs to the scene
/// that asked for it: the back key waits until it has ended, and if the scene goes all the same, it goes too.
class Presentation : public Group {
 public:
  // The initialisers record the music volume and the back key's flag before the body mutes the
  // music. A flag that was already false is thus given back as false.
  Presentation(Group& parent, App& app, std::vector<StagingEntry> entries, Action onEnd)
      : Group(parent),
        app_(app),
        entries_(std::move(entries)),
        onEnd_(std::move(onEnd)),
        musicVolume_(app.bgm.volume),
        scene_(app.gm.nowView),
        backKey_(std::exchange(app.gm.BACKKEYFLAG, false)) {
    newRect(this, 0, 0, kScreenWidth, kScreenHeight, {10, 10, 10, 150})->blockInput();
    setMusicVolume(0);
    sound_ = app.sound.play("sound/newhero.wav");
    // The next scene then finds the back key as this one had it.
    if (scene_) watch_ = scene_->add<SceneWatch>([this, self = Ref(this)] {
      if (self) close();
    });
    reptition(0);
  }

  // Ends the presentation without calling onEnd; reptition calls that itself once the last card
  // has gone.
  void close() {
    app_.gm.BACKKEYFLAG = backKey_;
    del(watch_);
    endUnseen();
  }

 private:
  // Builds one card for each call, and the card's onLeft calls back with the next index. With two
  // entries, 0 and 1 add cards and 2 ends the run.
  void reptition(size_t index) {
    if (index < entries_.size()) {
      add<HeroCard>(
          app_, entries_[index], [this] { setMusicVolume(musicVolume_); }, [this, index] { reptition(index + 1); });
      return;
    }
    // Taken out first and run last: close removes this node, and onEnd should find the back key
    // and the volume already given back.
    const Action onEnd = std::exchange(onEnd_, {});
    close();
    if (onEnd) onEnd();
  }

  void endUnseen() {
    // Needed for an end before the first tap, when the music is still at 0; after a tap it sets
    // the same level again.
    setMusicVolume(musicVolume_);
    app_.sound.fadeOut(sound_);
    remove();
  }

  void setMusicVolume(double level) {
    // The level is stored even when no music is loaded; only the change to the playing track is
    // skipped then.
    app_.bgm.volume = level;
    if (!app_.bgm.isLoaded()) return;
    // A cross-fade under way would go on to the level that it set out for.
    if (app_.bgm.isFade()) app_.bgm.fadeFinish();
    app_.bgm.volchange(level);
  }

  App& app_;
  std::vector<StagingEntry> entries_;
  Action onEnd_;
  double musicVolume_;
  Ref<Scene> scene_;
  Ref<SceneWatch> watch_;
  bool backKey_;
  Channel sound_ = 0;
};

/// The presentation that is on show, if any.
struct Shown {
  Ref<Presentation> staging;
};

}  // namespace

void stagingHeroes(App& app, std::vector<StagingEntry> entries, Action onEnd) {
  if (entries.empty()) {
    // An empty list returns here, before a presentation already on show is touched.
    if (onEnd) onEnd();
    return;
  }
  Ref<Presentation>& staging = app.state<Shown>().staging;
  // The old one has to close before the new one is built. The constructor would otherwise record
  // the cleared flag, and perhaps the muted 0, as the values to give back.
  if (staging) staging->close();
  staging = app.stage.content->add<Presentation>(app, std::move(entries), std::move(onEnd));
}

}  // namespace tulvex::chara
