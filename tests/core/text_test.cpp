/*
 * Checks the text helpers on small inputs and edge cases: splitting, counting and cutting by UTF-8
 * characters, the tests for what a text may hold, escaping, number parsing and printing, and
 * countdown texts. Each check stands alone and nothing is shared between them. The larger groups
 * are tables of input and expected result, so a new case is one more pair.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace tulvex {
namespace {

TEST(Text, SplitKeepsEmptyPieces) {
  EXPECT_EQ(split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(split("", ","), std::vector<std::string>{""});
  // Unlike split, this drops pieces that are empty or not numbers, so positions in the result need
  // not match the input.
  EXPECT_EQ(splitNumbers("10031,,x,7"), (std::vector{10031, 7}));
}

TEST(Text, CountsAndCutsByCharacters) {
  EXPECT_EQ(utf8len("日本語"), 3);
  // Bytes that form no valid UTF-8 count as one character each.
  EXPECT_EQ(utf8len("a\x80\xff"), 3);
  // Positions count from one, and a negative one counts from the end. An end past the text is cut
  // to it, and a start behind the end gives an empty text.
  EXPECT_EQ(utf8sub("日本語", -2), "本語");
  EXPECT_EQ(utf8sub("日本語", 2, 9), "本語");
  EXPECT_EQ(utf8sub("abc", 2, 1), "");
  EXPECT_EQ(utf8sub("a\xe6", 2), "\xe6");
}

TEST(Text, TellsWhatATermOrAQueryMayHold) {
  // An empty text passes, and a full-width digit does not count as a digit.
  const std::pair<const char*, bool> digits[] = {{"", true}, {"0123", true}, {"12a", false}, {"-5", false},
                                                 {"1 2", false}, {"１", false}};
  for (const auto& [text, only] : digits) EXPECT_EQ(isHanAlphaNum(text), only) << text;
  const std::pair<const char*, bool> letters[] = {{"abcXYZ09", true}, {"ab_c", false}, {"", true}};
  for (const auto& [text, only] : letters) EXPECT_EQ(isHanAlpha(text), only) << text;
  // The ASCII "@" and "&" separate names and values in a query; their full-width forms are other
  // characters and pass.
  const std::pair<const char*, bool> names[] = {{"abc", true}, {"", true}, {"a@b", false}, {"a&b", false},
                                                {"＆＠", true}};
  for (const auto& [text, fits] : names) EXPECT_EQ(fitsInQuery(text), fits) << text;
}

// A line feed goes out as CR LF, and a character outside ASCII as one escape for each of its
// bytes.
TEST(Text, EscapesAllButLettersAndDigits) { EXPECT_EQ(escape("a b\nc-é@"), "a+b%0D%0Ac%2D%C3%A9%40"); }

TEST(Text, ReadsOnlyWholeFiniteNumbers) {
  // This is 2^53 + 1, which a double would round, so the text must be read as an integer.
  EXPECT_EQ(toInteger(" 9007199254740993\n"), 9007199254740993);
  EXPECT_EQ(toInteger("12.9"), 12);
  for (const char* bad : {"", "12a", "nan", "inf", "1e300"}) EXPECT_FALSE(toInteger(bad)) << bad;
  EXPECT_EQ(numberText(3.0), "3");
  EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
}

TEST(Text, CountsDown) {
  // 90061 seconds are a day, an hour, a minute and a second: mode 2 folds the day into 25 hours.
  // Mode -1 drops the seconds but keeps the colon before them. Zero hours are left out even after
  // a day, as in 86700. makeCountDownB rounds days up, so 86401 is two days, but hours and minutes
  // down, so 7199 is one hour.
  const std::pair<std::string, const char*> cases[] = {
      {makeCountDown(-5), "00:00"},        {makeCountDown(4.7), "00:04"},
      {makeCountDown(3599), "59:59"},      {makeCountDown(3600), "01:00:00"},
      {makeCountDown(86700), "1日05:00"},  {makeCountDown(90061, 2), "25:01:01"},
      {makeCountDown(3660, -1), "01:01:"}, {makeCountDown(90061, 0, true), "1日01時間01分01秒"},
      {makeCountDownB(86401), "2日"},      {makeCountDownB(86400), "1日"},
      {makeCountDownB(7199), "1時間"},     {makeCountDownB(0), "0秒"},
      {makeCountDown(60), "01:00"},        {makeCountDown(86399), "23:59:59"},
      {makeCountDown(86400), "1日00:00"},  {makeCountDown(1000000), "11日13:46:40"},
      {makeCountDown(3660, -1, true), "01時間01分"},
      {makeCountDownB(3600), "1時間"},     {makeCountDownB(3599), "59分"},
      {makeCountDownB(60), "1分"},         {makeCountDownB(59), "59秒"},
  };
  for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

}  // namespace
}  // namespace tulvex
