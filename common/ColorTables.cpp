// The named colours of the colour list and the cells of the colour palette.
#include "ColorTables.h"

// Values are laid out as 0x00BBGGRR, red in the low byte: Maroon is 0x000080 and Navy 0x800000.
// The colour functions here return references to tables built on the first call and kept until the
// program ends, so callers need not copy them.
const std::vector<NamedColor>& StandardColors()
{
    static const std::vector<NamedColor> colors = {
        {0x000000, "Black"},  {0x000080, "Maroon"}, {0x008000, "Green"},   {0x008080, "Olive"},
        {0x800000, "Navy"},   {0x800080, "Purple"}, {0x808000, "Teal"},    {0x808080, "Gray"},
        {0xC0C0C0, "Silver"}, {0x0000FF, "Red"},    {0x00FF00, "Lime"},    {0x00FFFF, "Yellow"},
        {0xFF0000, "Blue"},   {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},   {0xFFFFFF, "White"},
    };
    return colors;
}

const std::vector<NamedColor>& ExtendedColors()
{
    static const std::vector<NamedColor> colors = {
        {0xC0DCC0, "Money Green"}, {0xF0CAA6, "Sky Blue"}, {0xF0FBFF, "Cream"}, {0xA4A0A0, "Medium Gray"},
    };
    return colors;
}

// A value does not identify a cell: 0x400040 stands at indexes 38 and 46, so a search by colour
// stops at the first.
const std::vector<int32_t>& PaletteColors()
{
    // Five shades (light to dark) of eight hues; the last row runs from white to black.
    static const std::vector<int32_t> colors = {
        0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF,
        0x0000FF, 0x00FFFF, 0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF,
        0x404080, 0x4080FF, 0x00FF00, 0x808000, 0x804000, 0xFF8080, 0x400080, 0x8000FF,
        0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000, 0x800080, 0xFF0080,
        0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040,
        0x000000, 0x008080, 0x408080, 0x808080, 0x808040, 0xC0C0C0, 0x400040, 0xFFFFFF,
    };
    return colors;
}

// The top byte must be 0xFF, which no table entry has; -1 passes too.
bool IsSystemColor(int32_t value) { return (static_cast<uint32_t>(value) & 0xFF000000u) == 0xFF000000u; }

// Does not test the top byte, so check IsSystemColor first: 0xFF000005 gives 5, but plain red
// 0x0000FF would give 255.
int SystemColorIndex(int32_t value) { return static_cast<int>(static_cast<uint32_t>(value) & 0xFFu); }
