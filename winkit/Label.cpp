// A static text drawn in its own font and colour, over its own colour or over the parent's background.
#include "Label.h"
#include "PaintMessages.h"

#include "WindowClass.h"

namespace winkit {

bool Label::Create(HWND parent, const RECT& bounds, UINT id, const std::string& caption)
{
    const char* className = RegisterWidgetClass("WinkitLabel", Window::WindowProc);
    if (!className) return false;
    return CreateOwn(className, WS_CHILD | WS_CLIPSIBLINGS, 0, parent, bounds, caption.c_str(), id);
}

void Label::SetTextColor(COLORREF color)
{
    textColor_ = color;
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::Paint(HDC dc)
{
    RECT r{};
    GetClientRect(Handle(), &r);
    if (transparent_) PaintParentBackground(dc);
    else FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    SelectGuard font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, textColor_);
    std::string caption = Text();
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_LEFT | DT_TOP | DT_EXPANDTABS);
}

LRESULT Label::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT: {
        LRESULT r = Default(msg, wParam, lParam);
        InvalidateRect(Handle(), nullptr, TRUE);
        return r;
    }
    case WM_NCHITTEST:
        // Like a painted text, the label takes no clicks: they reach what lies under it.
        return HTTRANSPARENT;
    default:
        return Default(msg, wParam, lParam);
    }
}

} // namespace winkit
