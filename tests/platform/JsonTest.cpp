/*
 * Parses short texts and reads them back through typed getters that never fail: a wrong type, a
 * number out of range or an absent member gives the caller's fallback. Text that can't be accepted
 * as a whole gives a value whose exists() is false.
 */
#include "io/Json.h"

#include <gtest/gtest.h>

TEST(Json, ReadsMembersAndTreatsAWrongTypeAsMissing) {
    const std::string text =
        R"({"n":-3,"whole":4.0,"half":0.5,"big":5000000000,"s":"a\"é","b":true,"l":[1,{"x":null}]})";
    const Json::Value root = Json::parse(text);
    EXPECT_EQ(root["n"].asInt(), -3);
    EXPECT_EQ(root["whole"].asInt(), 4);
    EXPECT_EQ(root["half"].asFloat(), 0.5f);
    EXPECT_EQ(root["big"].asInt64(), 5000000000);
    EXPECT_EQ(root["s"].asString(), "a\"é");
    EXPECT_TRUE(root["b"].asBool());
    EXPECT_TRUE(root["l"].at(1).has("x"));
    EXPECT_EQ(root.toText(), text);

    // 0.5 is not whole and 5000000000 does not fit 32 bits, so both count as the wrong type for
    // asInt().
    for (const char* name : {"half", "big", "s", "b", "l", "absent"}) EXPECT_EQ(root[name].asInt(7), 7) << name;
    // Looking inside a number gives a missing value that can be looked into again, so chains need
    // no checks between steps.
    EXPECT_EQ(root["n"]["deeper"].at(2).asString("none"), "none");
    EXPECT_TRUE(root.items().empty());
}

TEST(Json, MalformedTextIsMissing) {
    const std::string texts[] = {"",
                                 "{",
                                 "[1,]",
                                 "{} x",
                                 "nan",
                                 "\"\\ud800\"",
                                 std::string(100000, '['),
                                 std::string(65, '[') + std::string(65, ']')};
    for (const std::string& text : texts) EXPECT_FALSE(Json::parse(text).exists()) << text.substr(0, 20);
}

/// A list of zeros from a hostile server once cost gigabytes; the reader stops at its budget of values.
TEST(Json, TooManyValuesAreMissing) {
    const auto zeros = [](std::size_t count) {
        std::string text = "[0";
        for (std::size_t i = 1; i < count; ++i) text += ",0";
        return text + "]";
    };
    // The list counts as a value too: 99999 zeros and their list make 100000, and one more zero is
    // refused.
    EXPECT_EQ(Json::parse(zeros(99999)).size(), 99999u);
    EXPECT_FALSE(Json::parse(zeros(100000)).exists());
    EXPECT_FALSE(Json::parse(zeros(3000000)).exists());
    // Members count as well as elements: 60000 objects with one member each are 120000 values,
    // though the list has only 60001 elements.
    std::string objects = "[";
    for (int i = 0; i < 60000; ++i) objects += R"({"a":0},)";
    EXPECT_FALSE(Json::parse(objects + "{}]").exists());
}

TEST(Json, ExtremeNumbersReadAsTheFallback) {
    // Eleven decimals take the exponent down to -2147483650, just below what 32 bits hold.
    EXPECT_EQ(Json::parse("1.00000000001e-2147483639").asDouble(), 0);
    EXPECT_EQ(Json::parse("1e300").asFloat(2), 2);
    EXPECT_EQ(Json::parse("1e300").asInt64(2), 2);
}
