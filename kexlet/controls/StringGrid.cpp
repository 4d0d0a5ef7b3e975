// The string grid: its changes, drawing from its model, and the scroll bars.
#include "StringGrid.h"

#include "ColorValue.h"
#include "Handles.h"

#include <algorithm>

namespace kx {

RECT StringGrid::View() const
{
    // Without a window the view stays 0 by 0. With one, left and top are 0, so right and bottom
    // serve as its width and height.
    RECT client{};
    if (Handle()) GetClientRect(Handle(), &client);
    return client;
}

void StringGrid::Changed()
{
    // Before the window exists a change only reaches the model. Create calls this once at its end,
    // which sets the bars for everything changed until then.
    if (!Handle()) return;
    UpdateScrollBars();
    // No erase is asked for, since Paint fills the whole view itself, including the space beyond
    // the last cells.
    InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::PaintNow()
{
    if (Handle()) UpdateWindow(Handle());
}

bool StringGrid::SetColCount(int count)
{
    return Reshape([&] { return model_.SetColCount(count); });
}

bool StringGrid::SetRowCount(int count)
{
    return Reshape([&] { return model_.SetRowCount(count); });
}

bool StringGrid::SetFixedCols(int count)
{
    // A refused count leaves even the editor as it was.
    return count >= 0 && count < ColCount() && Reshape([&] { return model_.Cols().SetFixed(count); });
}

bool StringGrid::SetFixedRows(int count)
{
    return count >= 0 && count < RowCount() && Reshape([&] { return model_.Rows().SetFixed(count); });
}

void StringGrid::SetDefaultColWidth(int width)
{
    Reshape([&] {
        model_.Cols().SetDefaultSize(width);
        return true;
    });
}

void StringGrid::SetDefaultRowHeight(int height)
{
    Reshape([&] {
        model_.Rows().SetDefaultSize(height);
        return true;
    });
}

bool StringGrid::SetColWidth(int col, int width)
{
    // The index is tested before Reshape, so a column outside the grid leaves an open editor
    // alone.
    return col >= 0 && col < ColCount() && Reshape([&] { return model_.Cols().SetSize(col, width); });
}

bool StringGrid::SetRowHeight(int row, int height)
{
    return row >= 0 && row < RowCount() && Reshape([&] { return model_.Rows().SetSize(row, height); });
}

void StringGrid::SetGridLineWidth(int width)
{
    Reshape([&] {
        model_.SetLineWidth(width);
        return true;
    });
}

void StringGrid::SetOptions(unsigned options)
{
    // OpenEditor looks at the options only when it opens. Closing here keeps an editor from
    // staying open after kEditing is taken away or kRowSelect is set.
    Reshape([&] {
        model_.SetOptions(options);
        return true;
    });
}

void StringGrid::SetColor(int32_t color) { SetColorField(color_, color); }
void StringGrid::SetFixedColor(int32_t color) { SetColorField(fixedColor_, color); }
void StringGrid::SetFontColor(int32_t color) { SetColorField(fontColor_, color); }

void StringGrid::SetColorField(int32_t& field, int32_t color)
{
    // A colour moves no cell, so this goes round Reshape: the editor stays open and the scroll
    // bars are not worked out again.
    field = color;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

bool StringGrid::SetCell(int row, int col, std::string text)
{
    if (!model_.SetCell(row, col, std::move(text))) return false;
    // ShowInEditor also makes this text the one that Esc restores, so cancelling does not undo a
    // change made by the program.
    if (editing_ && row == editRow_ && col == editCol_) ShowInEditor(model_.Cell(row, col));
    RECT cell{};
    // A cell out of view costs no drawing.
    if (Handle() && CellRect(row, col, cell)) {
        // CellRect leaves the lines out, so they are added here: a 64 by 24 cell with a line of 1
        // invalidates 65 by 25. A negative width counts as 0 and cannot shrink the rectangle.
        int line = std::max(0, GridLineWidth());
        cell.right += line;
        cell.bottom += line;
        InvalidateRect(Handle(), &cell, FALSE);
    }
    return true;
}

bool StringGrid::DeleteRow(int row)
{
    // The editor closes before the rows shift; otherwise editRow_ could name a different row, and
    // typing would go into the wrong cell.
    return Reshape([&] { return model_.DeleteRow(row); });
}

bool StringGrid::DeleteCol(int col)
{
    return Reshape([&] { return model_.DeleteCol(col); });
}

void StringGrid::Clear()
{
    Reshape([&] {
        model_.Clear();
        return true;
    });
}

bool StringGrid::SetCurrent(int row, int col)
{
    // Unlike MoveCurrent, this neither keeps out of the fixed cells nor calls ScrollInto.
    return model_.Inside(row, col) && Reshape([&] { return model_.SetCurrent(row, col); });
}

bool StringGrid::CellRect(int row, int col, RECT& rect) const
{
    RECT view = View();
    int lw = GridLineWidth();
    // A negative start means the cell is not in view. The ends are added up in 64 bits and clipped
    // only afterwards, so a huge size cannot overflow.
    int64_t x = model_.Cols().StartOf(col, view.right, lw), y = model_.Rows().StartOf(row, view.bottom, lw);
    if (x < 0 || y < 0) return false;
    rect = RECT{Clip(x), Clip(y), Clip(x + model_.Cols().DrawnSize(col)), Clip(y + model_.Rows().DrawnSize(row))};
    return true;
}

void StringGrid::UpdateScrollBars()
{
    // ShowScrollBar below can resize the client area, and the WM_SIZE that follows comes back here
    // through Changed. The flag ends that inner call at once.
    if (!Handle() || updatingBars_) return;
    updatingBars_ = true;
    // The client area as it would be without bars, then the bars each direction needs.
    RECT client = View();
    LONG style = GetWindowLongA(Handle(), GWL_STYLE);
    int barWidth = GetSystemMetrics(SM_CXVSCROLL), barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // A bar now shown has already been taken off the client area, so it is added back: 283 pixels
    // beside a 17 pixel bar count as 300.
    int64_t width = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
    int64_t height = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    int lw = GridLineWidth();
    int64_t cellsWidth = model_.Cols().Extent(lw), cellsHeight = model_.Rows().Extent(lw);
    bool horz = cellsWidth > width, vert = cellsHeight > height;
    // One bar takes room from the other direction. With cells 290 wide in a view of 300, a 17
    // pixel vertical bar leaves 283, so the horizontal bar is needed too.
    if (vert && !horz) horz = cellsWidth > width - barWidth;
    if (horz && !vert) vert = cellsHeight > height - barHeight;
    if (vert) width -= barWidth;
    if (horz) height -= barHeight;

    bool changedBars = false;
    auto setBar = [&](int bar, GridAxis& axis, bool needed, int64_t view) {
        int fixed = axis.Fixed();
        // After rows are deleted or the window grows, the old first cell may lie too far on, so it
        // is pulled back to the last useful one. Without a bar the view returns to the first cell
        // after the fixed ones.
        axis.SetFirst(needed ? std::min(axis.First(), axis.LastFirst(view, lw)) : fixed);
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        if (needed) {
            int page = axis.WholeCells(view, lw);
            si.nPage = static_cast<UINT>(page);
            // Position 0 is the first cell that is not fixed. Windows lets the thumb reach nMax -
            // nPage + 1, so with 1 fixed row, a last first row of 90 and a page of 10, nMax is 98
            // and the thumb stops at 89, which is row 90.
            si.nMax = axis.LastFirst(view, lw) - fixed + page - 1;
            si.nPos = axis.First() - fixed;
        }
        SCROLLINFO old{};
        old.cbSize = sizeof old;
        old.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        bool shown = (style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
        if (GetScrollInfo(Handle(), bar, &old) && shown == needed && old.nMax == si.nMax && old.nPage == si.nPage &&
            old.nPos == si.nPos)
            return;
        // The bar is drawn with the frame at the next paint, not now: a themed bar costs Wine about ten
        // milliseconds to draw, and a command that changes the counts a thousand times would pay each one.
        SetScrollInfo(Handle(), bar, &si, FALSE);
        ShowScrollBar(Handle(), bar, needed);
        changedBars = true;
    };
    setBar(SB_HORZ, model_.Cols(), horz, width);
    setBar(SB_VERT, model_.Rows(), vert, height);
    if (changedBars) RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
    updatingBars_ = false;
}

void StringGrid::Scroll(int bar, WORD code)
{
    GridAxis& axis = bar == SB_HORZ ? model_.Cols() : model_.Rows();
    RECT view = View();
    int64_t length = bar == SB_HORZ ? view.right : view.bottom;
    int lw = GridLineWidth();
    int first = axis.First();
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // The scroll message carries only 16 bits of the position, so 70000 would arrive as 4464. The
    // full value is read from the bar instead.
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(Handle(), bar, &si);
    // The horizontal codes have the same values as the vertical ones, so SB_LINEUP also means one
    // column to the left.
    switch (code) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= axis.WholeCells(length, lw); break;
    case SB_PAGEDOWN: first += axis.WholeCells(length, lw); break;
    // The view follows the thumb only when it is let go.
    case SB_THUMBPOSITION: first = axis.Fixed() + si.nTrackPos; break;
    case SB_TOP: first = axis.Fixed(); break;
    case SB_BOTTOM: first = axis.Count() - 1; break;
    // Other codes, such as those sent while the thumb is dragged, leave the editor and the view as
    // they are.
    default: return;
    }
    CloseEditor();
    // Steps above may overshoot and are limited here: with 1 fixed row and a last first row of 90,
    // SB_BOTTOM in 100 rows asks for 99 and gets 90, and a line up from row 1 stays at 1.
    axis.SetFirst(std::min(std::max(first, axis.Fixed()), axis.LastFirst(length, lw)));
    Changed();
}

void StringGrid::Paint(HDC dc, const RECT& area)
{
    RECT view = View();
    int lw = std::max(0, GridLineWidth());
    unsigned options = Options();
    auto cols = model_.Cols().Visible(view.right, lw), rows = model_.Rows().Visible(view.bottom, lw);
    SelectGuard font(dc, font_);
    bool focused = GetFocus() == Handle();
    COLORREF background = ResolveColor(color_), lineColor = GetSysColor(COLOR_BTNSHADOW);
    // An opaque text call without text fills the rectangle with the background colour, so no brush
    // has to be made.
    auto fill = [dc](const RECT& r, COLORREF color) {
        SetBkColor(dc, color);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    };
    int right = 0, bottom = 0;
    for (const auto& row : rows) {
        int y = Clip(row.start), cellBottom = Clip(row.start + row.size);
        bottom = Clip(row.start + row.size + lw);
        if (y >= area.bottom || bottom <= area.top) continue;
        for (const auto& col : cols) {
            int x = Clip(col.start), cellRight = Clip(col.start + col.size);
            right = Clip(col.start + col.size + lw);
            if (x >= area.right || right <= area.left) continue;
            bool fixed = row.index < FixedRows() || col.index < FixedCols();
            RECT cell{x, y, cellRight, cellBottom};
            if (cellRight > x && cellBottom > y) PaintCell(dc, row.index, col.index, cell, fixed, focused);
            if (lw > 0) {
                unsigned vertical = fixed ? kFixedVertLine : kVertLine;
                unsigned horizontal = fixed ? kFixedHorzLine : kHorzLine;
                // The vertical strip runs down to bottom and owns the corner; the horizontal one
                // stops at cell.right. A line switched off is still filled, with the background,
                // so no old pixels remain.
                fill(RECT{cell.right, y, right, bottom}, (options & vertical) ? lineColor : background);
                fill(RECT{x, cell.bottom, cell.right, bottom}, (options & horizontal) ? lineColor : background);
            }
        }
    }
    // What lies beyond the last cells shows the grid's colour.
    if (!cols.empty()) right = Clip(cols.back().start + cols.back().size + lw);
    if (!rows.empty()) bottom = Clip(rows.back().start + rows.back().size + lw);
    // The two areas do not overlap. In a 300 by 200 view with cells ending at 129 and 73, the
    // first covers 129 to 300 at full height, the second 0 to 129 below 73.
    if (right < view.right) fill(RECT{right, 0, view.right, view.bottom}, background);
    if (bottom < view.bottom) fill(RECT{0, bottom, std::min<LONG>(right, view.right), view.bottom}, background);
}

void StringGrid::PaintCell(HDC dc, int row, int col, const RECT& cell, bool fixed, bool focused)
{
    unsigned options = Options();
    bool current = !fixed && row == CurrentRow() && (col == CurrentCol() || (options & kRowSelect));
    // The cell being edited keeps its normal colours, as the editor lies over it.
    bool highlight = current && !(editing_ && row == editRow_ && col == editCol_);
    COLORREF back = fixed ? ResolveColor(fixedColor_) : highlight ? GetSysColor(COLOR_HIGHLIGHT) : ResolveColor(color_);
    SetBkColor(dc, back);
    SetTextColor(dc, highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ResolveColor(fontColor_));
    // Texts are ANSI; drawn through the wide functions so a font of another character set shows them as
    // the system's code page means them.
    const std::string& text = model_.Cell(row, col);
    int n = 0;
    if (!text.empty()) {
        // An ANSI text never needs more wide characters than it has bytes, so this size is enough.
        // The buffer may keep an older, longer text; n says how much of it counts.
        wide_.resize(text.size());
        n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide_.data(),
                                static_cast<int>(wide_.size()));
    }
    // This call fills the cell as well as drawing the text, so it is made for empty texts too.
    // Long texts are cut off at the cell's edge.
    ExtTextOutW(dc, cell.left + 2, cell.top + 2, ETO_OPAQUE | ETO_CLIPPED, &cell, wide_.data(), static_cast<UINT>(n),
                nullptr);
    if (fixed) {
        RECT edge = cell;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    } else if (current && focused && !(options & kRowSelect)) {
        RECT focus = cell;
        // The focus rectangle is drawn by XOR, and a second one would erase the first. It comes
        // out right because the cell was filled just before.
        DrawFocusRect(dc, &focus);
    }
}

} // namespace kx
