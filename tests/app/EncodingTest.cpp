/*
 * Fixes the exact bytes of three formats: Base64 for saved values, the JSON text of SSJSONObject
 * and the scrambling of assets. Expected results are literals, so a change of format shows even
 * where writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include "app/AssetDecoder.h"
#include "app/SSJSONObject.h"
#include "app/SavedValue.h"
#include "io/Json.h"

namespace {

// Takes the content by value because the decoder works in place and shortens the size. For the
// plist variant one more byte is returned, so that a test can see the zero written behind the
// data.
std::string decoded(std::string content, int key, decltype(&vkr_DataDecodeFun) decode = vkr_DataDecodeFun) {
    std::uint64_t size = content.size();
    decode("a.png", reinterpret_cast<unsigned char*>(content.data()), &size, key);
    return content.substr(0, size + (decode == vkr_DataDecodeFun_plist ? 1 : 0));
}

}  // namespace

TEST(SavedValue, IsStandardBase64) {
    // The last case has a zero byte inside, hence the explicit length of 4, and its result uses
    // both "/" and "+".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\0\xfb", 4), "//4A+w=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeSavedValue(bytes), text);
        EXPECT_EQ(decodeSavedValue(text), bytes);
    }
}

TEST(SavedValue, DecodesUpToTheFirstForeignCharacter) {
    // A single leftover character holds 6 bits, less than a byte, so the "Y" in "Zm9vY" is
    // dropped. Before the line break stand 6 characters, 36 bits, which give the 4 bytes "foob".
    const std::pair<std::string, std::string> cases[] = {
        {"Zg", "f"}, {"Zm8", "fo"}, {"Zm9vY", "foo"}, {"Zm9vYm\nFy", "foob"}, {"Zg==Zg==", "f"}, {"!Zm9v", ""},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(decodeSavedValue(text), bytes) << text;
}

TEST(SSJSONObject, WritesItsLatestNonEmptyPairsInKeyOrder) {
    SSJSONObject object;
    EXPECT_EQ(object.toJson(), "{}");
    object.setString("b", "1");
    object.setString("a", "2");
    object.setString("b", "3");
    // An empty value is ignored rather than stored, so "a" keeps its "2"; the empty key below is
    // ignored too.
    object.setString("a", "");
    object.setString("", "4");
    EXPECT_EQ(object.toJson(), R"({"a":"2","b":"3"})");
}

TEST(SSJSONObject, AValueCannotAddMembers) {
    // Written without escapes, the quotes would end the value early and start a second member
    // "gold".
    const std::string hostile = "x\",\"gold\":\"9\\\n\xc3\xa9";
    SSJSONObject object;
    object.setString("name", hostile);
    const Json::Value read = Json::parse(object.toJson());
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(read["name"].asString(), hostile);
}

TEST(AssetDecoder, UnscramblesOnlyWhatEndsWithTheMarker) {
    // 'A' is 0x41, and 0x41 ^ 0x20 = 0x61 is 'a'. The marker is cut off.
    EXPECT_EQ(decoded("ABCdataencrypto", 0x20), "abc");
    // The key is -224 here, whose low byte is again 0x20; just that byte matters.
    EXPECT_EQ(decoded("ABCdataencrypto", -0x100 + 0x20), "abc");
    EXPECT_EQ(decoded("dataencrypto", 0x20), "");
    // A marker with one wrong letter or in another place does not count, and the content stays as
    // it is.
    for (const char* plain : {"", "short", "ABCdataencryptO", "dataencryptoABC"})
        EXPECT_EQ(decoded(plain, 0x20), plain);
    EXPECT_EQ(decoded("ABCdataencrypto", 0x20, vkr_DataDecodeFun_plist), std::string("abc", 4));
}
