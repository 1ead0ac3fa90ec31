#include <filesystem>

#include "ui/toolkit.h"

#include "menus/message_dialog.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using Toolkit = BareClient;

TEST_F(Toolkit, OnlyOneButtonBouncesAndARemovedOneNeverActs) {
  std::string pushed;
  auto first = newRect(layer, 0, 0, 100, 100);
  Push(app.ui, first, [&] { pushed += '1'; });
  Push(app.ui, newRect(layer, 200, 0, 100, 100), [&] { pushed += '2'; });
  const auto quickTap = [&](double x) {
    app.stage.input.press({x, 50});
    app.stage.input.release({x, 50});
    client.step();
  };
  for (const double x : {50, 50, 250}) quickTap(x);
  client.step(10);
  EXPECT_EQ(pushed, "1");
  EXPECT_EQ(first->xScale, 1);

  quickTap(50);
  first->remove();
  client.tap({250, 50});
  EXPECT_EQ(pushed, "12");
}

TEST_F(Toolkit, APressFreezesAPulseAndTheTapEndsItAtRest) {
  auto button = newRect(layer, 0, 0, 100, 100).scaled(0.5);
  repeatMotionB(button, {.time = 500, .scale = 1});
  Push(app.ui, button, {});
  client.step(15);
  app.stage.input.press({50, 50});
  client.step(10);
  EXPECT_DOUBLE_EQ(button->xScale, 0.55);
  app.stage.input.release({50, 50});
  client.step(60);
  EXPECT_DOUBLE_EQ(button->xScale, 0.5);
}

TEST_F(Toolkit, AListCoastsStretchesAndLetsTapsThroughItsWindowOnly) {
  auto list = layer->add<ScrollView>(ScrollOptions{.control = {0, 100, 320, 200}, .height = 400});
  int taps = 0;
  newRect(list->content, 0, 100, 320, 600)->onTap([&] { ++taps; });
  client.tap({160, 200});
  client.tap({160, 400});
  EXPECT_EQ(taps, 1);

  client.drag({160, 280}, {160, 160});
  client.step(30);
  EXPECT_NEAR(list->getYpos(), 120 + 36, 1);
  EXPECT_EQ(taps, 1);

  list->setYpos(0, 0);
  app.stage.input.press({160, 110});
  app.stage.input.move({160, 120});
  app.stage.input.move({160, 210});
  EXPECT_DOUBLE_EQ(list->getYpos(), -40);
  app.stage.input.release({160, 210});
  client.step(25);
  EXPECT_EQ(list->getYpos(), 0);
}

TEST_F(Toolkit, ASideDragFollowsItsShareOfTheFingerCoastsAndLetsGoOutsideItsArea) {
  double moved = 0;
  bool locked = false;
  int passedThrough = 0;
  newRect(layer, 0, 0, 320, 480)->onTouch([&](const Touch&) { return ++passedThrough, true; });
  dragSideways(
      *newRect(layer, 0, 100, 320, 200), {.share = 0.5, .friction = 0.5, .slowest = 1}, [&](double by) { moved += by; },
      [&] { return locked; });

  app.stage.input.press({100, 200});
  app.stage.input.move({140, 200});
  EXPECT_DOUBLE_EQ(moved, 20);
  EXPECT_EQ(passedThrough, 0);
  client.step(3);  // no coasting while the finger is down
  EXPECT_DOUBLE_EQ(moved, 20);
  app.stage.input.move({140, 350});  // out of the area: it lets go, and the finger moves nothing more
  app.stage.input.move({200, 350});
  client.step(10);
  EXPECT_DOUBLE_EQ(moved, 20 + 20 + 10 + 5 + 2.5 + 1.25);
  app.stage.input.release({200, 350});

  locked = true;
  passedThrough = 0;
  client.drag({100, 200}, {300, 200});
  client.step(10);
  EXPECT_DOUBLE_EQ(moved, 58.75);
  EXPECT_GT(passedThrough, 0);
}

TEST_F(Toolkit, ASpotlightLetsOnlyItsHoleBeTapped) {
  int taps = 0, ends = 0;
  newRect(layer, 0, 0, 320, 480)->onTap([&] { ++taps; });
  auto tuto = tutoInit(layer);
  tuto->set({.text = "ここ", .hole = {100, 100}, .message = {160, 300}, .onEnd = [&] { ++ends; }});
  client.tap({250, 420});
  client.tap({100, 100});
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(shows(client, "ここ"));
  tuto->dismiss();
  tuto->dismiss();
  client.step(10);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(tuto->empty());
}

TEST_F(Toolkit, AClipPlaysItsCyclesAndRepeatsAMissingPicture) {
  auto clip = newAnim(layer, {"image/loading/1.png", "image/none.png", "image/loading/2.png"});
  clip->fps = 4;
  clip->loop = 2;
  clip->frame = 0;
  bool ended = false;
  clip->transSimpleAnimationFunc([&] { ended = true; });
  client.step(7);
  EXPECT_EQ(clip->frame, 2);
  EXPECT_EQ(clip->image->picture->name(), "image/loading/1.png");
  client.step(19);
  EXPECT_FALSE(ended);
  client.step();
  EXPECT_TRUE(ended && !clip);
}

TEST_F(Toolkit, AClipReadsEveryFrameFromTheFolderOfItsFirst) {
  const auto place = [&](const std::string& picture, const std::string& as) {
    const std::string target = app.files.documentPath(as);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::filesystem::copy_file(app.files.resourcePath(picture), target);
  };
  // The documents hold a picture of another size under the path of a resource.
  place("image/loading/1.png", "image/document/clip/1.png");
  place("image/ui/general/close_button.png", "image/loading/2.png");
  const auto widthOfFrameTwo = [&](const std::string& first) {
    auto clip = newAnim(layer, {first, "image/loading/2.png"});
    clip->stopAtFrame(2);
    return clip->image->picture->size().width;
  };
  const double resource = app.stage.pictures.find("image/loading/2.png")->size().width;
  ASSERT_NE(app.stage.pictures.find("image/ui/general/close_button.png")->size().width, resource);
  EXPECT_EQ(widthOfFrameTwo("image/loading/1.png"), resource);
  EXPECT_EQ(widthOfFrameTwo("image/document/clip/1.png"),
            app.stage.pictures.find("image/ui/general/close_button.png")->size().width);
  EXPECT_EQ(app.stage.pictures.find("image/loading/2.png")->size().width, resource) << "each keeps its own";
}

TEST_F(Toolkit, AGaugeGrowsFromItsLeftEdgeAndIsEmptyWithoutAMaximum) {
  auto gauge = makeImgGauge(layer, 70, 10);
  gauge->updateGauge(50, 100);
  EXPECT_NEAR(gauge->bar->bounds().x, -35, 1e-9);
  EXPECT_NEAR(gauge->bar->bounds().width, 35, 1e-9);
  gauge->updateGauge(5, 0);
  EXPECT_EQ(gauge->bar->alpha, 0);
}

TEST_F(Toolkit, DigitsLineUpByTheirAlignment) {
  const std::pair<DigitAlign, double> lastDigitAt[] = {
      {DigitAlign::Center, 18}, {DigitAlign::Right, 26}, {DigitAlign::Left, -6}};
  for (const auto& [align, x] : lastDigitAt) {
    layer->clear();
    drawNumOld(layer, -45, 10, 0, {.align = align, .prefix = "damage_"});
    ASSERT_EQ(layer->children().size(), 2u);
    EXPECT_EQ(layer->children()[0]->x, x);
    EXPECT_EQ(layer->children()[1]->x, x - 16);
  }
}

TEST_F(Toolkit, ANewToastReplacesTheOldAndStaysItsOwnTime) {
  makeNoticeWindow(app.ui, "first");
  client.step(60);
  makeNoticeWindow(app.ui, "second");
  client.step(89);
  EXPECT_FALSE(shows(client, "first"));
  EXPECT_EQ(app.ui.MNW_POINTA->alpha, 1);
  client.step(31);
  EXPECT_FALSE(app.ui.MNW_POINTA);
}

TEST_F(Toolkit, ADialogTurnsItsPagesAndAdmitsNoOtherUntilItCloses) {
  std::string events;
  makeMessage(app, {{.souce = "one"}, {.souce = "two"}}, {.onClose = [&] { events += "closed "; }});
  showMessage(app, "dropped", [&] { events += "dropped "; });
  client.step(15);
  client.tap(kScreenCenter);
  EXPECT_TRUE(shows(client, "two"));
  client.tap(kScreenCenter);
  client.step(20);
  EXPECT_EQ(events, "closed ");

  askYesNo(app, "sure?", [&] { showMessage(app, "done"); });
  tools::play(client, "tap button_yes.png\nwait \"done\"");
}

}  // namespace
}  // namespace tulvex::tests
