// The four arguments that describe a font for the list view and the grid.
#include "FontSpec.h"

#include "RgbText.h"

namespace {
// The system's face-name limit (LF_FACESIZE less the terminator).
constexpr size_t kMaxFaceLength = 31;
}

FontStyleWord ReadFontStyleWord(const std::string& word)
{
    if (word == "BOLD") return FontStyleWord::Bold;
    if (word == "ITALIC") return FontStyleWord::Italic;
    if (word == "BOLDITALIC") return FontStyleWord::BoldItalic;
    if (word == "REGULAR") return FontStyleWord::Regular;
    return FontStyleWord::None;
}

std::optional<FontSpec> ReadFontSpec(const Channels& channels)
{
    auto color = ColorFromRgbText(channels.FileArgs[0]);
    if (!color) return std::nullopt;
    FontSpec spec;
    spec.face = channels.FileArgs[2].substr(0, kMaxFaceLength);
    spec.style = ReadFontStyleWord(channels.FileArgs[1]);
    spec.points = channels.DataArgs[0];
    spec.color = *color;
    return spec;
}
