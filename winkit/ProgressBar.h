// The native progress bar (msctls_progress32): a range, a position, horizontal or vertical.
#pragma once

#include "Window.h"

class ProgressBar : public Window {
public:
    // Created hidden.
    bool Create(HWND parent, const RECT& bounds, UINT id, bool vertical, bool smooth);

    bool Vertical() const;
    bool Smooth() const;
    void SetRange(int minimum, int maximum);
    int Minimum() const;
    int Maximum() const;
    void SetPosition(int position);
    int Position() const;
};
