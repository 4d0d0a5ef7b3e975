// quillpad's colour texts: the decimal and hexadecimal result forms (system colours resolved first),
// and the reading of a colour text in place, which leaves the unread rest in the value cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quill {

// The RGB value Windows gives for a system colour index (GetSysColor in the plug-in, a table in tests).
using SystemColorLookup = uint32_t (*)(int index);

// A system colour (highest bit set) replaced by the colour its lowest byte names; others unchanged.
int32_t ResolveSystemColor(int32_t color, SystemColorLookup lookup);

// The lowest and third bytes exchanged, the highest byte cleared.
int32_t SwapRedBlue(int32_t color);

// "#RRGGBB", upper-case digits.
std::string ColorToHexText(int32_t color, SystemColorLookup lookup);
// "R,G,B" in decimal, red first.
std::string ColorToRgbText(int32_t color, SystemColorLookup lookup);

// The colour-dialog commands' report: hexadecimal when the mode is 1, decimal otherwise.
std::string ColorReportText(int32_t color, int32_t outputMode, SystemColorLookup lookup);

// Reads "R,G,B" from text itself: each of red and green is removed with its comma once it has read,
// blue is read but stays; at the first part that does not read the removal stops and the colour is
// black. No value when the three parts read but do not join into a colour (the text then holds the
// blue part).
std::optional<int32_t> ColorFromRgbTextInPlace(std::string& text);

} // namespace quill
