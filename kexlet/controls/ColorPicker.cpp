// The colour palette: a grid of colour cells in a lowered border, with an optional custom-colour cell.
#include "ColorPicker.h"

#include "ColorTables.h"
#include "ColorValue.h"
#include "Handles.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <commdlg.h>
#include <windowsx.h>

#include <cmath>

namespace kx {

namespace {
// Divides the client area into a grid of colour cells and turns a click on one into the chosen
// colour. The geometry is not stored: Paint and Clicked both get it from CellRect, so what is
// drawn and what is hit agree. A palette cell sets selected_ and raises OnChange at once, while
// the custom cell posts a message that opens the dialog, and OnChange follows only if a colour is
// accepted.
const char kClassBase[] = "KexletColorPalette";
constexpr int kBorder = 2;
constexpr int kGap = 2;
constexpr UINT kPickCustomMessage = WM_APP + 1;
} // namespace

bool ColorPicker::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    // The dialog reads and writes these sixteen slots; they start white instead of the black of a
    // zeroed array.
    for (COLORREF& c : customColors_) c = RGB(255, 255, 255);
    return CreateOwn(className, WS_CHILD, 0, parent, bounds, "", id);
}

void ColorPicker::SetShowCustomColor(bool show)
{
    // One cell more or less can change the columns and rows of the whole grid, so everything is
    // repainted.
    showCustom_ = show;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void ColorPicker::SetSelectedColor(int32_t color)
{
    selected_ = color;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

int ColorPicker::CellCount() const { return static_cast<int>(PaletteColors().size()) + (showCustom_ ? 1 : 0); }

int32_t ColorPicker::CellColor(int index) const
{
    const auto& colors = PaletteColors();
    // The custom cell's index is one past the palette, so it gives kNoColor as well.
    return index >= 0 && index < static_cast<int>(colors.size()) ? colors[static_cast<size_t>(index)] : kNoColor;
}

ColorPicker::Grid ColorPicker::Measure() const
{
    Grid g{};
    RECT client{};
    if (Handle()) GetClientRect(Handle(), &client);
    g.inner = {client.left + kBorder, client.top + kBorder, client.right - kBorder, client.bottom - kBorder};
    int width = g.inner.right - g.inner.left, height = g.inner.bottom - g.inner.top;
    int count = CellCount();
    // As many columns as keep the cells about square in the area given.
    int columns = height > 0 ? static_cast<int>(std::ceil(std::sqrt(double(count) * width / height))) : count;
    // With 48 cells in an inner area of 180 by 120, the root of 48 * 180 / 120 is about 8.5, which
    // rounds up to 9 columns; (48 + 8) / 9 then gives 6 rows, and the cells are 20 by 20.
    g.columns = columns < 1 ? 1 : columns > count ? count : columns;
    g.rows = (count + g.columns - 1) / g.columns;
    // The division drops the remainder, so all cells are equal and a few pixels can stay empty at
    // the right and bottom.
    g.cellWidth = width / g.columns;
    g.cellHeight = height / g.rows;
    return g;
}

RECT ColorPicker::CellRect(int index) const
{
    Grid g = Measure();
    // Cells run row by row from the top left: with 9 columns, index 20 is column 2 of row 2, both
    // counted from 0.
    int column = index % g.columns, row = index / g.columns;
    RECT r{g.inner.left + column * g.cellWidth, g.inner.top + row * g.cellHeight, 0, 0};
    r.right = r.left + g.cellWidth;
    r.bottom = r.top + g.cellHeight;
    return r;
}

void ColorPicker::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    // The whole area is filled first, because the cells leave gaps and perhaps a strip at the
    // edges uncovered.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
    int count = CellCount();
    int palette = static_cast<int>(PaletteColors().size());
    for (int i = 0; i < count; ++i) {
        RECT cell = CellRect(i);
        RECT swatch{cell.left + kGap / 2, cell.top + kGap / 2, cell.right - kGap / 2, cell.bottom - kGap / 2};
        // In a very small window the gaps use up the whole cell and leave nothing to draw.
        if (swatch.right <= swatch.left || swatch.bottom <= swatch.top) continue;
        if (i < palette) {
            int32_t value = CellColor(i);
            SetBkColor(dc, ResolveColor(value));
            ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &swatch, nullptr, 0, nullptr);
            FrameRect(dc, &swatch, GetSysColorBrush(COLOR_BTNSHADOW));
            // Stored values are compared, not resolved ones, so a system colour and a plain colour
            // that look alike are not both marked.
            if (value == selected_) {
                RECT mark = swatch;
                // One pixel larger on each side, the mark lies in the gap and leaves the swatch's
                // own frame visible.
                InflateRect(&mark, 1, 1);
                FrameRect(dc, &mark, GetSysColorBrush(COLOR_WINDOWTEXT));
            }
        } else {
            DrawEdge(dc, &swatch, EDGE_RAISED, BF_RECT | BF_MIDDLE);
            SelectGuard font(dc, font_);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            DrawTextA(dc, "...", -1, &swatch, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        }
    }
}

void ColorPicker::Clicked(int x, int y)
{
    POINT p{x, y};
    int count = CellCount();
    int palette = static_cast<int>(PaletteColors().size());
    for (int i = 0; i < count; ++i) {
        RECT cell = CellRect(i);
        // The whole cell is tested, gap included. PtInRect leaves out the right and bottom edges,
        // so neighbours never share a point; a click on the border matches no cell and changes
        // nothing.
        if (!PtInRect(&cell, p)) continue;
        if (i >= palette) {
            // The dialog opens once the click's own messages are done, not inside the button press.
            PostMessageA(Handle(), kPickCustomMessage, 0, 0);
            return;
        }
        selected_ = CellColor(i);
        if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
        // Raised even when the clicked cell was already the chosen one.
        if (OnChange) OnChange();
        return;
    }
}

void ColorPicker::PickCustomColor()
{
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = Handle();
    // kNoColor marks the lack of a choice and is no colour to resolve, so the dialog then starts
    // from white.
    cc.rgbResult = selected_ == kNoColor ? RGB(255, 255, 255) : ResolveColor(selected_);
    cc.lpCustColors = customColors_;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    // A cancelled dialog is no choice.
    if (!ChooseColorA(&cc)) return;
    selected_ = static_cast<int32_t>(cc.rgbResult & 0x00FFFFFF);
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
    if (OnChange) OnChange();
}

LRESULT ColorPicker::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    if (msg == kPickCustomMessage) {
        // The custom cell may have been hidden while the message waited.
        if (showCustom_) PickCustomColor();
        return 0;
    }
    switch (msg) {
    case WM_LBUTTONDOWN:
    // A quick second press on the same spot comes as a double click; it is a press all the same.
    case WM_LBUTTONDBLCLK:
        if (IsWindowEnabled(Handle())) Clicked(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_SETFONT:
        // Only the handle is kept, for the custom cell's label, so the font has to outlive its use
        // here.
        font_ = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
        // Cell sizes follow the client area, so a resize moves the old cells too, not just the
        // newly uncovered part.
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
