// Looks at kexlet's plug-in window from outside, as a user or MMB sees it: by window, id and pixel.
#pragma once

#include "ComponentIds.h"
#include "Screenshot.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

namespace probe {

// Every plug-in form that is a direct child of the window, in z-order.
inline std::vector<HWND> Forms(HWND parent)
{
    std::vector<HWND> forms;
    for (HWND w = FindWindowExA(parent, nullptr, nullptr, kFormCaption); w;
         w = FindWindowExA(parent, w, nullptr, kFormCaption))
        forms.push_back(w);
    return forms;
}

inline HWND Form(HWND parent)
{
    return FindWindowExA(parent, nullptr, nullptr, kFormCaption);
}

inline bool Visible(HWND w) { return w && (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE); }

// A window's rectangle in its parent's client coordinates.
inline RECT Bounds(HWND w)
{
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }

// The colour on the screen at a point of a window's client area.
inline COLORREF PixelAt(HWND w, int x, int y) { return ScreenPixel(w, x, y); }

struct Display {
    const char* selector;
    unsigned id;
};

// The fourteen selectors and the display control each one shows.
inline const Display kDisplays[] = {
    {"ComboBox", idComboBox1},         {"ColorBox", idColorBox1},
    {"CheckList", idCheckListBox1},    {"RadioPanel", idRadioGroup1},
    {"ListView", idListView1},         {"StringGrid", idStringGrid1},
    {"GraphDraw", idPanel1},           {"ProgressBar", idProgressBar1},
    {"PProgressBar", idKXPB},          {"DatePicker", idDateTimePicker1},
    {"TimePicker", idDateTimePicker2}, {"FontComboBox", idKXFontComboBox},
    {"ColorPicker", idKXColorPicker},  {"ShellCombo", idKXShellCombo},
};

inline const unsigned kCarriers[] = {idpb1, idpb2, idLabelb, idLabeli, idLabelbi, idLabelnon, idStringGridt,
                                     idStringGridf};

} // namespace probe
