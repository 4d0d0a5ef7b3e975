// A plain container window in one colour, without a bevel; passes its children's notifications back.
#include "Panel.h"

#include "WindowClass.h"

namespace winkit {

// Fills itself with one colour and hosts child controls. SetColor swaps the brush that
// HandleMessage fills with, and child notifications go through Reflect first, then to the default
// handling if unclaimed.
bool Panel::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass("WinkitPanel", Window::WindowProc);
    if (!className) return false;
    return CreateOwn(className, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, parent, bounds, "", id);
}

void Panel::SetColor(COLORREF color)
{
    // The new brush is made first, so a failure keeps the old colour.
    Brush brush(CreateSolidBrush(color));
    if (!brush) return;
    brush_ = std::move(brush);
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT Panel::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // Both messages carry the device context in wParam, so one fill serves them; only the erase
    // must answer nonzero.
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
        RECT r{};
        GetClientRect(Handle(), &r);
        // Until a colour is set, the system's button face brush is used.
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush_ ? brush_.Get() : GetSysColorBrush(COLOR_BTNFACE));
        return msg == WM_ERASEBKGND ? 1 : 0;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM: {
        LRESULT result = 0;
        if (Reflect(msg, wParam, lParam, result)) return result;
        return Default(msg, wParam, lParam);
    }
    default:
        return Default(msg, wParam, lParam);
    }
}

} // namespace winkit
