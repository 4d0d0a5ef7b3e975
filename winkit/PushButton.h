// A plain push button.
#pragma once

#include "Window.h"

namespace winkit {

// Wraps the stock BUTTON control: Create hands fixed styles to CreateStock, giving a visible
// button that Tab can reach.
class PushButton : public Window {
public:
    bool Create(HWND parent, const RECT& bounds, UINT id, const char* caption)
    {
        return CreateStock("BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, bounds, caption,
                           id);
    }
};

} // namespace winkit
