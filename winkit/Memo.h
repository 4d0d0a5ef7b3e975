// A multi-line edit box whose border, scroll bars and word wrap can change; a change rebuilds its
// window, since an edit control fixes those styles when it is created.
#pragma once

#include "EditBase.h"

#include <string>

namespace winkit {

enum class ScrollBars { None, Horizontal, Vertical, Both };

class Memo : public EditBase {
public:
    // Word wrap on, no scroll bars, single border, no length limit.
    bool Create(HWND parent, const RECT& bounds, UINT id);

    void SetBorder(bool single);
    bool Border() const { return border_; }
    void SetScrollBars(ScrollBars bars);
    ScrollBars Bars() const { return bars_; }
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return wordWrap_; }

private:
    DWORD Style() const;
    DWORD ExStyle() const;
    bool Build(HWND parent, const RECT& bounds, DWORD visibility);
    // Makes the window again with the current settings, carrying over everything the user and the
    // commands gave the old one.
    void Rebuild();

    bool border_ = true;
    bool wordWrap_ = true;
    ScrollBars bars_ = ScrollBars::None;
    UINT id_ = 0;
};

} // namespace winkit
