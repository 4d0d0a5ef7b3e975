// Colour texts: the lenient reader, the digit-shifting limit, and the two writers.
#include "RgbText.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kFails = 0x7EADBEEF; // marks a text whose final step must fail

struct ColorCase {
    const char* text;
    int32_t color;
};

const ColorCase kColorCases[] = {
    {"255,128,0", 33023},
    {"0,0,255", 0xFF0000},
    {"1,2,3", 1 + 256 * 2 + 65536 * 3},
    {" 10, 20, 30", 10 + 256 * 20 + 65536 * 30},
    {"$FF,0x80,x10", 255 + 256 * 128 + 65536 * 16},
    {"", 0},
    {"10", 0},
    {"10,20", 0},
    {"10,20,30,40", 0},   // the blue text keeps the further comma and fails
    {"10 ,20,30", 0},     // a blank after a part
    {"1.5,2,3", 0},
    {",,", 0},
    {"9999999999,0,0", 0}, // out of the reader's range
    {"256,0,0", 256},       // red spills into green
    {"0,256,0", 65536},     // green spills into blue
    {"-1,0,0", -1},         // eight F digits read as -1
    {"0,0,-1", kFails},     // more than eight significant digits
    {"0,-1,0", kFails},
    {"0,0,256", 0x1000000},  // seven digits still read
};

TEST(RgbText, ColorFromRgbTextFollowsTheJoinedHexRule)
{
    for (const ColorCase& c : kColorCases) {
        auto v = ColorFromRgbText(c.text);
        if (c.color == kFails) {
            EXPECT_FALSE(v.has_value()) << c.text;
        } else {
            ASSERT_TRUE(v.has_value()) << c.text;
            EXPECT_EQ(*v, c.color) << c.text;
        }
    }
}

TEST(RgbText, ColorToRgbTextWritesTheLowBytesOnly)
{
    const struct {
        int32_t color;
        const char* text;
    } cases[] = {
        {33023, "255,128,0"},
        {0, "0,0,0"},
        {static_cast<int32_t>(0xFF00000A), "10,0,0"}, // clActiveBorder: a system colour is not resolved
        {0x00FFFFFF, "255,255,255"},
        {-1, "255,255,255"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToRgbText(c.color), c.text);
}

TEST(RgbText, HexTextCutsEachPartToEightBits)
{
    const struct {
        const char* text;
        const char* hex; // nullptr: no value
    } cases[] = {
        {"255,128,0", "FF8000"},
        {"256,-1,15", "00FF0F"},
        {"0,0,-1", "0000FF"},
        {"1,2", nullptr},
        {"", nullptr},
        {"a,b,c", nullptr},
    };
    for (const auto& c : cases) {
        auto hex = RgbTextToHex(c.text);
        if (!c.hex) {
            EXPECT_FALSE(hex.has_value()) << c.text;
        } else {
            ASSERT_TRUE(hex.has_value()) << c.text;
            EXPECT_EQ(*hex, c.hex) << c.text;
        }
    }
}

} // namespace
