/*
 * Checks the node tree through a real stage: geometry, handle lifetime, tweens and timers, hit
 * testing and alerts. Callbacks append words to a shared log, and the tests compare its content
 * and order. Time moves only through steps(), by 1000/60 ms a step, so 3 steps are 50 ms and 6 are
 * 100 ms. Touches go in through stage.input at content coordinates.
 */
#include <gmock/gmock.h>

#include "platform/alerts.h"
#include "platform/clip.h"
#include "platform/drawables.h"
#include "platform/stage.h"

namespace tulvex {
namespace {

using testing::ElementsAre;

class Tree : public testing::Test {
 protected:
  void steps(int count) {
    while (count-- > 0) stage.step();
  }
  void tap(Point p) {
    stage.input.press(p);
    stage.input.release(p);
  }
  Action note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }
  // Empties the log as it returns it, so that a later check sees only what came after.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  Stage stage;
  Ref<Group> group = stage.content->addGroup();
  std::vector<std::string> log;
};

TEST_F(Tree, BoundsFollowAnchorsMirroringAndRotation) {
  // The rectangle spans x 5 to 25 and y 0 to 10 in the group. Scaling gives x -50 to -10 and y 0
  // to 30; the quarter turn maps (x, y) to (-y, x), and the offset (100, 50) gives x 70 to 100 and
  // y 0 to 40.
  auto rect = newRect(group, 0, 0, 20, 10).anchored(0, 0).at(5, 0);
  group.at(100, 50).scaled(-2, 3).rotated(90);
  const Box box = rect->contentBounds();
  EXPECT_NEAR(box.x, 70, 1e-9);
  EXPECT_NEAR(box.y, 0, 1e-9);
  EXPECT_NEAR(box.width, 30, 1e-9);
  EXPECT_NEAR(box.height, 40, 1e-9);
  EXPECT_NEAR(rect->contentToLocal(rect->localToContent({3, 4})).y, 4, 1e-9);
}

TEST_F(Tree, HandlesFailWithAnAncestorButSurviveReparenting) {
  auto lost = group->addGroup(), moved = group->addGroup();
  stage.content->insert(moved, 0);
  group->remove();
  steps(1);
  EXPECT_FALSE(lost);
  EXPECT_THAT(stage.content->children(), ElementsAre(&*moved));
  // A handle whose node is gone still takes calls: the timer never fires and addGroup() gives an
  // empty handle.
  lost->after(0, note("timer of a removed node"));
  EXPECT_FALSE(lost->addGroup());
  steps(2);
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(Tree, ANodeMayBeRemovedFromInsideItsOwnCallbacks) {
  const std::function<void(Node&, Action)> arm[] = {
      [](Node& node, Action action) { node.onTap(action); },
      [](Node& node, Action action) { node.onTouch([action](const Touch&) { return action(), true; }); },
      [](Node& node, Action action) { node.to({.time = 20, .x = 9, .onComplete = action}); },
      [](Node& node, Action action) { node.to({.onUpdate = [action](double) { action(); }}); },
      [](Node& node, Action action) { node.every(10, action); },
  };
  for (const auto& armWith : arm) {
    // No handle is kept, so the memory really goes.
    Node* node = &*newRect(group, 0, 0, 50, 50);
    // Ten steps pass 100 ms, so this would be logged if a removed node kept its timers.
    node->after(100, note("late"));
    // The word is read after the node is removed, so the running callback must outlive the node
    // that held it. It must also run just once, even for the repeating timer and onUpdate.
    armWith(*node, [this, node, word = std::string("removed, with its captures still whole")] {
      node->remove();
      log.push_back(word);
    });
    tap({10, 10});
    steps(10);
    EXPECT_THAT(takeLog(), ElementsAre("removed, with its captures still whole"));
  }
}

TEST_F(Tree, ATweenStartsFromTheValueAtTheEndOfItsDelay) {
  group->to({.time = 100, .delay = 100, .x = 200, .onComplete = note("done")});
  group->from({.time = 200, .y = 120});
  steps(3);
  // 50 ms have passed and the delay lasts 100, so the tween must start from this 100 and not from
  // the x at its creation. At 150 ms it is halfway to 200, hence 150, while y has done three
  // quarters of its way from 120 to 0, hence 30.
  group->x = 100;
  steps(6);
  EXPECT_NEAR(group->x, 150, 1e-6);
  EXPECT_NEAR(group->y, 30, 1e-6);
  steps(3);
  EXPECT_EQ(group->x, 200);
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Tree, TweensPauseAndCancelByHandleNodeAndTag) {
  const Job job = group->to({.time = 50, .onComplete = note("handle")});
  auto other = group->addGroup();
  other->to({.time = 50, .onComplete = note("node")});
  other->after(50, note("timer"));
  group->to({.time = 50, .tag = "a", .onComplete = note("tag")});
  job.pause();
  // Cancels the tween of this node but not its timer, which is the one entry after 100 ms.
  other->cancelTweens();
  stage.scheduler.pause("a");
  steps(6);
  EXPECT_THAT(takeLog(), ElementsAre("timer"));
  job.resume();
  stage.scheduler.resume("a");
  steps(3);
  EXPECT_THAT(log, ElementsAre("handle", "tag"));
}

TEST_F(Tree, AFrameLongTweenThatRearmsItselfFiresOnceAFrameAndTimersKeepTheirCount) {
  int frames = 0;
  // 16.67 is slightly longer than a step, yet the tween must end within one. A tween started from
  // onComplete must wait for the next step, or one step would count several frames.
  Action again = [&] { group->to({.time = 16.67, .onComplete = [&] { ++frames, again(); }}); };
  again();
  group->every(100, note("tick"), 3);
  steps(60);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(log.size(), 3U);
}

TEST_F(Tree, WhatAFingerHits) {
  newRect(group, 0, 0, 320, 480)->onTap(note("floor"));
  newRect(group, 0, 0, 50, 50, kInvisible)->onTap(note("faint"));
  newRect(group, 50, 0, 50, 50).withAlpha(0)->onTap(note("transparent"));
  newCircle(group, 150, 50, 50)->onTap(note("circle"));
  auto masked = group->addGroup();
  newRect(masked, 0, 200, 200, 50);
  masked->mask = clipTo({0, 200, 100, 50});
  masked->onTap(note("masked group"));
  newRect(group, 0, 300, 50, 50)->blockTouches();
  // In order: an invisible fill still takes taps, zero alpha does not; (150, 10) is 40 from the
  // circle's centre, within its radius of 50, but (105, 5) is about 64 away, in the corner of its
  // bounds. The mask ends at x 100, so (150, 220) falls through. The floor's tap also runs under
  // blockTouches().
  for (const Point p : {Point{10, 10}, {60, 10}, {150, 10}, {105, 5}, {50, 220}, {150, 220}, {10, 310}}) tap(p);
  EXPECT_THAT(log, ElementsAre("faint", "floor", "circle", "floor", "masked group", "floor", "floor"));
}

TEST_F(Tree, FocusKeepsADragAndADragIsNoTap) {
  auto handle = newRect(group, 0, 0, 50, 50);
  std::vector<TouchPhase> phases;
  handle->onTap(note("tap"));
  handle->onTouch([&](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) handle->takeFocus();
    phases.push_back(touch.phase);
    return true;
  });
  stage.input.press({10, 10});
  stage.input.move({200, 200});
  // Released where it was pressed, so the position alone would make this a tap.
  stage.input.release({10, 10});
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(Tree, AnAlertTakesAllInputUntilAButtonIsPressed) {
  newRect(group, 0, 0, 320, 480)->onTap(note("game"));
  auto alert =
      showAlert(stage, {"確認", "終了しますか？", {"いいえ", "はい"}, [&](int i) { note(std::to_string(i))(); }});
  tap({5, 5});
  // Aims at the right-hand button, 20 above the bottom edge of the alert's last child; its index
  // is 1.
  tap({220, alert->children().back()->contentBounds().bottom() - 20});
  EXPECT_FALSE(alert);
  EXPECT_THAT(log, ElementsAre("1"));
}

TEST_F(Tree, AnAlertButtonLooksPressedOnlyWhileItIsHeld) {
  auto alert =
      showAlert(stage, {"確認", "終了しますか？", {"いいえ", "はい"}, [&](int i) { note(std::to_string(i))(); }});
  // Collects the fill of each shape in tree order, so a change in any of them shows without
  // knowing which shape is the button.
  const auto fills = [&] {
    std::vector<Color> found;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
      if (const auto* shape = dynamic_cast<const Shape*>(&node)) found.push_back(shape->fill);
      if (const auto* parent = dynamic_cast<const Group*>(&node)) {
        for (const Node* child : parent->children()) walk(*child);
      }
    };
    walk(*alert);
    return found;
  };
  const std::vector<Color> unpressed = fills();
  const Point button{220, alert->children().back()->contentBounds().bottom() - 20};
  stage.input.press(button);
  EXPECT_NE(fills(), unpressed);
  stage.input.move({220, 100});
  stage.input.release({220, 100});  // slid off: no choice is made
  EXPECT_TRUE(alert);
  EXPECT_EQ(fills(), unpressed);
  EXPECT_THAT(log, ElementsAre());
}

}  // namespace
}  // namespace tulvex
