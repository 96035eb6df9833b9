/*
 * Pins down JSON parsing and printing by comparing exact text. Parsing forgives surplus commas but
 * gives an empty result for other malformed or too deeply nested input, so callers have to test it
 * before use.
 */
#include <gtest/gtest.h>

#include "platform/json.h"

namespace km {
namespace {

TEST(Json, EmptyElementsAreSkippedOutsideStrings) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"([1,2,])", R"([1,2])"},
      {R"({"a":1,})", R"({"a":1})"},
      {R"([,1,,2, ,])", R"([1,2])"},
      {"[\n  {\"a\": [1,],},\n]", R"([{"a":[1]}])"},
      {R"([",]", "}", "a\",]"])", R"([",]","}","a\",]"])"},
      {R"({"z":1,"a":2})", R"({"z":1,"a":2})"},  // members keep their order
  };
  for (const auto& c : cases) {
    const auto value = ParseJson(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(DumpJson(*value), c.expected) << c.text;
  }
}

TEST(Json, MalformedOrTooDeepTextGivesNothing) {
  // A member without a value and a comma outside a container are errors, not empty elements to
  // skip.
  for (const char* text : {"", "[1", R"({"a":,})", R"({"a" 1})", "1,", R"(["open)", "[\"\\", "\"\xff\""})
    EXPECT_FALSE(ParseJson(text)) << text;
  // 65 levels exceed the default limit but pass when the limit is 65, so a depth equal to the
  // limit is allowed.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  EXPECT_FALSE(ParseJson(deep));
  EXPECT_TRUE(ParseJson(deep, 65));
  // Brackets inside strings are not nesting.
  EXPECT_TRUE(ParseJson("[\"" + std::string(100, '[') + "\"]", 2));
}

TEST(Json, FloatsPrintShortAndStayFloats) {
  const Json record = {{"a", JsonFloat(0.1f)},
                       {"b", JsonFloat(3.0f)},
                       {"c", JsonFloat(-2.5e-7f)},
                       {"d", JsonFloat(16777216.f)}};
  // Widened to double, 0.1f would print as 0.10000000149011612; the short text still reads back as
  // the same float.
  EXPECT_EQ(DumpJson(record), R"({"a":0.1,"b":3.0,"c":-2.5e-07,"d":16777216.0})");
  EXPECT_EQ(ParseJson(DumpJson(record))->at("a").get<float>(), 0.1f);
}

TEST(Json, DumpReplacesBrokenUtf8InsteadOfFailing) {
  // 0xFF cannot occur in UTF-8 and becomes U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(DumpJson(Json("a\xff")), "\"a\xEF\xBF\xBD\"");
}

TEST(Json, TextOfAMemberHasNoQuotes) {
  const Json answer = *ParseJson(R"({"s":"say \"hi\"","n":12,"f":1.5,"b":true,"o":{"k":"v"},"z":null})");
  const struct {
    const char* key;
    const char* expected;
  } cases[] = {{"s", "say hi"}, {"n", "12"},   {"f", "1.5"},   {"b", "true"},
               {"o", "{k:v}"},  {"z", "null"}, {"missing", ""}};
  // Quotes inside a value go too, and a null member reads as "null", unlike a missing one.
  for (const auto& c : cases) EXPECT_EQ(JsonText(answer, c.key), c.expected) << c.key;
  EXPECT_EQ(JsonText(Json::array({1}), "s"), "");
}

}  // namespace
}  // namespace km
