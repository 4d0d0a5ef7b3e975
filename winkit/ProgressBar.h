// The native progress bar (msctls_progress32): a range, a position, horizontal or vertical, a bar colour.
// The native bar stores a minimum above its maximum without complaint; the range setters here refuse it.
#pragma once

#include "Window.h"

#include <cstdint>

namespace winkit {

class ProgressBar : public Window {
public:
    // Created hidden.
    bool Create(HWND parent, const RECT& bounds, UINT id, bool vertical, bool smooth);

    bool Vertical() const;
    // Switched in place: the bar keeps its range, position, colour and state.
    void SetVertical(bool vertical);
    bool Smooth() const;
    void SetRange(int minimum, int maximum);
    // False, changing nothing, for a minimum above the maximum or a maximum below the minimum.
    bool SetMinimum(int minimum);
    bool SetMaximum(int maximum);
    int Minimum() const;
    int Maximum() const;
    // The 32-bit bar takes any position (it shows it limited to the range); false without a window.
    bool SetPosition(int position);
    int Position() const;

    // A themed bar ignores its bar colour, so a bar whose colour is set has the theme turned off.
    void SetThemed(bool themed);
    void SetBarColor(COLORREF color);
    // The background brush colour, a colour value. It is kept, not handed to the native bar as its
    // background colour: a bar drawn in the bar's own colour on a background of that colour would vanish.
    void SetBackgroundColor(int32_t color) { backgroundColor_ = color; }
    int32_t BackgroundColor() const { return backgroundColor_; }

private:
    int32_t backgroundColor_ = 0;
};

} // namespace winkit
