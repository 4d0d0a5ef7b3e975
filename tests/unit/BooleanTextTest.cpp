// Switch texts: the number step with the locale's separator, then the two words.
#include "BooleanText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fails stands for an empty result, kept apart from F: "yes" gives no value, while "0" gives a
// value that is false.
enum Expect { F, T, Fails };

struct BooleanCase {
    const char* text; // '#' stands for the decimal separator
    Expect expect;
};

// A number is true when it isn't zero. "1E-99999" counts as zero and so reads false, but "1E99999"
// is too large and gives no value. Blanks may surround a number, yet " True" fails.
const BooleanCase kBooleanCases[] = {
    {"1", T},      {"-2", T},      {"1E3", T},    {"2#5", T},     {"1e", T},      {"1E+", T},
    {"+0", F},     {"0", F},       {"  0  ", F},  {"0#0", F},     {"#", F},       {"#5", T},
    {"0E5", F},    {"1E-99999", F}, {"1E99999", Fails},
    {"TRUE", T},   {"true", T},    {"True", T},   {"FALSE", F},   {"false", F},   {"fAlSe", F},
    {"", Fails},   {"yes", Fails}, {"on", Fails}, {"T", Fails},   {" True", Fails}, {"True ", Fails},
    {"E5", Fails}, {"1 2", Fails}, {"--1", Fails}, {"1x", Fails}, {"##", Fails},
};

std::string WithSeparator(const char* text, char sep)
{
    std::string s = text;
    for (char& c : s)
        if (c == '#') c = sep;
    return s;
}

TEST(BooleanText, ReadsNumbersThenWordsWithEitherSeparator)
{
    for (char sep : {'.', ','}) {
        for (const BooleanCase& c : kBooleanCases) {
            std::string text = WithSeparator(c.text, sep);
            auto v = ReadBooleanText(text, sep);
            if (c.expect == Fails) {
                EXPECT_FALSE(v.has_value()) << '"' << text << '"';
            } else {
                // Stops the test when there is no value, since the next line reads through v.
                ASSERT_TRUE(v.has_value()) << '"' << text << '"';
                EXPECT_EQ(*v, c.expect == T) << '"' << text << '"';
            }
        }
    }
}

// "2,5" fails as a number under '.', and it is neither of the two words.
TEST(BooleanText, TheOtherSeparatorIsNoNumber)
{
    EXPECT_FALSE(ReadBooleanText("2,5", '.').has_value());
    EXPECT_FALSE(ReadBooleanText("2.5", ',').has_value());
}

} // namespace
