// Colour texts: three comma-separated integer parts, red first, and their colour values.
#include "RgbText.h"

#include "IntegerText.h"

#include <cstdio>

// Converts between colour texts, their three parts and 0x00BBGGRR values. ReadRgbParts does the
// splitting for both text readers. ColorFromParts goes through hexadecimal text, so the digit
// limit in ReadInteger decides which oversized parts still give a colour.
std::optional<RgbParts> ReadRgbParts(std::string_view text)
{
    auto cut = [&text]() {
        size_t comma = text.find(',');
        // With no comma the part is empty and nothing is removed; the empty part then fails to read.
        if (comma == std::string_view::npos) return std::string_view();
        std::string_view part = text.substr(0, comma);
        text.remove_prefix(comma + 1);
        return part;
    };
    // cut shortens text itself, so red must be taken before green, and what remains is blue.
    std::string_view redText = cut();
    std::string_view greenText = cut();
    std::string_view blueText = text;
    auto red = ReadInteger(redText);
    auto green = ReadInteger(greenText);
    auto blue = ReadInteger(blueText);
    if (!red || !green || !blue) return std::nullopt;
    return RgbParts{*red, *green, *blue};
}

std::optional<int32_t> ColorFromParts(const RgbParts& parts)
{
    char joined[40];
    // The width is only a minimum: red 256 with the others zero gives $0000100, which reads as
    // green 1. Three eight-digit parts need 26 bytes with the dollar sign and terminator.
    std::snprintf(joined, sizeof joined, "$%02X%02X%02X", static_cast<unsigned>(parts.blue),
                  static_cast<unsigned>(parts.green), static_cast<unsigned>(parts.red));
    return ReadInteger(joined);
}

std::optional<int32_t> ColorFromRgbText(std::string_view text)
{
    auto parts = ReadRgbParts(text);
    return ColorFromParts(parts ? *parts : RgbParts{});
}

std::string ColorToRgbText(int32_t color)
{
    auto bits = static_cast<uint32_t>(color);
    char text[16];
    std::snprintf(text, sizeof text, "%u,%u,%u", bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
    return text;
}

std::optional<std::string> RgbTextToHex(std::string_view text)
{
    auto parts = ReadRgbParts(text);
    if (!parts) return std::nullopt;
    char hex[8];
    // The masks keep each part to two digits, so the text fits its buffer; -1 becomes FF and 256
    // becomes 00.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned>(parts->red) & 0xFF,
                  static_cast<unsigned>(parts->green) & 0xFF, static_cast<unsigned>(parts->blue) & 0xFF);
    return std::string(hex);
}
