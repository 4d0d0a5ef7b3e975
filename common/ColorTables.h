// The named colours of the colour list and the cells of the colour palette, as colour values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct NamedColor {
    int32_t value;     // a colour value: 0x00BBGGRR, or 0xFF0000nn for system colour nn
    const char* name;  // the readable name shown in the list
};

// The sixteen standard colours, then the four extended ones, in list order.
const std::vector<NamedColor>& StandardColors();
const std::vector<NamedColor>& ExtendedColors();

// The cells of the colour palette, row by row.
const std::vector<int32_t>& PaletteColors();

// System colours carry 0xFF in the high byte and the system colour index in the low byte.
constexpr int32_t kSystemColorFlag = static_cast<int32_t>(0xFF000000u);
constexpr int32_t kActiveBorderColor = kSystemColorFlag | 10;
bool IsSystemColor(int32_t value);
int SystemColorIndex(int32_t value);
