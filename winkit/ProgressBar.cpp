// The native progress bar (msctls_progress32): a range, a position, horizontal or vertical.
#include "ProgressBar.h"

bool ProgressBar::Create(HWND parent, const RECT& bounds, UINT id, bool vertical, bool smooth)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (vertical ? PBS_VERTICAL : 0) | (smooth ? PBS_SMOOTH : 0);
    return CreateStock(PROGRESS_CLASSA, style, 0, parent, bounds, "", id);
}

bool ProgressBar::Vertical() const { return Handle() && (GetWindowLongA(Handle(), GWL_STYLE) & PBS_VERTICAL); }

bool ProgressBar::Smooth() const { return Handle() && (GetWindowLongA(Handle(), GWL_STYLE) & PBS_SMOOTH); }

void ProgressBar::SetRange(int minimum, int maximum)
{
    if (Handle()) SendMessageA(Handle(), PBM_SETRANGE32, minimum, maximum);
}

int ProgressBar::Minimum() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), PBM_GETRANGE, TRUE, 0)) : 0;
}

int ProgressBar::Maximum() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), PBM_GETRANGE, FALSE, 0)) : 0;
}

void ProgressBar::SetPosition(int position)
{
    if (Handle()) SendMessageA(Handle(), PBM_SETPOS, position, 0);
}

int ProgressBar::Position() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)) : 0;
}
