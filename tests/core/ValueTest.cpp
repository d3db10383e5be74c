/*
 * Pins down how the loosely typed Value reads, orders and copies its data, and how JSON, byte
 * encodings and UTF-8 text are turned into values and back. Broken input must give an absent
 * value, a replacement character or an empty result, not an exception.
 */
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Value, ReadingNeverFails) {
    const Value reply =
        Json::decode(R"({"gold":"120","zero":0,"off":false,"items":[5,6],"none":[],"big":9007199254740993})");
    EXPECT_EQ(reply["gold"].toInt(), 120);
    // This is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through one.
    EXPECT_EQ(reply["big"].toInt(), 9007199254740993);
    EXPECT_EQ(reply["gold"]["deeper"][3].optInt(), std::nullopt);
    // The number zero counts as true; false does not.
    EXPECT_TRUE(reply["zero"]);
    EXPECT_FALSE(reply["off"]);
    EXPECT_TRUE(reply.has("off"));
    // Lists count from 1, so index 0 is absent, and the text "1" reaches the same item as the
    // number.
    EXPECT_EQ(reply["items"][2], 6);
    EXPECT_EQ(reply["items"]["1"], 5);
    EXPECT_TRUE(reply["items"][0].isAbsent());
    EXPECT_TRUE(reply["none"].isMap());
    // Reading text as a number is allowed, but equality still tells the two kinds apart.
    EXPECT_NE(reply["gold"], 120);
    EXPECT_EQ(Value(-2.5).toInt(), -3);
}

TEST(Value, MapsWalkNumericKeysByNumber) {
    std::string keys;
    for (const auto& [key, member] : Json::decode(R"({"b":1,"10":1,"07":1,"9":1,"-1":1})").entries())
        keys += key.toText() + " ";
    // "07" is no canonical number, so it sorts as text after the numeric keys.
    EXPECT_EQ(keys, "-1 9 10 07 b ");
}

TEST(Value, CopiesAreIndependentAndReferencesStay) {
    Value record;
    // This reference must stay valid through the 50 insertions below.
    Value& bag = record.edit("bag");
    for (int key = 0; key < 50; ++key) record.set(key, key);
    const Value before = record;
    bag.add(7, 3);
    EXPECT_EQ(record["bag"][7], 3);
    EXPECT_TRUE(before["bag"].isAbsent());
    // The source lives inside the target, so it must outlast the clearing of the old content.
    record = record["bag"];
    EXPECT_EQ(Json::encode(record), R"({"7":3})");
}

TEST(Json, WritesShortestNumbersAndEscapes) {
    // Absent members such as e are left out, while an empty map is written.
    const Value value{{"a", 3.0},          {"b", 0.1 + 0.2}, {"c", "q\"\n\x01\xFF"},
                      {"d", Value::map()}, {"e", Value()},   {"f", 1.7e15}};
    EXPECT_EQ(Json::encode(value),
              "{\"a\":3,\"b\":0.3,\"c\":\"q\\\"\\n\\u0001\uFFFD\",\"d\":{},\"f\":1700000000000000}");
}

TEST(Json, RefusesBadInput) {
    // The last text nests 100000 lists and must be refused without exhausting the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1,]"),
                                    std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_FALSE(Json::parse(text).has_value()) << text.substr(0, 20);
    // Numbers at the ends of the range are read within reach of each other.
    EXPECT_EQ(Json::decode("[9223372036854775807,-9223372036854775808,18446744073709551615,-1e300]"),
              Value::list({Int{1} << 61, -(Int{1} << 61), Int{1} << 61, -static_cast<double>(Int{1} << 61)}));
    // A stray byte costs only its own character.
    EXPECT_EQ(Json::decode("[\"\xC3\", \"ok\"]"), Value::list({"\uFFFD", "ok"}));
}

TEST(Codec, EncodesKnownBytes) {
    EXPECT_EQ(Codec::base64Encode("\xFB\xFF\xFEhi"), "+//+aGk=");
    EXPECT_EQ(Codec::base64Decode("+//+aGk="), "\xFB\xFF\xFEhi");
    EXPECT_EQ(Codec::base64Decode("a*"), std::nullopt);
    // A line feed is encoded as CR LF and decoding folds the pair back; percent signs without two
    // hex digits stay as they are.
    EXPECT_EQ(Codec::urlEncode("a b_~.-\né"), "a+b%5F%7E.-%0D%0A%C3%A9");
    EXPECT_EQ(Codec::urlDecode("a+b%5f%0D%0A100%%4"), "a b_\n100%%4");
    EXPECT_EQ(Codec::readInt32("\xFF\xFF\xFF\xFE"), -2);
    // From offset 1 just three bytes remain, too few for an integer.
    EXPECT_EQ(Codec::readInt32("abcd", 1), std::nullopt);
}

TEST(Utf8, BrokenSequencesCountAsOneCharacter) {
    EXPECT_EQ(Utf8::decode("a战\xE6\x9C"), U"a战\uFFFD");
    // An overlong two-byte form gives one replacement character, not two.
    EXPECT_EQ(Utf8::decode("\xC0\x80z"), U"\uFFFDz");
    EXPECT_EQ(Utf8::prefix("战机x", 2), "战机");
}

} // namespace
} // namespace sortie
