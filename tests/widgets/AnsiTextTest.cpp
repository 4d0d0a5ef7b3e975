// Wide system texts as plug-in texts: a text the ANSI code page cannot hold is refused, not turned into
// a look-alike (the test run pins code page 1252).
#include "AnsiText.h"

#include <gtest/gtest.h>

using namespace winkit;

namespace {

TEST(AnsiText, ATextThatLosesCharactersIsRefused)
{
    ASSERT_EQ(GetACP(), 1252u);
    const struct {
        const wchar_t* text;
        const char* exact;  // null: refused
        const char* shown;
    } cases[] = {
        {L"C:\\", "C:\\", "C:\\"},
        {L"C:\\users\\J\u00f6rg", "C:\\users\\J\xf6rg", "C:\\users\\J\xf6rg"},
        {L"", "", ""},
        {L"C:\\\u0416urnal", nullptr, "C:\\?urnal"},
        // A best-fit look-alike (a with macron as a) would name another folder.
        {L"C:\\\u0101", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        auto exact = ExactAnsi(c.text);
        if (c.exact) {
            ASSERT_TRUE(exact);
            EXPECT_EQ(*exact, c.exact);
        } else {
            EXPECT_FALSE(exact);
        }
        if (c.shown) {
            EXPECT_EQ(DisplayAnsi(c.text), c.shown);
        }
    }
    EXPECT_EQ(ExactAnsi(nullptr), std::string());
}

} // namespace
