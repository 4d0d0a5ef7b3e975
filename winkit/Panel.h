// A plain container window in one colour, without a bevel; passes its children's notifications back.
#pragma once

#include "Handles.h"
#include "Window.h"

namespace winkit {

class Panel : public Window {
public:
    bool Create(HWND parent, const RECT& bounds, UINT id);
    void SetColor(COLORREF color);

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    Brush brush_;
};

} // namespace winkit
