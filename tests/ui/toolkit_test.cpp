/*
 * Drives the toolkit's widgets through a test client: a test builds them, feeds them touches,
 * moves time on with `client.step`, and then reads the nodes that result. A step is a sixtieth of
 * a second, so the counts of steps stand for durations: 90 of them make 1500 ms. Where the moment
 * within a touch matters, a test presses, moves and releases through the stage's input itself and
 * steps in between. Many checks pick children by their index, so the order in which a widget adds
 * its parts is tested along with their looks.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include <zlib.h>

#include "ui/toolkit.h"

#include "menus/message_dialog.h"
#include "tests/support/game.h"
#include "tests/support/heard_audio.h"

namespace tulvex::tests {
namespace {

using Toolkit = BareClient;

// The bounce after a release outlasts the next two steps, so the second tap on the first button
// and the tap on its neighbour both come during it and are dropped: three taps record a single
// "1".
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

  // The button is removed one step into its bounce, before its action is due. The neighbour must
  // then answer at once, so a removed button may not keep the others locked: only "2" is added.
  quickTap(50);
  first->remove();
  client.tap({250, 50});
  EXPECT_EQ(pushed, "12");
}

TEST_F(Toolkit, AButtonClicksOnlyForATapThatItActsOn) {
  HeardAudio audio;
  SoundEffects effects{audio, app.files};
  // This `Ui` shares the app's stage, and so its input, but plays its effects into the recorder,
  // where they can be counted.
  Ui ui{app.stage, effects};
  std::string acted;
  Push(ui, newRect(layer, 0, 0, 100, 100), [&] { acted += 'p'; });
  onClick(ui, newRect(layer, 200, 0, 100, 100), [&] { acted += 'c'; });
  makeCloseButton(ui, layer, 160, 300, [&] { acted += 'x'; });
  // Counts only the click's own file, so that the last check, on everything heard, can also tell
  // that no other sound was played.
  const auto clicks = [&] { return std::ranges::count(audio.heard, app.files.documentPath("sound/click.wav")); };

  client.drag({50, 50}, {50, 200});  // a press that wanders off is no tap
  EXPECT_EQ(clicks(), 0);
  for (int tap = 0; tap < 2; ++tap) {  // the second comes while the first still bounces
    app.stage.input.press({50, 50});
    app.stage.input.release({50, 50});
    client.step();
  }
  client.step(10);
  client.tap({250, 50});
  client.tap({160, 300});
  // One letter for each kind of button, in the order of the taps. The drag and the tap during the
  // bounce leave neither a letter nor a click.
  EXPECT_EQ(acted, "pcx");
  EXPECT_EQ(clicks(), 3);
  EXPECT_EQ(audio.heard.size(), 3u);
}

TEST_F(Toolkit, AGreyedGeneralButtonKeepsItsLabelsColourAndStillHearsTaps) {
  auto button = makeGeneralButton(layer, "image/ui/general/button_120x40.png", 100, 200, "決定", {.fontSize = 14});
  EXPECT_EQ((Point{button->x, button->y}), (Point{100, 200}));
  EXPECT_EQ(button->picture->xScale, 0.55);
  EXPECT_EQ(button->picture->yScale, 0.55);
  EXPECT_EQ((Point{button->label->x, button->label->y}), (Point{button->picture->x, button->picture->y}));
  EXPECT_TRUE(button->label->copyOffsets.empty()) << "no shadow";
  // Cancelling before any effect was set must leave the picture plain rather than fail.
  button->cancelEffect();
  EXPECT_EQ(button->picture->effect.kind, Effect::Kind::None);
  int taps = 0;
  button->onTap([&] { ++taps; });
  button->changeEffect();
  EXPECT_EQ(button->picture->effect.kind, Effect::Kind::Grayscale);
  // Only the picture turns grey: the label keeps both its effect and its white fill, and the tap
  // below still arrives, since greying is a matter of looks and doesn't disable the button.
  EXPECT_EQ(button->label->effect.kind, Effect::Kind::None);
  EXPECT_EQ(button->label->fill.g, 255);
  client.tap({100, 200});
  EXPECT_EQ(taps, 1);
  button->cancelEffect();
  EXPECT_EQ(button->picture->effect.kind, Effect::Kind::None);
}

// The pulse has changed the scale by the time of the press, yet the pressed scale is 0.5 × 1.1 =
// 0.55, counted from the rest and not from wherever the pulse stood. It must stay there for ten
// steps, which shows that the pulse is held, and one second after the release it is still at rest,
// which shows that the pulse hasn't resumed.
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
  // The window covers y from 100 to 300. `height` is the distance that the content can scroll, so
  // the content is 400 + 200 = 600 points tall, as is the rectangle put into it.
  auto list = layer->add<ScrollView>(ScrollOptions{.control = {0, 100, 320, 200}, .height = 400});
  int taps = 0;
  newRect(list->content, 0, 100, 320, 600)->onTap([&] { ++taps; });
  client.tap({160, 200});
  // This point lies on the rectangle, which reaches down to y = 700, but below the window, so the
  // tap must not count.
  client.tap({160, 400});
  EXPECT_EQ(taps, 1);

  client.drag({160, 280}, {160, 160});
  client.step(30);
  // The finger moves the content by 280 − 160 = 120 points, and the coast after the release adds
  // about 36 more. The drag must not count as a tap either.
  EXPECT_NEAR(list->getYpos(), 120 + 36, 1);
  EXPECT_EQ(taps, 1);

  list->setYpos(0, 0);
  app.stage.input.press({160, 110});
  app.stage.input.move({160, 120});
  app.stage.input.move({160, 210});
  // Above the start of the content only four tenths of the finger's way count: 100 points down
  // give −40. After the release the list returns to 0 within 25 steps.
  EXPECT_DOUBLE_EQ(list->getYpos(), -40);
  app.stage.input.release({160, 210});
  client.step(25);
  EXPECT_EQ(list->getYpos(), 0);
}

TEST_F(Toolkit, ASwipeThatStartsOnAButtonStillMovesTheDragAreaBeneath) {
  double moved = 0;
  dragSideways(*newRect(layer, 0, 100, 320, 200), {.share = 1, .friction = 0, .slowest = 1},
               [&](double by) { moved += by; });
  int pushed = 0;
  auto button = newRect(layer, 60, 160, 80, 80);
  Push(app.ui, button, [&] { ++pushed; });
  // The press lands on the button, which covers x from 60 to 140, and the finger then leaves it.
  // Most of its 120 points must still reach the area beneath, while the button gives up its tap
  // and returns to its rest scale.
  client.drag({100, 200}, {220, 200});
  client.step(10);
  EXPECT_GT(moved, 100);
  EXPECT_EQ(pushed, 0);
  EXPECT_EQ(button->xScale, 1);
}

TEST_F(Toolkit, ASideDragFollowsItsShareOfTheFingerCoastsAndLetsGoOutsideItsArea) {
  double moved = 0;
  bool locked = false;
  int passedThrough = 0;
  // Lies beneath the drag area and claims whatever touch gets through to it, so its count tells
  // whether the drag area kept a touch for itself or let it pass.
  newRect(layer, 0, 0, 320, 480)->onTouch([&](const Touch&) { return ++passedThrough, true; });
  dragSideways(
      *newRect(layer, 0, 100, 320, 200), {.share = 0.5, .friction = 0.5, .slowest = 1}, [&](double by) { moved += by; },
      [&] { return locked; });

  app.stage.input.press({100, 200});
  app.stage.input.move({140, 200});
  // Half of the finger's 40 points, as `share` asks.
  EXPECT_DOUBLE_EQ(moved, 20);
  EXPECT_EQ(passedThrough, 0);
  client.step(3);  // no coasting while the finger is down
  EXPECT_DOUBLE_EQ(moved, 20);
  app.stage.input.move({140, 350});  // out of the area: it lets go, and the finger moves nothing more
  app.stage.input.move({200, 350});
  client.step(10);
  // The first 20 is the drag itself. The coast then starts with that last movement of 20 and
  // halves it at each step down to 1.25; the next, 0.625, is below `slowest`, so it ends there.
  // The finger's move to x = 200 outside the area adds nothing.
  EXPECT_DOUBLE_EQ(moved, 20 + 20 + 10 + 5 + 2.5 + 1.25);
  app.stage.input.release({200, 350});

  // While the last callback returns true, the area neither moves nor claims the touch: the sum
  // stays at 58.75, and the rectangle beneath now hears the drag.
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
  // The shade swallows the tap at (250, 420), while the one at the hole's centre reaches the
  // rectangle beneath without taking the spotlight away.
  tuto->set({.text = "ここ", .hole = {100, 100}, .message = {160, 300}, .onEnd = [&] { ++ends; }});
  client.tap({250, 420});
  client.tap({100, 100});
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(shows(client, "ここ"));
  tuto->dismiss();
  // The second call comes while the first is still fading the spotlight out, and must not make
  // `onEnd` run twice.
  tuto->dismiss();
  client.step(10);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(tuto->empty());
}

TEST_F(Toolkit, APictureThatClaimsAVastSizeIsDrawnAsTheFallback) {
  // Only the header is read before drawing: a signature, the first chunk that gives the size, and the start of the
  // pixels, which the decoder reads up to.
  const auto placeHeader = [&](const std::string& name, uint32_t width, uint32_t height) {
    const std::string target = app.files.documentPath("image/document/" + name);
    // The folder may not exist yet, and an output stream doesn't create it.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    const auto bigEndian = [](uint32_t value) {
      std::string bytes;
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
      return bytes;
    };
    // A PNG chunk is its length, its kind, its data and a checksum. The checksum covers the kind
    // and the data but not the length, and a wrong one could have the picture refused for a reason
    // other than its size.
    const auto chunk = [&](const std::string& kind, const std::string& data) {
      const std::string checked = kind + data;
      const auto sum = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
      return bigEndian(static_cast<uint32_t>(data.size())) + checked + bigEndian(static_cast<uint32_t>(sum));
    };
    // The length is given because the text holds zero bytes: without it, the string would end
    // after the first two.
    const std::string rgba8bits("\x08\x06\0\0\0", 5);
    std::ofstream(target, std::ios::binary) << "\x89PNG\r\n\x1a\n"
                                            << chunk("IHDR", bigEndian(width) + bigEndian(height) + rgba8bits)
                                            << chunk("IDAT", "");
  };
  // At four bytes a pixel, 8000 × 8000 takes 256,000,000 bytes and is refused, while 1024 × 8192
  // takes 33,554,432 and opens. A side of 8192 is therefore allowed, and the wide picture must
  // fail for its area alone.
  const struct {
    const char* name;
    uint32_t width, height;
    bool opens;
  } cases[] = {{"vast.png", 100000, 100000, false},
               {"wide.png", 8000, 8000, false},  // each side allowed, but a quarter of a gigabyte to decode
               {"largest_real.png", 860, 1280, true},
               {"tall.png", 1024, 8192, true}};
  for (const auto& [name, width, height, opens] : cases) {
    placeHeader(name, width, height);
    const std::string path = std::string("image/document/") + name;
    const Ref<Image> image = setImage(layer, path);
    EXPECT_EQ(image->picture->name(), opens ? path : "image/ui/white.png") << name;
    // The store also records the path of each picture that it replaced, so a picture that opens
    // must be absent from that record.
    EXPECT_EQ(app.stage.pictures.substituted.contains(path), !opens) << name;
  }
}

TEST_F(Toolkit, AClipPlaysItsCyclesAndRepeatsAMissingPicture) {
  // The second picture doesn't exist. At frame 2 the clip must go on showing the first one rather
  // than a fallback.
  auto clip = newAnim(layer, {"image/loading/1.png", "image/none.png", "image/loading/2.png"});
  clip->fps = 4;
  clip->loop = 2;
  clip->frame = 0;
  bool ended = false;
  clip->transSimpleAnimationFunc([&] { ended = true; });
  client.step(7);
  EXPECT_EQ(clip->frame, 2);
  EXPECT_EQ(clip->image->picture->name(), "image/loading/1.png");
  // Two cycles of three pictures last 7 + 19 + 1 = 27 steps. At four pictures a second they would
  // take 90, so `fps` works here as a time that each picture stays, counted in steps, where a
  // larger value makes the clip slower.
  client.step(19);
  EXPECT_FALSE(ended);
  client.step();
  // The `Ref` tests false once its node is gone, so this also checks that the clip removes itself
  // when it ends.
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
  // The same relative path now names two pictures: the resource, and in the documents a copy of
  // the close button. Only the folder of a clip's first frame can tell which of them is meant.
  place("image/ui/general/close_button.png", "image/loading/2.png");
  const auto widthOfFrameTwo = [&](const std::string& first) {
    auto clip = newAnim(layer, {first, "image/loading/2.png"});
    clip->stopAtFrame(2);
    return clip->image->picture->size().width;
  };
  const double resource = app.stage.pictures.find("image/loading/2.png")->size().width;
  // If both pictures had the same width, the comparisons below would pass whichever was read, so
  // the test stops here in that case.
  ASSERT_NE(app.stage.pictures.find("image/ui/general/close_button.png")->size().width, resource);
  EXPECT_EQ(widthOfFrameTwo("image/loading/1.png"), resource);
  EXPECT_EQ(widthOfFrameTwo("image/document/clip/1.png"),
            app.stage.pictures.find("image/ui/general/close_button.png")->size().width);
  // Reading the document's picture must not replace the resource in the store, although both go by
  // the same path.
  EXPECT_EQ(app.stage.pictures.find("image/loading/2.png")->size().width, resource) << "each keeps its own";
}

TEST_F(Toolkit, AGaugeGrowsFromItsLeftEdgeAndIsEmptyWithoutAMaximum) {
  auto gauge = makeImgGauge(layer, 70, 10);
  gauge->updateGauge(50, 100);
  // The gauge is centred on its own origin, so its left edge is at −70 / 2 = −35, and 50 of 100
  // fills 35 of its 70 points.
  EXPECT_NEAR(gauge->bar->bounds().x, -35, 1e-9);
  EXPECT_NEAR(gauge->bar->bounds().width, 35, 1e-9);
  // A maximum of zero leaves no share to compute, so the bar is hidden instead.
  gauge->updateGauge(5, 0);
  EXPECT_EQ(gauge->bar->alpha, 0);
  // Full, the bar covers its background exactly.
  for (const Ref<Gauge>& each : {makeGauge(layer, 70, 10, kBlack, kWhite), makeImgGauge(layer, 70, 10)}) {
    each->updateGauge(3, 3);
    const Box background = each->children().front()->bounds(), full = each->bar->bounds();
    EXPECT_NEAR(background.x, full.x, 1e-9);
    EXPECT_NEAR(background.width, full.width, 1e-9);
  }
}

TEST_F(Toolkit, DigitsLineUpByTheirAlignment) {
  // Digits stand 16 points apart and x is 10. Centred, the two are at 2 and 18; `Right` starts the
  // number at x, with 10 and 26; `Left` ends it one pitch before x, with −22 and −6. The last
  // digit is drawn first, so it is child 0, and the minus isn't drawn because the "damage_" set
  // goes without it.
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
  // 149 steps after the first toast its own 120 are long over, so a full alpha shows that the
  // second counts from its own start. It stays opaque for 90 steps and is gone after 30 more: 89 +
  // 31 = 120.
  client.step(89);
  EXPECT_FALSE(shows(client, "first"));
  EXPECT_EQ(app.ui.MNW_POINTA->alpha, 1);
  client.step(31);
  EXPECT_FALSE(app.ui.MNW_POINTA);
}

TEST_F(Toolkit, ADialogTurnsItsPagesAndAdmitsNoOtherUntilItCloses) {
  std::string events;
  makeMessage(app, {{.souce = "one"}, {.souce = "two"}}, {.onClose = [&] { events += "closed "; }});
  // A message asked for while another is open is discarded, not queued. Its callback never runs
  // either, so "dropped " must be missing from the events at the end.
  showMessage(app, "dropped", [&] { events += "dropped "; });
  client.step(15);
  client.tap(kScreenCenter);
  EXPECT_TRUE(shows(client, "two"));
  client.tap(kScreenCenter);
  client.step(20);
  EXPECT_EQ(events, "closed ");

  // The answer's action opens a message of its own. It would be discarded like the one above if
  // the question still counted as open when its action runs.
  askYesNo(app, "sure?", [&] { showMessage(app, "done"); });
  tools::play(client, "tap button_yes.png\nwait \"done\"");
}

TEST_F(Toolkit, TheCopiesBehindATextFollowItsOutlineAndColour) {
  struct Case {
    Outline outline;
    Color color;
    size_t copies;
    double alpha;
    Color copyColor;
  };
  const Color brown{20, 10, 0, 220}, white{255, 255, 255, 220};
  // The copies' alpha is the lesser of 220 and the text's own: 255 and 240 give 220, while 100
  // stays 100. A full outline is dropped only for solid black in the brown colour; the same text
  // with `FullWhite` keeps its eight copies.
  const Case cases[] = {
      {Outline::Shadow, {255, 0, 0, 255}, 1, 220, brown},  {Outline::Full, {255, 255, 255, 255}, 8, 220, brown},
      {Outline::Full, {0, 0, 0, 255}, 0, 0, brown},  // solid black gets no edge
      {Outline::Full, {0, 0, 0, 100}, 8, 100, brown},      {Outline::Shadow, {0, 0, 0, 240}, 1, 220, brown},
      {Outline::FullWhite, {0, 0, 0, 255}, 8, 220, white}, {Outline::None, {255, 0, 0, 255}, 0, 0, brown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "outline " << static_cast<int>(c.outline) << " alpha " << c.color.a);
    auto text = drawText(layer, "あ", {.size = 20, .color = c.color, .outline = c.outline});
    ASSERT_EQ(text->copyOffsets.size(), c.copies);
    // Without copies their colour has no effect, so it isn't checked.
    if (c.copies == 0) continue;
    EXPECT_EQ(text->copyColor.a, c.alpha);
    EXPECT_EQ(text->copyColor.r, c.copyColor.r);
    EXPECT_EQ(text->copyColor.b, c.copyColor.b);
  }
  // A shadow lies one twentieth of the size down and right; the outline reaches one and a half times that.
  EXPECT_EQ(drawText(layer, "a", {.size = 20})->copyOffsets.front(), (Point{1, 1}));
  // The eight copies go clockwise from the top, with y pointing down: index 0 is above, index 2 to
  // the right and the last to the upper left. The diagonal ones move 1 point on each axis, so they
  // lie about as far out as the straight ones at 1.5.
  const auto full = drawText(layer, "a", {.size = 20, .outline = Outline::Full})->copyOffsets;
  EXPECT_EQ(full.front(), (Point{0, -1.5}));
  EXPECT_EQ(full[2], (Point{1.5, 0}));
  EXPECT_EQ(full.back(), (Point{-1, -1}));
}

TEST_F(Toolkit, ALongTextIsSqueezedToItsShareOfBytes) {
  const std::string tenKana = "あいうえおかきくけこ";  // 30 bytes
  // The scale is the limit divided by the text's bytes, 15 / 30 = 0.5, and never exceeds 1: a
  // short text isn't stretched to fill its limit.
  const std::pair<double, double> scaleForLimit[] = {{15, 0.5}, {29, 29.0 / 30}, {30, 1}, {31, 1}, {60, 1}};
  for (const auto& [limit, scale] : scaleForLimit) {
    auto text = flexibleLengthText(layer, tenKana, {}, limit);
    EXPECT_DOUBLE_EQ(text->xScale, scale) << limit;
    EXPECT_EQ(text->yScale, 1);
  }
  // An empty text with a limit of zero must not end up dividing zero by zero.
  EXPECT_EQ(flexibleLengthText(layer, "", {}, 0)->xScale, 1);
  // The marks past those that are drawn take no share: a name of one letter and very many marks still shows.
  std::string marked = "a";
  // Each mark takes two bytes, so the whole string has 240,001. The limits below show that 17 of
  // them count, the letter and eight marks: 25 leaves the text as it is, and 8.5 / 17 halves it.
  for (int i = 0; i < 120000; ++i) marked += "\u0301";
  EXPECT_EQ(flexibleLengthText(layer, marked, {}, 25)->xScale, 1);
  EXPECT_DOUBLE_EQ(flexibleLengthText(layer, marked, {}, 8.5)->xScale, 0.5);
}

TEST_F(Toolkit, AToastFadesForHalfASecondAfterItsTimeAndKeepsItsTextInside) {
  std::string thirtyKana;
  for (int i = 0; i < 30; ++i) thirtyKana += "あ";
  makeNoticeWindow(app.ui, thirtyKana);
  const auto toast = app.ui.MNW_POINTA;
  EXPECT_EQ((Point{toast->x, toast->y}), kScreenCenter);
  // The text is added last, after the window, and so is drawn above it.
  const auto* text = dynamic_cast<const Text*>(toast->children().back());
  ASSERT_TRUE(text);
  // Thirty kana are 90 bytes, which a limit of 66 squeezes to 66 / 90. The width on the screen has
  // to stay within 220 points as well, whichever of the two asks for more.
  EXPECT_LE(text->xScale, 66.0 / 90);
  EXPECT_LE(text->width() * text->xScale, 220);

  client.step(89);  // not yet 1500 ms
  EXPECT_EQ(toast->alpha, 1);
  // Step 105 is 15 steps into a fade of 30, so half of the alpha is left. The toast still exists
  // at step 119 and is gone at step 120, two seconds after it appeared.
  client.step(16);
  EXPECT_NEAR(toast->alpha, 0.5, 0.04);
  client.step(14);
  EXPECT_TRUE(toast);
  client.step(1);
  EXPECT_FALSE(toast);
}

TEST_F(Toolkit, AToastIsADarkFramedWindowOverEveryLayerThatLetsTapsThrough) {
  int taps = 0;
  // Fills the screen in a layer of the scenes, so the tap at the toast's centre further down
  // reaches it only if the toast doesn't claim it.
  newRect(app.gm.front_message, 0, 0, 320, 480)->onTap([&] { ++taps; });
  // Fifteen kana fit in the window, so nothing squeezes them.
  makeNoticeWindow(app.ui, "ただいま通信が混み合っています", {300, 60}, {100, 200});
  const auto toast = app.ui.MNW_POINTA;
  EXPECT_EQ(toast->parent(), &*app.stage.content);
  EXPECT_EQ(app.stage.content->children().back(), &*toast) << "above the layers of the scenes";
  EXPECT_EQ((Point{toast->x, toast->y}), (Point{100, 200}));

  const auto& parts = toast->children();
  ASSERT_EQ(parts.size(), 2u);
  const auto& window = dynamic_cast<const Group&>(*parts[0]).children();
  // The shade comes first, followed by four edges and four corners.
  ASSERT_EQ(window.size(), 9u);
  // The shade is centred on (0, 0) because the toast itself carries the position (100, 200).
  const auto& shade = dynamic_cast<const Shape&>(*window[0]);
  EXPECT_EQ((std::array{shade.bounds().center().x, shade.bounds().center().y, shade.size.width, shade.size.height}),
            (std::array<double, 4>{0, 0, 300, 60}));
  EXPECT_EQ((std::array{shade.fill.r, shade.fill.g, shade.fill.b, shade.fill.a}),
            (std::array<double, 4>{0, 0, 0, 200}));
  EXPECT_EQ(dynamic_cast<const Image&>(*window[1]).picture->name(), "image/ui/window/line_1.png");
  const auto& text = dynamic_cast<const Text&>(*parts[1]);
  EXPECT_EQ(text.spec().size, 13);
  EXPECT_EQ((std::array{text.fill.r, text.fill.g, text.fill.b, text.fill.a}),
            (std::array<double, 4>{255, 255, 255, 255}));
  EXPECT_TRUE(text.copyOffsets.empty()) << "no outline";
  EXPECT_EQ(text.xScale, 1);

  client.tap({100, 200});
  EXPECT_EQ(taps, 1);
}

TEST_F(Toolkit, APictureGaugesCapsHoldItsEndsAndItsLinesRunAlongItsEdges) {
  for (const std::string skin : {"gauge", "gem_shop"}) {
    SCOPED_TRACE(skin);
    // Clears the gauge of the previous skin, so that each round starts from an empty layer.
    layer->clear();
    auto gauge = makeImgGauge(layer, 70, 10, skin);
    const auto& parts = gauge->children();
    // The background, the bar, the upper and lower lines, and the left and right caps, in that
    // order, so the caps are drawn above the ends of the bar.
    ASSERT_EQ(parts.size(), 6u);
    const auto picture = [&](size_t i) { return dynamic_cast<const Image&>(*parts[i]).picture->name(); };
    const auto& back = dynamic_cast<const Shape&>(*parts[0]);
    EXPECT_EQ(back.size.width, 70);
    EXPECT_EQ(back.fill.r, 20);
    EXPECT_EQ(&*gauge->bar, parts[1]);
    EXPECT_EQ(picture(1), "image/ui/" + skin + "/gauge_bar.png");
    for (const size_t i : {2, 3}) {
      EXPECT_EQ(picture(i), "image/ui/" + skin + "/gauge_line.png");
      EXPECT_NEAR(parts[i]->bounds().width, 70, 1e-9);
      EXPECT_EQ(parts[i]->yScale, 0.5);
    }
    EXPECT_EQ(parts[2]->y, -5);
    EXPECT_EQ(parts[3]->y, 5);
    // The caps stand seven quarters of the gauge's height tall and overlap its ends by 1.5 points; the right one is
    // mirrored.
    for (const auto& [i, side] : {std::pair{size_t{4}, -1.0}, {size_t{5}, 1.0}}) {
      EXPECT_EQ(picture(i), "image/ui/" + skin + "/edge.png");
      const Box cap = parts[i]->bounds();
      EXPECT_NEAR(cap.height, 17.5, 1e-9);
      // The gauge ends at ±35, so the inner edge of each cap stands at ±33.5: the right edge of
      // the left cap, and the left edge of the right one.
      EXPECT_NEAR(side < 0 ? cap.right() : cap.x, side * (35 - 1.5), 1e-9);
      // Despite the spacing, the macro gets two arguments, `xScale < 0` and `side > 0`: the scale
      // must be negative exactly for the right cap.
      EXPECT_EQ(parts[i]->xScale<0, side> 0);
    }
  }
}

TEST_F(Toolkit, AWindowsCornersSitInsideItByTheInsetOfItsStyle) {
  const std::pair<std::string, double> insetOfStyle[] = {{"1", 13}, {"green", 13}, {"orange", 13}, {"2", 9}};
  for (const auto& [style, inset] : insetOfStyle) {
    SCOPED_TRACE(style);
    // Centred on (160, 240), the window reaches from 15 to 305 across and from 152.5 to 327.5
    // down. The corners follow clockwise from the upper left, each moved inwards on both axes:
    // with an inset of 13 the first stands at (28, 165.5).
    auto window = makeGeneralWindow(layer, 160, 240, 290, 175, {.style = style});
    const auto& parts = window->children();
    ASSERT_EQ(parts.size(), 9u);
    const auto at = [&](size_t i) { return Point{parts[i]->x, parts[i]->y}; };
    EXPECT_EQ(at(5), (Point{15 + inset, 152.5 + inset}));
    EXPECT_EQ(at(6), (Point{305 - inset, 152.5 + inset}));
    EXPECT_EQ(at(7), (Point{305 - inset, 327.5 - inset}));
    EXPECT_EQ(at(8), (Point{15 + inset, 327.5 - inset}));
    EXPECT_EQ(parts[7]->rotation, 180);
    // The edges run along the four sides, each as long as its side.
    EXPECT_EQ(at(1), (Point{160, 152.5}));
    // An edge's length is set by its `xScale` alone, so the upright ones are scaled along x too,
    // by the window's height of 175, and then turned by 90 or 270 degrees.
    EXPECT_EQ(parts[1]->xScale, 290);
    EXPECT_EQ(at(2), (Point{305, 240}));
    EXPECT_EQ(parts[2]->xScale, 175);
    EXPECT_EQ(parts[2]->rotation, 90);
    EXPECT_EQ(at(4), (Point{15, 240}));
    EXPECT_EQ(parts[4]->rotation, 270);
  }
}

TEST_F(Toolkit, ATitleBarIsTwentyFivePointsHighWithMirroredEdges) {
  // A bar 200 wide around (160, 50) reaches from 60 to 260 across, and with a height of 25 from
  // 37.5 to 62.5 down. The lower line and the right end are the same pictures mirrored by a
  // negative scale.
  auto bar = makeTitleWindow(layer, 160, 50, 200);
  const auto& parts = bar->children();
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0]->bounds().height, 25);
  EXPECT_EQ(parts[1]->y, 37.5);
  EXPECT_EQ(parts[2]->y, 62.5);
  EXPECT_EQ(parts[2]->yScale, -0.5);
  EXPECT_EQ(parts[3]->x, 60);
  EXPECT_EQ(parts[4]->x, 260);
  EXPECT_EQ(parts[4]->xScale, -0.5);
}

TEST_F(Toolkit, AGaugeFillsItsShareFromTheLeftEdgeAndReachesPastItsEnd) {
  struct Case {
    double value, max, width;
    bool shown;
  };
  // The share has no upper bound: 150 of 100 draws 105 points on a gauge of 70. Zero and negative
  // values hide the bar instead of giving it an empty or reversed width.
  const Case cases[] = {{0, 100, 0, false},  {-5, 100, 0, false},  {1, 100, 0.7, true},
                        {50, 100, 35, true}, {100, 100, 70, true}, {150, 100, 105, true}};
  for (const bool picture : {false, true}) {
    auto gauge = picture ? makeImgGauge(layer, 70, 10) : makeGauge(layer, 70, 10, kBlack, kWhite);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (picture ? "picture " : "plain ") << c.value << "/" << c.max);
      // One gauge goes through all the cases, so the third also checks that a bar hidden by the
      // first two comes back.
      gauge->updateGauge(c.value, c.max);
      EXPECT_EQ(gauge->bar->alpha, c.shown ? 1 : 0);
      if (!c.shown) continue;
      EXPECT_NEAR(gauge->bar->bounds().x, -35, 1e-9);
      EXPECT_NEAR(gauge->bar->bounds().width, c.width, 1e-9);
    }
  }
}

TEST_F(Toolkit, ATapBouncesAButtonToOneAndAFifthOfItsRestAndBack) {
  auto button = newRect(layer, 0, 0, 100, 100).scaled(0.5);
  int pushed = 0;
  Push(app.ui, button, [&] { ++pushed; });
  app.stage.input.press({50, 50});
  // Both scales are multiples of the rest scale: 0.5 × 1.1 = 0.55 while pressed, and 0.5 × 1.2 =
  // 0.6 from the release on.
  EXPECT_DOUBLE_EQ(button->xScale, 0.55);
  app.stage.input.release({50, 50});
  EXPECT_DOUBLE_EQ(button->xScale, 0.6);
  EXPECT_DOUBLE_EQ(button->yScale, 0.6);
  client.step(2);  // the first 40 ms it holds
  EXPECT_DOUBLE_EQ(button->xScale, 0.6);
  client.step(3);
  EXPECT_LT(button->xScale, 0.6);
  EXPECT_EQ(pushed, 0);
  // The sixth step after the release, at 100 ms, brings the button back to rest, and its action
  // follows one step later. A test that checks the action of a `Push` has to step past both.
  client.step(1);
  EXPECT_DOUBLE_EQ(button->xScale, 0.5);
  client.step(1);
  EXPECT_EQ(pushed, 1);
}

TEST_F(Toolkit, AFlashRisesToHalfAStopInThreeTenthsOfASecondAndFallsAgain) {
  auto picture = setImage(layer, "image/loading/1.png", 100, 100);
  flashing(picture);
  // The frames are counted from the start, so each round steps only the difference to the previous
  // one. The amount changes by 0.5 / 18, about 0.028, in a frame, so the tolerance allows for
  // roughly one frame.
  const std::pair<int, double> amountAfterFrames[] = {{9, 0.25}, {18, 0.5}, {27, 0.25}, {36, 0}, {45, 0.25}};
  int frames = 0;
  for (const auto& [at, amount] : amountAfterFrames) {
    client.step(at - frames);
    frames = at;
    EXPECT_NEAR(picture->effect.amount, amount, 0.03) << "after " << at << " frames";
  }
}

TEST_F(Toolkit, ASpinTurnsEvenlyAndKeepsEverythingElse) {
  auto ring = setImage(layer, "image/loading/1.png", 100, 100);
  ring->alpha = 0.8;
  repeatMotion(ring, {.time = 1500, .rotation = 360});
  // One step starts the motion, and 45 of the turn's 90 make half of it. A frame turns the ring by
  // 4 degrees, so the tolerance of 3 catches a motion that is off by a whole frame.
  client.step(1 + 45);
  EXPECT_NEAR(ring->rotation, 180, 3);
  client.step(45);
  // The remainder makes a finished turn of 360 and a new one at 0 count as the same.
  EXPECT_NEAR(std::fmod(ring->rotation, 360), 0, 3);
  client.step(45);
  EXPECT_NEAR(ring->rotation, 180, 3);
  EXPECT_EQ(ring->x, 100);
  EXPECT_EQ(ring->xScale, 0.5);
  EXPECT_EQ(ring->alpha, 0.8);
}

TEST_F(Toolkit, ANegativeNumberDrawsFromTheSetThatFitsIt) {
  struct Case {
    int64_t value;
    std::string prefix;
    std::vector<std::string> pictures;  // the last character first
  };
  // Three ways to treat the minus: the plain set has one picture for the sign and digit together,
  // "shop_" has a minus of its own, and "damage_" leaves it out.
  const Case cases[] = {
      {-7, "", {"image/font/-7.png"}},
      {-7, "shop_", {"image/font/shop_7.png", "image/font/shop_-.png"}},
      {-7, "damage_", {"image/font/damage_7.png"}},
      {12, "lv", {"image/font/lv2.png", "image/font/lv1.png"}},
  };
  for (const auto& c : cases) {
    layer->clear();
    drawNumOld(layer, c.value, 0, 0, {.prefix = c.prefix});
    std::vector<std::string> drawn;
    for (const auto& child : layer->children()) drawn.push_back(dynamic_cast<Image&>(*child).picture->name());
    EXPECT_EQ(drawn, c.pictures) << c.value << " " << c.prefix;
  }
  // An item's count on a thumbnail: its own pitch and scale, centred.
  layer->clear();
  drawNumOld(layer, 123, 0, 0, {.align = DigitAlign::Center, .prefix = "lv_", .pitch = 6, .scale = 0.4});
  ASSERT_EQ(layer->children().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Drawn from the last digit, the three stand at 6, 0 and −6, so the middle one is on x.
    EXPECT_EQ(layer->children()[i]->x, 6 - 6.0 * i);
    EXPECT_EQ(layer->children()[i]->xScale, 0.4);
  }
  layer->clear();
  // A number given as text keeps its plus, even in the set that drops the minus of a negative
  // value. The sign is the first character, so it is the last child.
  drawNumOld(layer, "+12", 0, 0, {.prefix = "damage_"});
  EXPECT_EQ(dynamic_cast<Image&>(*layer->children().back()).picture->name(), "image/font/damage_+.png");
}

TEST_F(Toolkit, AListCountsATouchOfTwentyPointsAsATapAndStretchesPastItsEnd) {
  auto list =
      layer->add<ScrollView>(ScrollOptions{.control = {0, 100, 320, 200}, .height = 400, .scroll = ScrollBar{}});
  // Each axis is judged by itself: (20, −20) is some 28 points away and still a tap, while 21
  // along either axis alone is not.
  const std::pair<Point, bool> tapWhenMovedBy[] = {
      {{0, 0}, true}, {{20, -20}, true}, {{21, 0}, false}, {{0, 21}, false}};
  for (const auto& [by, tap] : tapWhenMovedBy) {
    // Starts each round in the middle of the range, where a movement can't reach an end and
    // stretch the list.
    list->setYpos(200, 0);
    bool called = false;
    // Set anew in each round, because it refers to that round's own `called`.
    list->activeButton = [&] { called = true; };
    app.stage.input.press({160, 200});
    app.stage.input.release({160 + by.x, 200 + by.y});
    EXPECT_EQ(called, tap) << by.x << " " << by.y;
    client.step(60);
  }

  // Past the lower end the content follows four tenths of the finger, and settles back at the end.
  list->setYpos(400, 0);
  app.stage.input.press({160, 290});
  app.stage.input.move({160, 280});
  app.stage.input.move({160, 190});
  // The finger goes 100 points up from the very end of the range, and 0.4 × 100 = 40 are added to
  // 400.
  EXPECT_DOUBLE_EQ(list->getYpos(), 400 + 40);
  app.stage.input.release({160, 190});
  client.step(12);  // 200 ms of a 400-ms snap
  EXPECT_GT(list->getYpos(), 400);
  client.step(13);
  EXPECT_DOUBLE_EQ(list->getYpos(), 400);
}

TEST_F(Toolkit, AListsBarTravelsTheRestOfTheAreaWhileTheContentTravelsItsRange) {
  auto list = layer->add<ScrollView>(
      ScrollOptions{.control = {0, 100, 320, 200}, .height = 600, .scroll = ScrollBar{.x = 310}});
  // The bar is the list's second child, after the content. The pointer is kept across the calls
  // below, which move the bar without replacing it.
  const auto* bar = list->children()[1];
  // The window shows 200 of 600 + 200 = 800 points, so the bar is a quarter of its height, 50.
  // That leaves it 150 to travel: its top is at 100 at the start, at 175 halfway and at 250 at the
  // end.
  const double length = 200.0 * 200 / 800;
  EXPECT_DOUBLE_EQ(bar->bounds().height, length);
  const std::pair<double, double> barTopAt[] = {{0, 100}, {300, 100 + (200 - length) / 2}, {600, 300 - length}};
  for (const auto& [y, top] : barTopAt) {
    list->setYpos(y, 0);
    EXPECT_DOUBLE_EQ(bar->bounds().y, top) << y;
  }
}

TEST_F(Toolkit, ASpotlightDimsInATenthOfASecondThenFramesItsMessage) {
  auto tuto = tutoInit(layer);
  tuto->set({.text = "ここを押してね", .message = {160, 300}, .alpha = 0.8, .nomask = true});
  // The cast to a reference throws if the node is no group, so a changed structure fails the test
  // instead of reading the wrong node.
  const auto childOf = [](const Node* node) { return dynamic_cast<const Group&>(*node).children().at(0); };
  const Node* shown = tuto->children().at(0);
  const Node* shade = childOf(childOf(shown));
  // The shade starts at 0.1 and rises evenly to the 0.8 asked for: after three of its six steps it
  // is halfway, at 0.45. Until it has finished, the message isn't there at all.
  EXPECT_NEAR(shade->alpha, 0.1, 1e-9);
  client.step(3);
  EXPECT_NEAR(shade->alpha, 0.45, 0.02);
  EXPECT_FALSE(shows(client, "ここを押してね"));
  client.step(3);
  EXPECT_NEAR(shade->alpha, 0.8, 1e-9);
  const auto& parts = dynamic_cast<const Group&>(*shown).children();
  // The shade's group, the frame and the text. The frame is measured from the text, with 20 points
  // to spare on every side.
  ASSERT_EQ(parts.size(), 3u);
  const Node* text = parts.back();
  EXPECT_EQ((Point{text->x, text->y}), (Point{160, 300}));
  const auto frame = dynamic_cast<const Group&>(*parts[1]).children().at(0)->bounds();
  EXPECT_NEAR(frame.width, text->bounds().width + 40, 1e-9);
  EXPECT_NEAR(frame.height, text->height() + 40, 1e-9);
}

TEST_F(Toolkit, ASpotlightGoesAwayOverItsTimeAndEndsOnce) {
  // Without a time the fade takes 100 ms, or 6 steps, and 50 ms take 3. Zero and negative times
  // end at once, inside the call, so `onEnd` must have run before any step.
  const std::pair<std::optional<double>, int> framesToEnd[] = {{{}, 6}, {50, 3}, {0, 0}, {-5, 0}};
  for (const auto& [ms, frames] : framesToEnd) {
    SCOPED_TRACE(ms.value_or(-1000));
    auto tuto = tutoInit(layer);
    int ends = 0;
    tuto->set({.text = "a", .nomask = true, .onEnd = [&] { ++ends; }});
    client.step(10);
    ms ? tuto->dismiss(*ms) : tuto->dismiss();
    // It counts as down from the call on, although `onEnd` may still be some steps away.
    EXPECT_FALSE(tuto->isUp());
    if (frames > 0) {
      client.step(frames - 1);
      EXPECT_EQ(ends, 0);
      client.step(1);
    }
    EXPECT_EQ(ends, 1);
  }
  // Without a hole, a tap anywhere takes it away after the usual tenth of a second.
  auto tuto = tutoInit(layer);
  int ends = 0;
  tuto->set({.nomask = true, .onEnd = [&] { ++ends; }});
  client.step(10);
  // Pressed and released directly, with no step in between, so that the steps below are counted
  // from the release itself.
  app.stage.input.press({20, 460});
  app.stage.input.release({20, 460});
  client.step(5);
  EXPECT_EQ(ends, 0);
  client.step(1);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tulvex::tests
