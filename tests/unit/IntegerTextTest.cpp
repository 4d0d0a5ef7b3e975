// The integer reader: accepted forms, range limits and every way a text fails to read.
#include "IntegerText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct IntegerCase {
    const char* text;
    bool reads;
    int32_t value;
};

const IntegerCase kIntegerCases[] = {
    {"0", true, 0},
    {"42", true, 42},
    {"   42", true, 42},
    {"+7", true, 7},
    {"-7", true, -7},
    {"  -0", true, 0},
    {"2147483647", true, INT_MAX},
    {"-2147483648", true, INT_MIN},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
    {"00000000000000000012", true, 12},
    {"$FF", true, 255},
    {"xff", true, 255},
    {"X10", true, 16},
    {"0x80", true, 128},
    {"0X7fffffff", true, INT_MAX},
    {"$FFFFFFFF", true, -1},
    {"$80000000", true, INT_MIN},
    {"-$1", true, -1},
    {"-x10", true, -16},
    {"$000000000FF", true, 255},  // leading zeros are not significant
    {"$100000000", false, 0},      // nine significant digits
    {"", false, 0},
    {" ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"x", false, 0},
    {"12 ", false, 0},   // nothing may follow the digits
    {"\t12", false, 0},  // only the space character is a leading blank
    {"1.5", false, 0},
    {"- 1", false, 0},
    {"+-1", false, 0},
    {"$G", false, 0},
    {"12a", false, 0},
    {"0x0x1", false, 0},
};

TEST(IntegerText, ReadsExactlyTheAcceptedForms)
{
    for (const IntegerCase& c : kIntegerCases) {
        auto v = ReadInteger(c.text);
        EXPECT_EQ(v.has_value(), c.reads) << '"' << c.text << '"';
        if (v && c.reads) {
            EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
        }
    }
}

} // namespace
