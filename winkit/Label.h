// A static text drawn in its own font and colour, over its own colour or over the parent's background.
#pragma once

#include "Window.h"

#include <string>

namespace winkit {

class Label : public Window {
public:
    bool Create(HWND parent, const RECT& bounds, UINT id, const std::string& caption);

    void SetTextColor(COLORREF color);
    COLORREF TextColor() const { return textColor_; }
    // Transparent: the parent's background shows around the letters.
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);

    HFONT font_ = nullptr;
    COLORREF textColor_ = RGB(0, 0, 0);
    bool transparent_ = false;
};

} // namespace winkit
