// One paint routine for WM_PAINT and WM_PRINTCLIENT, with the background left to it.
#pragma once

#include "Handles.h"

#include <windows.h>

namespace winkit {

// Answers the three paint messages through paint(HDC); false for any other message.
template <class Paint>
bool HandlePaintMessage(HWND hwnd, UINT msg, WPARAM wParam, LRESULT& result, Paint&& paint)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // The paint routine fills the whole client area, so erasing first would only flicker.
        result = 1;
        return true;
    case WM_PAINT: {
        PaintScope ps(hwnd);
        paint(ps.Get());
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    }
    return false;
}

} // namespace winkit
