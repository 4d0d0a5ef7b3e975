// A borderless form: a child window that holds the widgets, paints its colour behind them, lays them
// out when its size changes and passes their notifications back to them.
#pragma once

#include "Handles.h"
#include "Layout.h"
#include "Window.h"

#include <cstdint>

namespace winkit {

class Form : public Window {
public:
    // Creates the form's window hidden, as a child of parent, with the given client rectangle.
    bool Create(HWND parent, const RECT& bounds, const char* caption);

    // Whether the form may not be freed yet (FormKeeper): one of its messages is being handled.
    virtual bool Busy() const { return InMessage(); }

    // The background colour, a colour value (ColorValue.h). Repaints at the next chance.
    void SetColor(int32_t color);
    int32_t Color() const { return color_; }

    // Makes the form a layered window that draws the key colour transparent. Gives false (and leaves
    // the form as it was) where the system refuses child layered windows.
    bool SetTransparentColor(COLORREF key);

    Layout& Children() { return layout_; }

protected:
    // A form of a window class of its own; style holds WS_CHILD or WS_POPUP and the clipping bits.
    bool CreateWithClass(const char* classBase, UINT classStyle, DWORD style, HWND parent, const RECT& bounds,
                         const char* caption);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // WM_DESTROY, before the platform's own handling; the children still exist.
    virtual void OnDestroying() {}
    // The window is gone: a form that FormKeeper holds is retired, to be freed after its last message.
    // An override calls this last.
    void OnWindowGone() override;

private:
    void PaintBackground(HDC dc);

    Layout layout_;
    int32_t color_ = static_cast<int32_t>(0xC0C0C0);
    Brush brush_;
};

} // namespace winkit
