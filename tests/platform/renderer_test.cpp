/*
 * Draws small scenes off screen and reads pixels back, to check shapes, blending, masks, effects,
 * pictures and text. The Drawing fixture holds a Screen, a Stage and a group on it; a test fills
 * the group, shoot captures 100 × 100 units at scale 2 into `shot`, and shows compares one point
 * with a colour. Tests that capture at scale 1 read the pixels themselves. The Textures tests
 * leave out the stage and watch how many bytes of texture are held from frame to frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/clip.h"
#include "platform/render/textures.h"
#include "platform/screen.h"
#include "platform/stage.h"
#include "tests/support/failing_allocations.h"

namespace tulvex {
namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

class Drawing : public testing::Test {
 protected:
  void shoot() { shot = screen.capture(*stage.root, {0, 0, 100, 100}, 2); }

  // Takes a point in stage units and doubles it for the scale of shoot, so it does not fit a shot
  // taken at another scale. {5, 5} is pixel (10, 10), at byte 4 × (10 × 200 + 10) = 8040. The
  // three channels together may be off by 5; alpha is not compared.
  testing::AssertionResult shows(Point p, Color expected) const {
    const uint8_t* pixel = &shot.pixels[4 * static_cast<size_t>(p.y * 2 * shot.width + p.x * 2)];
    if (std::abs(pixel[0] - expected.r) + std::abs(pixel[1] - expected.g) + std::abs(pixel[2] - expected.b) <= 5) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << +pixel[0] << ", " << +pixel[1] << ", " << +pixel[2];
  }

  // Declared before the stage, so it is built first and outlives it.
  Screen screen;
  Stage stage;
  Ref<Group> group = stage.content->addGroup();
  Bitmap shot;
};

TEST_F(Drawing, ShapesStrokesAlphaAndBlends) {
  newRect(group, 0, 0, 40, 20, kRed);
  // The two alphas multiply to 0.25, so blue over red gives 255 × 0.75 = 191 of red and 64 of
  // blue.
  newRect(group->addGroup().withAlpha(0.5), 0, 0, 10, 10, kBlue).withAlpha(0.5);
  newRect(group, 20, 0, 10, 10, kBlue)->blend = Blend::Add;
  // Mirrored, which reverses the direction of its outline; fill and stroke must show all the same.
  auto ring = newCircle(group, 75, 25, 20, kRed).scaled(-1, 1);
  ring->stroke = kBlue;
  ring->strokeWidth = 4;
  // Centred on (20, 70), so its points start at (0, 50). The black check at {20, 65} is (20, 15)
  // among them, inside the notch that reaches down to 30, and {3, 70} is (3, 20), in the left arm.
  newPolygon(group, 20, 70, {{0, 0}, {20, 30}, {40, 0}, {40, 40}, {0, 40}}, kRed);
  newLine(group, {{60, 60}, {90, 90}}, 4, kBlue);
  shoot();
  EXPECT_TRUE(shows({5, 5}, {191, 0, 64}));
  EXPECT_TRUE(shows({25, 5}, {255, 0, 255}));
  EXPECT_TRUE(shows({75, 25}, kRed));
  EXPECT_TRUE(shows({75, 4}, kBlue));
  EXPECT_TRUE(shows({57, 7}, kBlack));
  EXPECT_TRUE(shows({20, 65}, kBlack));
  EXPECT_TRUE(shows({3, 70}, kRed));
  EXPECT_TRUE(shows({75, 75}, kBlue));
}

TEST_F(Drawing, NestedScaledMasksShowWhatAllOfThemShow) {
  // Both pixels are opaque, so what hides is the black and not a missing alpha.
  const auto leftHalf = Picture::fromBitmap("half", {2, 1, {255, 255, 255, 255, 0, 0, 0, 255}});
  // In the group's own units, which are doubled on the stage: rows 10 to 30 become 20 to 60. That
  // hides {20, 10} and {20, 70}, while {5, 40} and {80, 40} are left to the rectangle's mask.
  group.scaled(2)->mask = clipTo({0, 10, 50, 20});
  newRect(group, 0, 0, 50, 50, kRed)->mask = Mask{leftHalf, 0, 0, 20, 50};
  // Drawn after the masked group and outside it, to show that its masks end with it.
  newRect(stage.content, 0, 90, 10, 10, kBlue);
  shoot();
  EXPECT_TRUE(shows({20, 40}, kRed));
  for (const Point hidden : {Point{5, 40}, {80, 40}, {20, 10}, {20, 70}}) EXPECT_TRUE(shows(hidden, kBlack));
  EXPECT_TRUE(shows({5, 95}, kBlue));
}

TEST_F(Drawing, EffectsRecolourAPicture) {
  auto image = group->add<Image>(Picture::fromBitmap("dot", {1, 1, {100, 50, 0, 255}})).scaled(50);
  // The picture's brightness is 0.299 × 100 + 0.587 × 50 = 59, the grey that monotone and duotone
  // start from as well: duotone goes 59/255 of the way from blue to red. A brightness of 0.2 adds
  // 51. Polynomial coefficients run from the constant upwards, so {0, 0, 1, 0} squares red,
  // (100/255)² × 255 = 39, and {1, -1, 0, 0} turns green into 255 - 50 = 205.
  const std::pair<Effect, Color> cases[] = {
      {Effect::grayscale(), {59, 59, 59}},
      {Effect::desaturate(0.5), {80, 55, 30}},
      {Effect::monotone(0, 1, 0), {0, 59, 0}},
      {Effect::duotone({0, 0, 1, 1}, {1, 0, 0, 1}), {59, 0, 196}},
      {Effect::duotone({0, 0, 1, 0.5}, {1, 0, 0, 0.5}), {30, 0, 98}},
      {Effect::exposure(1), {200, 100, 0}},
      {Effect::brightness(0.2), {151, 101, 51}},
      {Effect::colorPolynomial({{{0, 0, 1, 0}, {1, -1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}}), {39, 205, 0}},
  };
  for (const auto& [effect, expected] : cases) {
    image->effect = effect;
    shoot();
    EXPECT_TRUE(shows({5, 5}, expected)) << static_cast<int>(effect.kind);
  }
  // Each channel's curve reads its own channel alone: blue lends nothing to red.
  image->remove();
  group->add<Image>(Picture::fromBitmap("blue dot", {1, 1, {0, 0, 200, 255}})).scaled(50)->effect =
      Effect::colorPolynomial({{{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}}});
  shoot();
  EXPECT_TRUE(shows({5, 5}, {0, 0, 200}));
}

TEST_F(Drawing, APictureDrawnSmallKeepsItsColoursInPlace) {
  Bitmap halves{161, 40, {}};  // red, then blue from the middle on; odd, so that halving has a column left over
  for (int y = 0; y < halves.height; ++y) {
    for (int x = 0; x < halves.width; ++x) {
      const Color color = x < 80 ? kRed : kBlue;
      halves.pixels.insert(halves.pixels.end(), {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), 255});
    }
  }
  group->add<Image>(Picture::fromBitmap("halves", std::move(halves))).scaled(0.25).at(50, 50);  // 40 by 10
  shoot();
  // Near the top and bottom edges of the picture, which spans 45 to 55, and on either side of the
  // change of colour at about 50.
  for (const double y : {46.0, 54.0}) {
    EXPECT_TRUE(shows({40, y}, kRed)) << y;
    EXPECT_TRUE(shows({54, y}, kBlue)) << y;
  }
}

TEST_F(Drawing, SavedPicturesOpenAgainWithTheirSizeAndColours) {
  for (const char* name : {"tulvex-shot.png", "tulvex-shot.jpg"}) {
    const std::string file = testing::TempDir() + std::to_string(getpid()) + name;
    newRect(group, 0, 0, 60, 20, kRed);
    ASSERT_TRUE(savePicture(screen.capture(*group, {0, 0, 60, 40}, 1), file));
    std::string start(2, '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), 2);
    EXPECT_EQ(start, std::string(name).ends_with(".jpg") ? "\xFF\xD8" : "\x89P") << "saved in the kind its name says";
    // Takes the rectangle away, so that the red seen below can come from the saved file alone.
    group->clear();
    auto image = group->add<Image>(Picture::open(name, file)).at(30, 20);
    EXPECT_EQ(image->width(), 60);
    EXPECT_EQ(image->height(), 40);
    shoot();
    EXPECT_TRUE(shows({30, 5}, kRed));
    EXPECT_TRUE(shows({30, 35}, kBlack));
    std::filesystem::remove(file);
  }
}

TEST_F(Drawing, RunningOutOfMemoryDrawsAPictureAsDamagedAndATextAtTheNextChance) {
  const std::string file = testing::TempDir() + std::to_string(getpid()) + "tulvex-square.png";
  // Decoded at an eighth of its side, it still needs more than the allocations allowed below.
  ASSERT_TRUE(savePicture({1000, 1000, std::vector<uint8_t>(4 * 1000 * 1000, 255)}, file));
  group->add<Image>(Picture::open("square", file)).at(25, 50).scaled(0.04);
  group->add<Text>(TextSpec{"■■■", 60}).anchored(0, 0).at(55, 20);  // larger than what is shot
  // Counts white pixels in a square of 30 × 30, at most 900, in a shot at scale 1.
  const auto whiteIn = [&](int left) {
    int white = 0;
    for (int y = 35; y < 65; ++y) {
      for (int x = left; x < left + 30; ++x) white += shot.pixels[4 * (y * shot.width + x)] > 200;
    }
    return white;
  };
  {
    // The shot needs 100 × 100 × 4 = 40000 bytes and the picture, at an eighth, 125 × 125 × 4 =
    // 62500. The block ends the failures before the next capture.
    const tests::FailingAllocations failing(48000);  // less than either needs, more than the shot
    shot = screen.capture(*stage.root, {0, 0, 100, 100}, 1);
  }
  EXPECT_EQ(whiteIn(10), 0);
  EXPECT_EQ(whiteIn(60), 0);
  shot = screen.capture(*stage.root, {0, 0, 100, 100}, 1);
  EXPECT_EQ(whiteIn(10), 0) << "a damaged picture stays so while it is drawn";
  EXPECT_GT(whiteIn(60), 300) << "a text is tried again";
  group->add<Image>(Picture::open("square", file)).at(25, 50).scaled(0.04);
  shot = screen.capture(*stage.root, {0, 0, 100, 100}, 1);
  EXPECT_GT(whiteIn(10), 300) << "opened anew, it is drawn";
  std::filesystem::remove(file);
}

TEST_F(Drawing, WrappedJapaneseIsInkedInsideItsMeasuredBox) {
  auto text = group->add<Text>(TextSpec{"国国国国国国\xFF", 12, 50}).at(50, 50);
  EXPECT_NEAR(text->height(), 2 * 12 * kLineHeight, 0.01);
  shoot();
  int inside = 0, outside = 0;
  for (int i = 0; i < 200 * 200; ++i) {
    // Turns a pixel's index into stage units: the remainder is its column and the whole quotient
    // its row, each halved for the scale of 2.
    if (shot.pixels[4 * i] > 128) ++(text->bounds().contains({i % 200 / 2.0, i / 200 / 2.0}) ? inside : outside);
  }
  EXPECT_GT(inside, 800);
  EXPECT_EQ(outside, 0);
}

TEST(Textures, MemoryStaysFlatUnderAnEverChangingText) {
  const Screen context;
  Textures textures;
  Fonts fonts;
  size_t early = 0;
  // A new text comes every 60 frames, and 14400 and 28800 are both multiples of 60. Both readings
  // are thus taken just after a new text, the 241st and the 481st.
  for (int frame = 0; frame <= 28800; ++frame) {
    if (frame % 60 == 0) textures.text(fonts, {std::to_string(frame), 12, 40, 16}, 1);
    textures.endFrame();
    if (frame == 14400) early = textures.bytes();
  }
  EXPECT_EQ(textures.bytes(), early);
}

TEST(Textures, LargeTextsShownInOneFrameTakeABoundedShareOfTheCard) {
  const Screen context;
  Textures textures;
  Fonts fonts;
  constexpr size_t kMegabyte = 1 << 20;
  std::vector<GLuint> drawn;
  // The sizes differ so that no text can reuse the texture of another. Twelve would pass 600 MB,
  // so the later ones meet the limit, and an id of 0 tells that no texture was made.
  for (int i = 0; i < 12; ++i) drawn.push_back(textures.text(fonts, {"■", 1600.0 + i}, 2).id);  // each over 50 MB
  EXPECT_GT(textures.bytes(), 200 * kMegabyte);
  EXPECT_LE(textures.bytes(), (256 + 64) * kMegabyte) << "a quarter of a gigabyte, and one text more";
  EXPECT_NE(drawn.front(), 0);
  EXPECT_EQ(drawn.back(), 0) << "it waits";
  textures.endFrame();
  // 1611 is 1600 + 11, the very text that had to wait.
  EXPECT_NE(textures.text(fonts, {"■", 1611}, 2).id, 0) << "at once in the next frame, where the others are not shown";
}

TEST(Textures, PicturesHoweverLargeNeverKeepATextOffTheCard) {
  const Screen context;
  Textures textures;
  Fonts fonts;
  constexpr int kSide = 4096;  // 64 MiB on the card
  // Five pictures make 320 MiB, more than the 256 MiB at which large texts begin to wait, yet the
  // small text must get its texture.
  for (int i = 0; i < 5; ++i) {
    textures.picture(Picture::fromBitmap("vast", {kSide, kSide, std::vector<uint8_t>(size_t{4} * kSide * kSide, 255)}), 1);
  }
  EXPECT_GT(textures.bytes(), size_t{256} << 20);
  EXPECT_NE(textures.text(fonts, {"所持金", 12}, 2).id, 0);
}

}  // namespace
}  // namespace tulvex
