// The string grid: a scrollable table of text cells with fixed heading rows and columns.
#include "StringGrid.h"

#include "Handles.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <windowsx.h>

namespace {
const char kClassName[] = "KexletStringGrid";
}

bool StringGrid::Create(HWND parent, const RECT& bounds, UINT id)
{
    if (!EnsureWindowClass(kClassName, Window::WindowProc)) return false;
    Resize();
    return CreateOwn(kClassName, WS_CHILD | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, parent, bounds, "",
                     id);
}

void StringGrid::Resize()
{
    std::vector<std::string> cells(static_cast<size_t>(cols_) * static_cast<size_t>(rows_));
    size_t oldCols = rowHeights_.empty() ? 0 : colWidths_.size();
    for (size_t r = 0; r < rowHeights_.size() && r < static_cast<size_t>(rows_); ++r)
        for (size_t c = 0; c < oldCols && c < static_cast<size_t>(cols_); ++c)
            cells[r * static_cast<size_t>(cols_) + c] = std::move(cells_[r * oldCols + c]);
    cells_ = std::move(cells);
    colWidths_.resize(static_cast<size_t>(cols_), 0);
    rowHeights_.resize(static_cast<size_t>(rows_), 0);
    if (fixedCols_ >= cols_) fixedCols_ = cols_ - 1;
    if (fixedRows_ >= rows_) fixedRows_ = rows_ - 1;
    auto clampScroll = [](int& v, int fixed, int count) { v = v < fixed ? fixed : v >= count ? count - 1 : v; };
    clampScroll(leftCol_, fixedCols_, cols_);
    clampScroll(topRow_, fixedRows_, rows_);
    clampScroll(curCol_, fixedCols_, cols_);
    clampScroll(curRow_, fixedRows_, rows_);
}

void StringGrid::Changed()
{
    if (!Handle()) return;
    UpdateScrollBars();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::SetColCount(int count)
{
    cols_ = count < 1 ? 1 : count;
    Resize();
    Changed();
}

void StringGrid::SetRowCount(int count)
{
    rows_ = count < 1 ? 1 : count;
    Resize();
    Changed();
}

bool StringGrid::SetFixedCols(int count)
{
    if (count < 0 || count >= cols_) return false;
    fixedCols_ = count;
    Resize();
    Changed();
    return true;
}

bool StringGrid::SetFixedRows(int count)
{
    if (count < 0 || count >= rows_) return false;
    fixedRows_ = count;
    Resize();
    Changed();
    return true;
}

void StringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    colWidths_.assign(colWidths_.size(), 0);
    Changed();
}

void StringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    rowHeights_.assign(rowHeights_.size(), 0);
    Changed();
}

bool StringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= cols_) return false;
    colWidths_[static_cast<size_t>(col)] = width;
    Changed();
    return true;
}

bool StringGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= rows_) return false;
    rowHeights_[static_cast<size_t>(row)] = height;
    Changed();
    return true;
}

int StringGrid::ColWidth(int col) const
{
    if (col < 0 || col >= cols_) return 0;
    int w = colWidths_[static_cast<size_t>(col)];
    return w ? w : defaultColWidth_;
}

int StringGrid::RowHeight(int row) const
{
    if (row < 0 || row >= rows_) return 0;
    int h = rowHeights_[static_cast<size_t>(row)];
    return h ? h : defaultRowHeight_;
}

void StringGrid::SetGridLineWidth(int width)
{
    lineWidth_ = width < 0 ? 0 : width;
    Changed();
}

void StringGrid::SetOptions(unsigned options)
{
    options_ = options;
    Changed();
}

bool StringGrid::SetCell(int col, int row, const std::string& text)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return false;
    cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)] = text;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
    return true;
}

std::string StringGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return {};
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

bool StringGrid::SetCurrent(int col, int row)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return false;
    curCol_ = col;
    curRow_ = row;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
    return true;
}

void StringGrid::UpdateScrollBars()
{
    RECT client{};
    GetClientRect(Handle(), &client);
    auto setBar = [&](int bar, int fixed, int count, int first, int extent, int (StringGrid::*size)(int) const) {
        int total = 0;
        for (int i = 0; i < count; ++i) total += (this->*size)(i) + lineWidth_;
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = total > extent ? count - fixed - 1 : 0;
        si.nPage = total > extent ? 1 : 0;
        si.nPos = first - fixed;
        SetScrollInfo(Handle(), bar, &si, TRUE);
    };
    setBar(SB_HORZ, fixedCols_, cols_, leftCol_, client.right, &StringGrid::ColWidth);
    setBar(SB_VERT, fixedRows_, rows_, topRow_, client.bottom, &StringGrid::RowHeight);
}

void StringGrid::Scroll(int bar, WORD code)
{
    int& first = bar == SB_HORZ ? leftCol_ : topRow_;
    int fixed = bar == SB_HORZ ? fixedCols_ : fixedRows_;
    int count = bar == SB_HORZ ? cols_ : rows_;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(Handle(), bar, &si);
    switch (code) {
    case SB_LINEUP: case SB_PAGEUP: --first; break;
    case SB_LINEDOWN: case SB_PAGEDOWN: ++first; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: first = fixed + si.nTrackPos; break;
    case SB_TOP: first = fixed; break;
    case SB_BOTTOM: first = count - 1; break;
    default: return;
    }
    if (first >= count) first = count - 1;
    if (first < fixed) first = fixed;
    Changed();
}

int StringGrid::ColumnAt(int x) const
{
    int pos = 0;
    for (int c = 0; c < cols_; ++c) {
        if (c == fixedCols_) c = leftCol_;
        pos += ColWidth(c) + lineWidth_;
        if (x < pos) return c;
    }
    return -1;
}

int StringGrid::RowAt(int y) const
{
    int pos = 0;
    for (int r = 0; r < rows_; ++r) {
        if (r == fixedRows_) r = topRow_;
        pos += RowHeight(r) + lineWidth_;
        if (y < pos) return r;
    }
    return -1;
}

void StringGrid::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    COLORREF window = GetSysColor(COLOR_WINDOW), fixedColor = GetSysColor(COLOR_BTNFACE);
    COLORREF line = GetSysColor(COLOR_BTNSHADOW);
    auto fill = [dc](const RECT& r, COLORREF color) {
        SetBkColor(dc, color);
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    };
    fill(client, window);
    SelectGuard font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    bool focused = GetFocus() == Handle();
    int y = 0;
    for (int r = 0; r < rows_ && y < client.bottom; ++r) {
        if (r == fixedRows_) r = topRow_;
        int h = RowHeight(r);
        int x = 0;
        for (int c = 0; c < cols_ && x < client.right; ++c) {
            if (c == fixedCols_) c = leftCol_;
            int w = ColWidth(c);
            bool fixed = r < fixedRows_ || c < fixedCols_;
            bool current = !fixed && (r == curRow_ && (c == curCol_ || (options_ & kRowSelect)));
            RECT cell{x, y, x + w, y + h};
            bool highlight = current && (!focused || (options_ & kRowSelect));
            fill(cell, fixed ? fixedColor : highlight ? GetSysColor(COLOR_HIGHLIGHT) : window);
            if (fixed) DrawEdge(dc, &cell, BDR_RAISEDINNER, BF_RECT);
            SetTextColor(dc, GetSysColor(highlight ? COLOR_HIGHLIGHTTEXT : fixed ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
            RECT text{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
            const std::string& s = cells_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c)];
            DrawTextA(dc, s.c_str(), static_cast<int>(s.size()), &text, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            if (current && focused && !(options_ & kRowSelect)) DrawFocusRect(dc, &cell);
            unsigned vertical = fixed ? kFixedVertLine : kVertLine, horizontal = fixed ? kFixedHorzLine : kHorzLine;
            if (lineWidth_ > 0) {
                RECT right{cell.right, cell.top, cell.right + lineWidth_, cell.bottom + lineWidth_};
                RECT bottom{cell.left, cell.bottom, cell.right + lineWidth_, cell.bottom + lineWidth_};
                fill(right, (options_ & vertical) ? line : window);
                fill(bottom, (options_ & horizontal) ? line : window);
            }
            x += w + lineWidth_;
        }
        y += h + lineWidth_;
    }
}

LRESULT StringGrid::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case WM_CREATE:
        return 0;
    case WM_SIZE:
        Changed();
        return 0;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (lParam) Changed();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_HSCROLL:
        Scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(Handle());
        int c = ColumnAt(GET_X_LPARAM(lParam)), r = RowAt(GET_Y_LPARAM(lParam));
        // Fixed cells hold texts but the user cannot move into them.
        if (c >= fixedCols_ && r >= fixedRows_) SetCurrent(c, r);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}
