// The four arguments that describe a font for the list view and the grid.
#pragma once

#include "Channels.h"

#include <cstdint>
#include <optional>
#include <string>

enum class FontStyleWord { None, Bold, Italic, BoldItalic, Regular };

struct FontSpec {
    std::string face;       // empty: keep the platform's default face
    FontStyleWord style = FontStyleWord::None;
    int32_t points = 0;     // not range-checked
    int32_t color = 0;
};

// Compared exactly: letter case counts and nothing is trimmed.
FontStyleWord ReadFontStyleWord(const std::string& word);

// Face from FileArgs[2] (cut to 31 characters), style from FileArgs[1], colour from FileArgs[0],
// size from DataArgs[0]. No value only when the colour fails its final step.
std::optional<FontSpec> ReadFontSpec(const Channels& channels);
