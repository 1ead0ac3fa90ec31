/*
 * Pins down how much of a text is laid out. Ordinary text in many scripts has to pass withFewMarks
 * or asLaidOut byte for byte, while the long texts that marked and repeated build have to be cut
 * at an exact place. Other tests send such texts through a Fonts object's measure, rasterise,
 * caret and indexAt, to bound time and pixels and to show that byte positions still refer to the
 * caller's uncut text.
 */
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/cost.h"

namespace tulvex {
namespace {

// `count` is of copies, not bytes: 40 acute accents on "a" make 1 + 40 × 2 = 81 bytes. A count of
// 0 gives the letter alone.
std::string marked(std::string_view letter, std::string_view mark, int count) {
  std::string text(letter);
  for (int i = 0; i < count; ++i) text += mark;
  return text;
}

std::string repeated(std::string_view unit, int count) { return marked("", unit, count); }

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
  // Equality is of bytes, so a letter and its separate mark must not be joined into one character,
  // nor a stray byte dropped or replaced.
  for (const auto& [what, text] : honest) EXPECT_EQ(withFewMarks(text), text) << what;
}

TEST(Fonts, LongHonestTextOfEveryDirectionIsLaidOutWhole) {
  const std::pair<const char*, std::string> honest[] = {
      {"a Hebrew paragraph with Latin words and numbers",
       repeated("שלום לכולם, this is the new event של Tulvex 2024 עם פרסים רבים. ", 30)},
      {"an Arabic paragraph with Latin words",
       repeated("مرحبا بكم في لعبة Tulvex الجديدة 2024، استمتعوا بالمغامرة. ", 30)},
      {"a long letter of Japanese and Latin",
       repeated("冒険者ギルドへようこそ！今日はTulvexの「星の祭り」が始まります。\n", 200)},
      {"a name kept apart from the sentence around it",
       repeated("\u2067צוות Tulvex\u2069 さんから、🎁 と ⭐️ が届きました。", 40)},
  };
  for (const auto& [what, text] : honest) EXPECT_EQ(asLaidOut(text), text) << what;
}

TEST(Fonts, TextOfCostlyFormsIsLaidOutQuickly) {
  // Each held the game for seconds before it was cut to what its layout may cost.
  struct Form {
    const char* what;
    std::string text;
    // Stays 0 for the forms measured without wrapping. The 5 of the last form is narrower than one
    // letter of size 12, which forces a line for each.
    double boxWidth = 0;
  };
  const Form forms[] = {
      {"a direction change at every letter", repeated("aא", 25000)},
      {"Arabic letters among Latin ones, wrapped", repeated("aب", 50000), 200},
      {"marks of direction that take no room, wrapped", repeated("\u200E\u200F", 25000), 200},
      {"isolates opened and closed", repeated("\u2067a\u2069", 16000)},
      {"embeddings opened and closed", repeated("\u202Ba\u202Cb", 25000)},
      {"a paragraph a letter", repeated("a\n", 64000)},
      {"paragraphs of either direction, wrapped", repeated("a\nא\n", 32000), 200},
      {"a line a letter", repeated("あ", 100000), 5},
  };
  Fonts fonts;
  for (const auto& [what, text, boxWidth] : forms) {
    const TextSpec spec{.text = text, .size = 12, .boxWidth = boxWidth};
    const tests::Cost before = tests::Cost::now();
    const Size size = fonts.measure(spec);
    const Bitmap drawn = fonts.rasterise(spec, 2);
    EXPECT_LT(tests::Cost::now().seconds - before.seconds, 0.5) << what;
    // A text refused outright would be quick as well, so something must still have been measured
    // and drawn.
    EXPECT_GT(size.width * size.height, 0) << what;
    EXPECT_FALSE(drawn.pixels.empty()) << what;
  }
}

TEST(Fonts, ACostlyTextIsCutAtTheFirstBoundItPasses) {
  // Each expected text just reaches one bound. "aא" makes two direction runs, and an isolate with
  // its end two controls, hence the halved counts. Line breaks stand between paragraphs, so
  // kMostParagraphs - 1 of them and a last letter fill that bound, with "\r\n" counting as one
  // break.
  const std::pair<std::string, std::string> cases[] = {
      {repeated("aא", 3000), repeated("aא", kMostDirectionRuns / 2)},
      {repeated("a\n", 3000), repeated("a\n", kMostParagraphs - 1) + "a"},
      {repeated("\u2067a\u2069", 300), repeated("\u2067a\u2069", kMostDirectionControls / 2)},
      {repeated("あ", 30000), repeated("あ", kMostLetters)},
      {repeated("あ\r\n", 15000), repeated("あ\r\n", kMostParagraphs - 1) + "あ"},
  };
  for (const auto& [text, laidOut] : cases) {
    EXPECT_TRUE(asLaidOut(text) == laidOut) << text.substr(0, 12) << ": " << asLaidOut(text).size() << " bytes";
  }
  // A caret past the cut stands where the text is cut.
  Fonts fonts;
  const std::string& cut = cases[0].first;
  EXPECT_DOUBLE_EQ(fonts.caret({.text = cut, .size = 12}, cut.size()).x,
                   fonts.caret({.text = cases[0].second, .size = 12}, cases[0].second.size()).x);
}

TEST(Fonts, EachLetterKeepsAFewMarksAndTheRestAreLeftOut) {
  const std::string acute = "\u0301", tone = "\u0E48";
  // The count starts afresh at each letter: 9 marks and then 20 become 8 and 8. The plain 8 ties
  // these cases to the value of kMostMarksPerLetter, so they change with it.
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
  // Both are laid out alike but differ in bytes: 1 + 80 + 1 = 82 against 1 + 16 + 1 = 18. The
  // place before "b" is therefore 81 for a caller holding `many`, although it is 17 in what is
  // laid out.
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
  // Two squares of 3000 at scale 2 would be about 12000 pixels wide. The width stops at 8192, and
  // the height gets what is left of the share: 16777216 / 8192 = 2048.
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
  EXPECT_GT(vast.height, kMostLetters / 40 * 12 * kLineHeight);  // the letters that are laid out, some 30 a line
  // Words of honest length still go whole to the next line where they do not fit.
  const std::string words = std::string(150, 'a') + " " + std::string(150, 'b');
  // The box holds the first word, the space and nine letters of the second: 150 + 1 + 9 = 160. If
  // words were split freely, those nine would stay on the first line and the caret at 151 with
  // them.
  const TextSpec wide{.text = words, .size = 12, .boxWidth = fonts.measure({.text = words.substr(0, 160)}).width};
  EXPECT_EQ(fonts.caret(wide, 151).x, 0);
  EXPECT_EQ(fonts.caret(wide, 151).y, 12 * kLineHeight);
}

TEST(DirectionRuns, CountsTheStretchesByTheLevelsTheTextLibraryGives) {
  // A run is a stretch of one level, even for left to right and odd for right to left. Digits
  // between Hebrew words get a level of their own, hence 3, while digits between Latin words share
  // theirs.
  const std::pair<const char*, size_t> texts[] = {
      {"", 1},         {"words, and more.", 1}, {"שלום עולם", 1}, {"aאa", 3}, {"abc 123 def", 1}, {"שלום 123 עולם", 3},
      {"a\u200Fa", 3}, {"a\u202Eb\u202Cc", 3},  {"ぼうけん", 1},
  };
  for (const auto& [text, runs] : texts) EXPECT_EQ(directionRuns(text), runs) << text;
}

}  // namespace
}  // namespace tulvex
