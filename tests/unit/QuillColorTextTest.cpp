// quillpad's colour texts: the two result forms with system colours resolved, and the in-place reading
// that leaves the unread rest of the text behind.
#include "ColorText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// A stand-in for GetSysColor: index 10 (the active border) is a recognisable colour.
uint32_t FakeSystemColor(int index) { return index == 10 ? 0x00C0B0A0u : 0x00010203u * static_cast<uint32_t>(index); }

constexpr int32_t kActiveBorder = static_cast<int32_t>(0xFF00000Au);

TEST(QuillColorText, SwapRedBlue)
{
    EXPECT_EQ(quill::SwapRedBlue(0x000080FF), 0x00FF8000);
    EXPECT_EQ(quill::SwapRedBlue(0x00123456), 0x00563412);
    EXPECT_EQ(quill::SwapRedBlue(static_cast<int32_t>(0xFF0000FFu)), 0x00FF0000) << "the highest byte is cleared";
}

TEST(QuillColorText, ResultFormsResolveSystemColours)
{
    struct Case {
        int32_t color;
        const char* hex;
        const char* rgb;
    } cases[] = {
        {0x000080FF, "#FF8000", "255,128,0"},
        {0, "#000000", "0,0,0"},
        {0x00FFFFFF, "#FFFFFF", "255,255,255"},
        {0x00010203, "#030201", "3,2,1"},
        // A system colour gives the colour it stands for, not its low bytes (unlike kexlet's text).
        {kActiveBorder, "#A0B0C0", "160,176,192"},
        // Any value with the highest bit set counts as a system colour.
        {static_cast<int32_t>(0x8000000Au), "#A0B0C0", "160,176,192"},
        // The highest byte of an ordinary value is dropped.
        {0x7F0000FF, "#FF0000", "255,0,0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quill::ColorToHexText(c.color, FakeSystemColor), c.hex) << std::hex << c.color;
        EXPECT_EQ(quill::ColorToRgbText(c.color, FakeSystemColor), c.rgb) << std::hex << c.color;
        EXPECT_EQ(quill::ColorReportText(c.color, 1, FakeSystemColor), c.hex);
        for (int32_t mode : {0, -1, -100, 2})
            EXPECT_EQ(quill::ColorReportText(c.color, mode, FakeSystemColor), c.rgb) << "mode " << mode;
    }
}

TEST(QuillColorText, ReadingInPlaceLeavesTheUnreadRest)
{
    struct Case {
        const char* text;
        std::optional<int32_t> color; // no value: the joined colour does not read
        const char* left;
    } cases[] = {
        {"255,128,0", 0x000080FF, "0"},
        {"0,0,255", 0x00FF0000, "255"},
        {" 10, 20, 30", 10 + 256 * 20 + 65536 * 30, " 30"},
        {"$FF,0x80,x10", 0x001080FF, "x10"},
        {"256,0,0", 256, "0"},
        {"-1,0,0", -1, "0"},
        // A part that does not read stops the removal there and gives black.
        {"10,20", 0, "20"},
        {"abc", 0, "abc"},
        {"", 0, ""},
        {"10", 0, "10"},
        {"1,x,3", 0, "x,3"},
        {"1,2,3,4", 0, "3,4"},
        {"10 ,20,30", 0, "10 ,20,30"},
        {",2,3", 0, ",2,3"},
        {"1,,3", 0, ",3"},
        {"1,2,", 0, ""},
        // The join fails: nothing to set, the blue text stays.
        {"0,0,-1", std::nullopt, "-1"},
        {"0,-1,0", std::nullopt, "0"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(quill::ColorFromRgbTextInPlace(text), c.color) << '"' << c.text << '"';
        EXPECT_EQ(text, c.left) << '"' << c.text << '"';
    }
}

} // namespace
