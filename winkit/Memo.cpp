// A multi-line edit box whose border, scroll bars and word wrap can change by rebuilding its window.
#include "Memo.h"

namespace winkit {

// Wraps a multi-line edit control. The setters store a setting and call Rebuild, which saves the
// old window's state, destroys it, builds another from Style and ExStyle, and restores the state.
// Before Create they only store, as Rebuild returns without a window.
bool Memo::Create(HWND parent, const RECT& bounds, UINT id)
{
    id_ = id;
    return Build(parent, bounds, WS_VISIBLE);
}

DWORD Memo::Style() const
{
    DWORD style = WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    // Without automatic horizontal scrolling, a multi-line edit wraps its lines.
    if (!wordWrap_) style |= ES_AUTOHSCROLL;
    if (bars_ == ScrollBars::Horizontal || bars_ == ScrollBars::Both) style |= WS_HSCROLL;
    if (bars_ == ScrollBars::Vertical || bars_ == ScrollBars::Both) style |= WS_VSCROLL;
    return style;
}

DWORD Memo::ExStyle() const { return border_ ? WS_EX_CLIENTEDGE : 0; }

// Visibility is passed apart from Style so that a hidden memo stays hidden when rebuilt.
bool Memo::Build(HWND parent, const RECT& bounds, DWORD visibility)
{
    if (!CreateStock("EDIT", Style() | visibility, ExStyle(), parent, bounds, "", id_)) return false;
    // Wine's multi-line edit stops at 30,000 characters unless told otherwise; 0 lifts the limit.
    SendMessageA(Handle(), EM_SETLIMITTEXT, 0, 0);
    ApplyFont();
    return true;
}

void Memo::SetBorder(bool single)
{
    if (single == border_) return;
    border_ = single;
    Rebuild();
}

void Memo::SetScrollBars(ScrollBars bars)
{
    if (bars == bars_) return;
    bars_ = bars;
    Rebuild();
}

void Memo::SetWordWrap(bool wrap)
{
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    Rebuild();
}

void Memo::Rebuild()
{
    // Everything down to the sibling above must be read before Destroy, while the old window can
    // still answer.
    HWND old = Handle();
    if (!old) return;
    HWND parent = GetParent(old);
    RECT bounds = Bounds();
    LONG oldStyle = GetWindowLongA(old, GWL_STYLE);
    std::string text = Text();
    DWORD selStart = 0, selEnd = 0;
    // Pointers return full 32-bit positions; the message's return value has only 16 bits for each.
    SendMessageA(old, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
    LRESULT limit = SendMessageA(old, EM_GETLIMITTEXT, 0, 0);
    LRESULT modified = SendMessageA(old, EM_GETMODIFY, 0, 0);
    bool hadFocus = GetFocus() == old;
    HWND before = GetWindow(old, GW_HWNDPREV);

    Destroy();
    if (!Build(parent, bounds, oldStyle & WS_VISIBLE)) return;
    HWND now = Handle();
    // Keep the place in the tab order (the z-order among the form's children).
    SetWindowPos(now, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (oldStyle & WS_DISABLED) EnableWindow(now, FALSE);
    // Replaces the lifted limit that Build has just set.
    SendMessageA(now, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
    SetWindowTextA(now, text.c_str());
    SendMessageA(now, EM_SETREADONLY, (oldStyle & ES_READONLY) != 0, 0);
    // Selection and modified flag follow the text, because setting the text resets both.
    SendMessageA(now, EM_SETSEL, selStart, selEnd);
    SendMessageA(now, EM_SETMODIFY, modified, 0);
    if (hadFocus) SetFocus(now);
}

} // namespace winkit
