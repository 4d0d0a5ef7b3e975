// The native progress bar (msctls_progress32): a range, a position, horizontal or vertical, a bar colour.
#include "ProgressBar.h"

#include <uxtheme.h>

namespace winkit {

// Wraps the system progress bar and keeps no copy of its state: range, position and style are read
// from the control each time. Without a window the getters give 0 or false and the setters do
// nothing.
bool ProgressBar::Create(HWND parent, const RECT& bounds, UINT id, bool vertical, bool smooth)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (vertical ? PBS_VERTICAL : 0) | (smooth ? PBS_SMOOTH : 0);
    return CreateStock(PROGRESS_CLASSA, style, 0, parent, bounds, "", id);
}

bool ProgressBar::Vertical() const { return Handle() && (GetWindowLongA(Handle(), GWL_STYLE) & PBS_VERTICAL); }

void ProgressBar::SetVertical(bool vertical)
{
    if (!Handle() || Vertical() == vertical) return;
    LONG style = GetWindowLongA(Handle(), GWL_STYLE);
    // Changes only the orientation bit, keeping the other styles, then repaints in the new
    // direction.
    SetWindowLongA(Handle(), GWL_STYLE, vertical ? (style | PBS_VERTICAL) : (style & ~PBS_VERTICAL));
    InvalidateRect(Handle(), nullptr, TRUE);
}

bool ProgressBar::Smooth() const { return Handle() && (GetWindowLongA(Handle(), GWL_STYLE) & PBS_SMOOTH); }

void ProgressBar::SetRange(int minimum, int maximum)
{
    if (Handle()) SendMessageA(Handle(), PBM_SETRANGE32, minimum, maximum);
}

bool ProgressBar::SetMinimum(int minimum)
{
    // Equal limits are accepted. To move 0 to 100 up to 150 to 200, set the maximum first: a
    // minimum of 150 is refused while the maximum is 100.
    if (!Handle() || minimum > Maximum()) return false;
    SetRange(minimum, Maximum());
    return true;
}

bool ProgressBar::SetMaximum(int maximum)
{
    // The mirror case: when moving a range down, lower the minimum first.
    if (!Handle() || maximum < Minimum()) return false;
    SetRange(Minimum(), maximum);
    return true;
}

int ProgressBar::Minimum() const
{
    // TRUE asks for the low limit, FALSE for the high one.
    return Handle() ? static_cast<int>(SendMessageA(Handle(), PBM_GETRANGE, TRUE, 0)) : 0;
}

int ProgressBar::Maximum() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), PBM_GETRANGE, FALSE, 0)) : 0;
}

bool ProgressBar::SetPosition(int position)
{
    if (!Handle()) return false;
    // The control moves a position outside the range to the nearest limit, so true does not mean
    // the exact value was kept.
    SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
    return true;
}

int ProgressBar::Position() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)) : 0;
}

void ProgressBar::SetThemed(bool themed)
{
    // A blank name turns the theme off (an empty one is refused); null names give the theme back.
    if (Handle()) SetWindowTheme(Handle(), themed ? nullptr : L" ", themed ? nullptr : L" ");
}

void ProgressBar::SetBarColor(COLORREF color)
{
    // A themed bar ignores this colour; SetThemed(false) is needed for it to show.
    if (Handle()) SendMessageA(Handle(), PBM_SETBARCOLOR, 0, static_cast<LPARAM>(color));
}

} // namespace winkit
