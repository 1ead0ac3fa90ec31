#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/cost.h"

namespace tulvex {
namespace {

std::string marked(std::string_view letter, std::string_view mark, int count) {
  std::string text(letter);
  for (int i = 0; i < count; ++i) text += mark;
  return text;
}

TEST(Fonts, HonestTextIsLaidOutAsItStands) {
  const std::pair<const char*, const char*> honest[] = {
      {"kana with the voicing marks as marks of their own", "か\u3099き\u3099く\u3099ハ\u309A"},
      {"the fonts' own signs", "ガギグ「ゲーム」→※～％"},
      {"joined emoji", "👨‍👩‍👧‍👦🏳️‍🌈👩🏻‍❤️‍💋‍👨🏼"},
      {"skin tones, a keycap and tags", "👍🏽1️⃣🏴󠁧󠁢󠁥󠁮󠁧󠁿"},
      {"Thai vowels and tone marks above one letter", "ที่นี่น้ำ"},
      {"Devanagari conjuncts and vowel signs", "क्षत्रिय हिन्दी"},
      {"Vietnamese with its two marks undone", "Tie\u0302\u0301ng Vie\u0323\u0302t"},
      {"Hebrew points and a cantillation mark", "בְּרֵאשִׁ֖ית"},
      {"bytes that are not UTF-8", "a\xff\xfe b"},
      {"a character cut off at the end", "a\xe3\x81"},
  };
  for (const auto& [what, text] : honest) EXPECT_EQ(withFewMarks(text), text) << what;
}

TEST(Fonts, EachLetterKeepsAFewMarksAndTheRestAreLeftOut) {
  const std::string acute = "\u0301", tone = "\u0E48";
  const std::pair<std::string, std::string> cases[] = {
      {marked("a", acute, 120000), marked("a", acute, kMostMarksPerLetter)},
      {marked("a", acute, 9) + marked("ก", tone, 20) + "b", marked("a", acute, 8) + marked("ก", tone, 8) + "b"},
      {marked("", acute, 30), marked("", acute, 8)},  // marks with no letter count as one's
      {marked("a\xff", acute, 12), marked("a\xff", acute, 8)},
  };
  for (const auto& [text, laidOut] : cases) EXPECT_EQ(withFewMarks(text), laidOut) << text.substr(0, 40);
}

TEST(Fonts, ACaretFindsItsPlaceInTextWhoseMarksWereLeftOut) {
  Fonts fonts;
  const std::string many = marked("a", "\u0301", 40) + "b", few = marked("a", "\u0301", 8) + "b";
  const TextSpec laidOut{.text = many, .size = 20}, same{.text = few, .size = 20};
  EXPECT_DOUBLE_EQ(fonts.caret(laidOut, many.size()).x, fonts.caret(same, few.size()).x);
  EXPECT_DOUBLE_EQ(fonts.caret(laidOut, many.size() - 1).x, fonts.caret(same, few.size() - 1).x);
  EXPECT_EQ(fonts.indexAt(laidOut, {1000, 5}), many.size());
  EXPECT_EQ(fonts.indexAt(laidOut, {fonts.caret(same, few.size() - 1).x + 1, 5}), many.size() - 1);
  EXPECT_DOUBLE_EQ(fonts.measure(laidOut).width, fonts.measure(same).width);
}

TEST(Fonts, AVastTextIsCutAtAPicturesShareOfPixelsAndAnHonestOneIsWhole) {
  Fonts fonts;
  const Bitmap vast = fonts.rasterise({.text = "■■", .size = 3000}, 2);
  EXPECT_EQ(vast.width, 8192);
  EXPECT_EQ(vast.height, 4096 * 4096 / 8192);
  const Bitmap large = fonts.rasterise({.text = "国", .size = 300}, 2);
  EXPECT_EQ(large.height, 780);
}

TEST(Fonts, AWordLongerThanAnyLanguageHasWrapsBetweenItsLettersQuickly) {
  // Kept whole where it can be, a word's wrapping cost the square of its length: this one held the game 20 s.
  Fonts fonts;
  const tests::Cost before = tests::Cost::now();
  const Size vast = fonts.measure({.text = std::string(64000, 'a'), .size = 12, .boxWidth = 200});
  EXPECT_LT(tests::Cost::now().seconds - before.seconds, 1.0);
  EXPECT_GT(vast.height, 2000 * 12 * kLineHeight);
  // Words of honest length still go whole to the next line where they do not fit.
  const std::string words = std::string(150, 'a') + " " + std::string(150, 'b');
  const TextSpec wide{.text = words, .size = 12, .boxWidth = fonts.measure({.text = words.substr(0, 160)}).width};
  EXPECT_EQ(fonts.caret(wide, 151).x, 0);
  EXPECT_EQ(fonts.caret(wide, 151).y, 12 * kLineHeight);
}

}  // namespace
}  // namespace tulvex
