// quillpad's colour texts and the in-place reading of a colour text.
#include "ColorText.h"

#include "IntegerText.h"
#include "RgbText.h"

#include <cstdio>
#include <string_view>

namespace quill {

int32_t ResolveSystemColor(int32_t color, SystemColorLookup lookup)
{
    auto bits = static_cast<uint32_t>(color);
    if (!(bits & 0x80000000u) || !lookup) return color;
    return static_cast<int32_t>(lookup(static_cast<int>(bits & 0xFFu)));
}

int32_t SwapRedBlue(int32_t color)
{
    auto bits = static_cast<uint32_t>(color);
    return static_cast<int32_t>(((bits & 0xFFu) << 16) | (bits & 0xFF00u) | ((bits >> 16) & 0xFFu));
}

std::string ColorToHexText(int32_t color, SystemColorLookup lookup)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06X",
                  static_cast<unsigned>(SwapRedBlue(ResolveSystemColor(color, lookup))) & 0xFFFFFFu);
    return text;
}

std::string ColorToRgbText(int32_t color, SystemColorLookup lookup)
{
    return ::ColorToRgbText(ResolveSystemColor(color, lookup));
}

std::string ColorReportText(int32_t color, int32_t outputMode, SystemColorLookup lookup)
{
    return outputMode == 1 ? ColorToHexText(color, lookup) : ColorToRgbText(color, lookup);
}

std::optional<int32_t> ColorFromRgbTextInPlace(std::string& text)
{
    // Red and green: the text before the next comma (empty when there is none), removed with the
    // comma only once it has read.
    auto readLeading = [&text]() -> std::optional<int32_t> {
        size_t comma = text.find(',');
        std::string_view part = comma == std::string::npos ? std::string_view() : std::string_view(text).substr(0, comma);
        auto value = ReadInteger(part);
        if (value) text.erase(0, comma + 1);
        return value;
    };
    RgbParts parts;
    auto red = readLeading();
    auto green = red ? readLeading() : std::nullopt;
    auto blue = green ? ReadInteger(text) : std::nullopt;
    if (red && green && blue) parts = RgbParts{*red, *green, *blue};
    return ColorFromParts(parts);
}

} // namespace quill
