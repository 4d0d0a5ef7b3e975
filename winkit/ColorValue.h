// Colour values (plain RGB or a system colour index) turned into what GDI draws with.
#pragma once

#include "ColorTables.h"

#include <windows.h>

namespace winkit {

inline COLORREF ResolveColor(int32_t value)
{
    if (IsSystemColor(value)) return GetSysColor(SystemColorIndex(value));
    return static_cast<COLORREF>(value) & 0x00FFFFFF;
}

// The same under the name the form's code uses.
inline COLORREF ColorToRGB(int32_t value) { return ResolveColor(value); }

// Black or white, whichever reads better on the given background.
inline COLORREF ContrastText(COLORREF background)
{
    int luma = GetRValue(background) * 299 + GetGValue(background) * 587 + GetBValue(background) * 114;
    return luma > 128000 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

} // namespace winkit
