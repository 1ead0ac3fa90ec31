/*
 * Checks that readName keeps names up to the limit whole, cuts longer ones at a character
 * boundary, and falls back to the given default.
 */
#include <gtest/gtest.h>

#include "api/names.h"
#include "core/text.h"

namespace tulvex::api {
namespace {

TEST(Names, AnHonestNameIsReadWholeAndALongerOneAsLongAsANameCanBe) {
  const std::string family = "👨‍👩‍👧‍👦";  // seven characters
  std::string families, directions;
  for (int i = 0; i < 7; ++i) families += family;
  // Two characters in three bytes, so kLongestName characters take 3 * kLongestName / 2 bytes.
  for (int i = 0; i < 100; ++i) directions += "aא";
  const std::pair<std::string, std::string> cases[] = {
      {"ベテラン", "ベテラン"},
      {"Ｔｕｌｖｅｘの勇者", "Ｔｕｌｖｅｘの勇者"},
      {families, families},                                      // the longest honest form of seven places
      {directions, directions.substr(0, 3 * kLongestName / 2)},  // cut between characters, never inside one
      {std::string(100, 'x'), std::string(kLongestName, 'x')},
  };
  for (const auto& [sent, read] : cases) {
    EXPECT_EQ(readName(Json::parse(R"({"name":")" + sent + R"("})")["name"]), read) << sent.substr(0, 12);
  }
  // A reply without the field gives the fallback.
  EXPECT_EQ(readName(Json::parse("{}")["name"], ""), "");
}

}  // namespace
}  // namespace tulvex::api
