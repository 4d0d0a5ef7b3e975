// Colour texts: three comma-separated integer parts, red first, and their colour values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct RgbParts {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};

// Splits at the first two commas (the blue text keeps any further commas) and reads each part.
// No value when any part does not read as an integer.
std::optional<RgbParts> ReadRgbParts(std::string_view text);

// Joins the parts as blue, green, red in hexadecimal behind a dollar sign (each part as an unsigned
// 32-bit number, at least two digits) and reads that back. Parts beyond 0..255 shift the others up;
// no value when the joined text has more than eight significant digits.
std::optional<int32_t> ColorFromParts(const RgbParts& parts);

// Reads a colour text; black when the parts do not read. No value only when the final join fails.
std::optional<int32_t> ColorFromRgbText(std::string_view text);

// The three low bytes as decimal text, red first; the high byte (a system colour's mark) is ignored.
std::string ColorToRgbText(int32_t color);

// Six upper-case hexadecimal digits, red first, each part cut to its low 8 bits; no value when a part
// does not read.
std::optional<std::string> RgbTextToHex(std::string_view text);
