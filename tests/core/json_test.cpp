/*
 * Feeds texts to Json::parse and checks what can be read back: lists in their several forms,
 * missing or unfit values, the limits on nesting and on the number of values, key order, and
 * numbers after a dump. Parsing does not throw on bad input here; it gives a value that is not
 * present, and the failure shows when a caller reads it through tryRead. The tests of the limits
 * pair an input that is refused with a large one that must still be read.
 */
#include "core/json.h"

#include <gtest/gtest.h>

#include "tests/support/cost.h"

namespace tulvex {
namespace {

std::vector<int> numbers(const Json& list) {
  return list.list([](const Json& item) { return item.toInt(); });
}

TEST(Json, TakesEveryFormOfAList) {
  // A map counts as a list in the numeric order of its keys: "1", "2", "10" give 7, 8, 9, where
  // text order would put "10" before "2". The third form is a list printed inside a text, and
  // numbers sent as texts or as 7.0 are converted.
  for (const char* text : {R"({"a":[7,8,9]})", R"({"a":{"10":9,"2":"8","1":7.0}})", R"({"a":"[7,\"8\",9]"})"}) {
    EXPECT_EQ(numbers(Json::parse(text)["a"]), (std::vector{7, 8, 9})) << text;
  }
  // List positions count from one when asked for by name, so "2" is the second item.
  EXPECT_EQ(Json::parse("[7,8]")["2"].toInt(), 8);
  // A step into something missing gives another missing value, so a chain of names needs no check
  // between its steps.
  EXPECT_FALSE(Json::parse("[]")["name"]["deeper"].present());
}

TEST(Json, WhatIsMissingOrOfTheWrongKindIsUnusable) {
  const auto gem = [](const Json& reply) { return reply["gem"].toInt(); };
  const std::string bottomless(100'000, '[');
  // "1e12" is a valid number but too large for an int, and the text before the deep one lacks its
  // closing brace.
  for (const char* text : {"", "NoData", "<html>", "{}", R"({"gem":null})", R"({"gem":"many"})", R"({"gem":[1]})",
                           R"({"gem":1e12})", R"({"gem":5)", bottomless.c_str()}) {
    EXPECT_FALSE(tryRead(Json::parse(text), gem)) << text;
  }
  EXPECT_EQ(tryRead(Json::parse(R"({"gem":"5"})"), gem), 5);
}

TEST(Json, AValueNestedDeeperThanSixtyFourIsRefusedWherePrintedBracketsAreNot) {
  const auto nested = [](int depth, const std::string& inside = "1") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
  };
  EXPECT_TRUE(Json::parse(nested(64)).present());
  EXPECT_FALSE(Json::parse(nested(65)).present());
  EXPECT_FALSE(Json::parse(nested(200'000)).present());
  // Brackets inside a text are letters; a list sent as text is nested as deep as it reads.
  const std::string printed = nested(10, "\"" + std::string(500, '[') + "\"");
  EXPECT_TRUE(Json::parse(printed).present());
  std::string deepText = nested(65);
  // The 65 brackets are a plain text to the outer parse, so the value is present; only reading it
  // as a list meets the depth limit, and then it is no container.
  EXPECT_TRUE(Json::parse("{\"a\":\"" + deepText + "\"}")["a"].present());
  EXPECT_FALSE(Json::parse("{\"a\":\"" + deepText + "\"}")["a"].isContainer());
}

TEST(Json, AValueOfMoreThanAMillionValuesIsRefusedQuicklyAndInLittleMemory) {
  std::string lists = "[";
  // Each round adds one empty list in three characters, so five million values fit into 15 MB.
  for (int i = 0; i < 5'000'000; ++i) lists += "[],";
  lists += "[]]";  // 15 MB, which would take half a gigabyte held
  const tests::Cost before = tests::Cost::now();
  EXPECT_FALSE(Json::parse(lists).present());
  const tests::Cost after = tests::Cost::now();
  EXPECT_LT(after.seconds - before.seconds, 3.0) << "generous, for the sanitizers";
  EXPECT_LT(after.peakMegabytes - before.peakMegabytes, 300);

  // The longest list of files that the game asks for is read.
  std::string files = "[";
  // Each entry is a map with five texts, six values in all, so the whole comes to about 600,000
  // and stays under the limit.
  for (int i = 0; i < 99'999; ++i) {
    files += R"({"id":"1","directory":"image/","name":"a.png","type":"5","modified":"1"},)";
  }
  // Puts the closing bracket in place of the last comma, which would make the text malformed.
  files.back() = ']';
  EXPECT_EQ(Json::parse(files).items().size(), 99'999u);
}

TEST(Json, AMapKeepsItsOrderAndALaterKeyReplacesAnEarlierOne) {
  // The key "b" keeps its first place but takes the later value 4, and a null that was parsed is
  // written out again.
  EXPECT_EQ(Json::parse(R"({"b":1,"a":{"y":[1,{"k":2}],"x":3},"b":4,"c":null})").dump(),
            R"({"b":4,"a":{"y":[1,{"k":2}],"x":3},"c":null})");
  for (const char* text : {R"({"a":1} x)", R"({"a":})", R"({"a" 1})", "[1,]"})
    EXPECT_FALSE(Json::parse(text).present());

  // A map of thousands of keys is read whole: the marks of a full download are one.
  std::string marks = "{";
  // Keys fall from 5000 to 1 while the values rise from 0. The entries come back by number, so "1"
  // is first and "5000", with value 0, is last; in text order "999" would be last.
  for (int i = 0; i < 5000; ++i)
    marks += (i ? "," : "") + ("\"" + std::to_string(5000 - i) + "\":" + std::to_string(i));
  const std::vector<Json::Entry> entries = Json::parse(marks + "}").entries();
  ASSERT_EQ(entries.size(), 5000);
  EXPECT_EQ(entries.front().first, "1");
  EXPECT_EQ(entries.back().second.toInt(), 0);
}

TEST(Json, NumbersSurviveWriting) {
  const double third = 1.0 / 3;
  // One above a power of two this high does not fit a double, so it survives only if integers are
  // kept as integers.
  const int64_t big = (int64_t{1} << 60) + 1;
  const Json back = Json::parse(Json::object({{"third", third}, {"big", big}}).dump());
  EXPECT_EQ(back["third"].toDouble(), third);
  EXPECT_EQ(back["big"].toInt64(), big);
  // A default Json is left out of the object, unlike a parsed null, and 2.0 is written without its
  // fraction.
  EXPECT_EQ(Json::object({{"z", 2.0}, {"gone", Json{}}, {"a", "x"}}).dump(), R"({"z":2,"a":"x"})");
}

}  // namespace
}  // namespace tulvex
