// The string grid: drawing from its model, scroll bars, the keyboard, the mouse and the in-place editor.
#include "StringGrid.h"

#include "ColorTables.h"
#include "ColorValue.h"
#include "Handles.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <windowsx.h>

#include <algorithm>

namespace {

// Draws a scrollable table of text cells from model_ and turns keys, mouse and scroll messages
// into changes of that model. Setters and user actions that alter the layout take one path: close
// the editor, change the model, then call Changed, which refits the scroll bars and asks for a
// repaint. A single hidden edit control is moved over the current cell for editing, and editing_
// tells whether it is in use. Typed text goes into the model at once, so closing the editor stores
// nothing and cancelling writes back original_.
const char kClassName[] = "KexletStringGrid";
constexpr UINT kEditorId = 1;
// How near a cell's trailing line the mouse must be to size the cell.
constexpr int kSizingReach = 3;

// Keeps a system colour as a flagged index; it goes through ResolveColor while painting, not when
// it is set.
int32_t SystemColor(int index) { return kSystemColorFlag | index; }

// Brings 64-bit coordinates into half the int range, so that two clipped values can be added
// without overflow: 3,000,000,000 becomes 1,073,741,823.
int Clip(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); }

} // namespace

// The in-place editor: an ANSI edit control on the edited cell. Enter keeps the text, Esc brings the old
// one back; the keys that move between cells end the edit and move.
class StringGrid::Editor : public Window {
public:
    explicit Editor(StringGrid& grid) : grid_(grid) {}
    bool Create(HWND parent)
    {
        // Without WS_VISIBLE the control starts hidden, and the 10 by 10 size is replaced when
        // OpenEditor puts it over a cell. ES_AUTOHSCROLL allows text longer than the cell is wide.
        return CreateStock("EDIT", WS_CHILD | ES_AUTOHSCROLL, 0, parent, RECT{0, 0, 10, 10}, "", kEditorId);
    }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        switch (msg) {
        case WM_GETDLGCODE:
            // In a dialog, Enter and Esc would otherwise go to the default and cancel buttons and
            // never arrive here as WM_KEYDOWN.
            return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            switch (wParam) {
            case VK_ESCAPE:
                grid_.CancelEditor();
                return 0;
            case VK_RETURN:
                grid_.CloseEditor();
                return 0;
            case VK_UP:
            case VK_DOWN:
            case VK_PRIOR:
            case VK_NEXT:
                // Closing first returns the focus to the grid; KeyDown then moves from the current
                // cell as if the grid had received the key.
                grid_.CloseEditor();
                grid_.KeyDown(wParam);
                return 0;
            }
            break;
        case WM_CHAR:
            // Enter and Esc were handled as keys; the edit control would only beep at them.
            if (wParam == '\r' || wParam == 27) return 0;
            break;
        case WM_KILLFOCUS:
            // The edit control finishes its own focus handling, such as removing the caret, before
            // CloseEditor hides it.
            Default(msg, wParam, lParam);
            grid_.CloseEditor();
            return 0;
        }
        return Default(msg, wParam, lParam);
    }

private:
    // The grid owns this object through editor_, so the reference stays valid for the editor's
    // whole life.
    StringGrid& grid_;
};

StringGrid::StringGrid()
    : color_(SystemColor(COLOR_WINDOW)), fixedColor_(SystemColor(COLOR_BTNFACE)),
      fontColor_(SystemColor(COLOR_WINDOWTEXT))
{
}

// Destroys the window while this is still a StringGrid. Messages sent during DestroyWindow reach
// HandleMessage, which uses members that are already gone when the base destructor runs.
StringGrid::~StringGrid()
{
    // The editor is a child window: it goes with the grid's window, its object after it.
    Destroy();
}

bool StringGrid::Create(HWND parent, const RECT& bounds, UINT id)
{
    if (!EnsureWindowClass(kClassName, Window::WindowProc)) return false;
    // Created hidden, with both bars in the style until UpdateScrollBars decides which are needed.
    // WS_CLIPCHILDREN keeps the grid's painting off the editor.
    if (!CreateOwn(kClassName, WS_CHILD | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE,
                   parent, bounds, "", id))
        return false;
    // A second Create reuses the Editor object. If its window cannot be made the grid still works:
    // OpenEditor finds no handle and returns.
    if (!editor_) editor_ = std::make_unique<Editor>(*this);
    editor_->Create(Handle());
    Changed();
    return true;
}

// The edit window exists while hidden too, but is reported only during an edit.
HWND StringGrid::EditorWindow() const { return editing_ && editor_ ? editor_->Handle() : nullptr; }

// Without a window the rectangle is empty, so callers work with a width and height of 0.
RECT StringGrid::View() const
{
    RECT client{};
    if (Handle()) GetClientRect(Handle(), &client);
    return client;
}

// Setters may run before Create: they change only the model then, and Create calls this once the
// window exists. The bars are updated first because that can move the first visible cell and
// resize the client area.
void StringGrid::Changed()
{
    if (!Handle()) return;
    UpdateScrollBars();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::PaintNow()
{
    if (Handle()) UpdateWindow(Handle());
}

// The editor closes before the count changes, since editRow_ and editCol_ could name a cell that
// is about to vanish. The result is the model's own answer.
bool StringGrid::SetColCount(int count)
{
    CloseEditor();
    bool held = model_.SetColCount(count);
    Changed();
    return held;
}

bool StringGrid::SetRowCount(int count)
{
    CloseEditor();
    bool held = model_.SetRowCount(count);
    Changed();
    return held;
}

bool StringGrid::SetFixedCols(int count)
{
    // At least one column must stay unfixed: with 5 columns, 0 to 4 are accepted. MoveCurrent
    // relies on this, as its clamp needs a lower bound no greater than the upper one.
    if (count < 0 || count >= ColCount()) return false;
    CloseEditor();
    model_.Cols().SetFixed(count);
    Changed();
    return true;
}

bool StringGrid::SetFixedRows(int count)
{
    if (count < 0 || count >= RowCount()) return false;
    CloseEditor();
    model_.Rows().SetFixed(count);
    Changed();
    return true;
}

void StringGrid::SetDefaultColWidth(int width)
{
    CloseEditor();
    model_.Cols().SetDefaultSize(width);
    Changed();
}

void StringGrid::SetDefaultRowHeight(int height)
{
    CloseEditor();
    model_.Rows().SetDefaultSize(height);
    Changed();
}

bool StringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount()) return false;
    CloseEditor();
    model_.Cols().SetSize(col, width);
    Changed();
    return true;
}

bool StringGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= RowCount()) return false;
    CloseEditor();
    model_.Rows().SetSize(row, height);
    Changed();
    return true;
}

void StringGrid::SetGridLineWidth(int width)
{
    CloseEditor();
    model_.SetLineWidth(width);
    Changed();
}

void StringGrid::SetOptions(unsigned options)
{
    CloseEditor();
    model_.SetOptions(options);
    Changed();
}

// Colours leave the layout alone, so a repaint is enough and an open editor stays open.
void StringGrid::SetColor(int32_t color)
{
    color_ = color;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::SetFixedColor(int32_t color)
{
    fixedColor_ = color;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::SetFontColor(int32_t color)
{
    fontColor_ = color;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

// Text does not affect cell sizes, so only this cell is invalidated and the scroll bars are left
// as they are.
bool StringGrid::SetCell(int row, int col, std::string text)
{
    if (!model_.SetCell(row, col, std::move(text))) return false;
    if (editing_ && row == editRow_ && col == editCol_) {
        // The editor shows the new text and Esc brings this one back.
        original_ = model_.Cell(row, col);
        // This raises EN_CHANGE, and EditorChanged then stores the same text again, which changes
        // nothing. The text is read from the model because the parameter has been moved from.
        editor_->SetText(original_);
        SendMessageA(editor_->Handle(), EM_SETSEL, original_.size(), original_.size());
    }
    RECT cell{};
    // A cell out of view costs no drawing.
    if (Handle() && CellRect(row, col, cell)) {
        // The lines after the cell are drawn together with it, so they are included in the invalid
        // rectangle.
        int line = std::max(0, GridLineWidth());
        cell.right += line;
        cell.bottom += line;
        InvalidateRect(Handle(), &cell, FALSE);
    }
    return true;
}

bool StringGrid::DeleteRow(int row)
{
    CloseEditor();
    bool done = model_.DeleteRow(row);
    Changed();
    return done;
}

bool StringGrid::DeleteCol(int col)
{
    CloseEditor();
    bool done = model_.DeleteCol(col);
    Changed();
    return done;
}

void StringGrid::Clear()
{
    CloseEditor();
    model_.Clear();
    Changed();
}

// Unlike MoveCurrent, this refuses a cell outside the grid instead of clamping it, and does not
// scroll to the cell.
bool StringGrid::SetCurrent(int row, int col)
{
    if (!model_.Inside(row, col)) return false;
    CloseEditor();
    model_.SetCurrent(row, col);
    Changed();
    return true;
}

// Gives the cell without its trailing grid lines, in client coordinates. A negative start from
// either axis means the cell is not in view; rect is then left untouched.
bool StringGrid::CellRect(int row, int col, RECT& rect) const
{
    RECT view = View();
    int lw = GridLineWidth();
    int64_t x = model_.Cols().StartOf(col, view.right, lw), y = model_.Rows().StartOf(row, view.bottom, lw);
    if (x < 0 || y < 0) return false;
    rect = RECT{Clip(x), Clip(y), Clip(x + model_.Cols().DrawnSize(col)), Clip(y + model_.Rows().DrawnSize(row))};
    return true;
}

void StringGrid::UpdateScrollBars()
{
    // Showing or hiding a bar resizes the client area, and the resulting WM_SIZE comes back here
    // through Changed. The flag stops that recursion.
    if (!Handle() || updatingBars_) return;
    updatingBars_ = true;
    // The client area as it would be without bars, then the bars each direction needs.
    RECT client = View();
    LONG style = GetWindowLongA(Handle(), GWL_STYLE);
    int barWidth = GetSystemMetrics(SM_CXVSCROLL), barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The client area already excludes the bars now shown, so their thickness is added back.
    int64_t width = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
    int64_t height = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    int lw = GridLineWidth();
    int64_t cellsWidth = model_.Cols().Extent(lw), cellsHeight = model_.Rows().Extent(lw);
    bool horz = cellsWidth > width, vert = cellsHeight > height;
    // One bar takes room from the other direction. With 17-pixel bars and a 300 by 200 area, cells
    // of 290 by 250 need the vertical bar; that leaves 283 across, so the horizontal one is needed
    // too.
    if (vert && !horz) horz = cellsWidth > width - barWidth;
    if (horz && !vert) vert = cellsHeight > height - barHeight;
    if (vert) width -= barWidth;
    if (horz) height -= barHeight;

    auto setBar = [&](int bar, GridAxis& axis, bool needed, int64_t view) {
        int fixed = axis.Fixed();
        // After the view grows or cells go, the first cell is pulled back to the last useful
        // start. Without a bar it returns to the first unfixed cell, as the user could not scroll
        // back to hidden ones.
        axis.SetFirst(needed ? std::min(axis.First(), axis.LastFirst(view, lw)) : fixed);
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        if (needed) {
            int page = axis.WholeCells(view, lw);
            si.nPage = static_cast<UINT>(page);
            // Bars count cells from the first unfixed one, and Windows limits the position to nMax
            // - nPage + 1. With 1 fixed cell, a last start of 7 and a page of 4, nMax is 9 and the
            // highest position 6, which is cell 7.
            si.nMax = axis.LastFirst(view, lw) - fixed + page - 1;
            si.nPos = axis.First() - fixed;
        }
        SetScrollInfo(Handle(), bar, &si, TRUE);
        ShowScrollBar(Handle(), bar, needed);
    };
    setBar(SB_HORZ, model_.Cols(), horz, width);
    setBar(SB_VERT, model_.Rows(), vert, height);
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
    // The scroll message carries only 16 bits of thumb position; nTrackPos gives all 32.
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(Handle(), bar, &si);
    switch (code) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= axis.WholeCells(length, lw); break;
    case SB_PAGEDOWN: first += axis.WholeCells(length, lw); break;
    // The view follows the thumb only when it is let go.
    case SB_THUMBPOSITION: first = axis.Fixed() + si.nTrackPos; break;
    case SB_TOP: first = axis.Fixed(); break;
    // Deliberately too far: the limit below brings it back to the last start that fills the view.
    case SB_BOTTOM: first = axis.Count() - 1; break;
    // Other codes, thumb tracking among them, leave the view and an open editor alone.
    default: return;
    }
    CloseEditor();
    axis.SetFirst(std::min(std::max(first, axis.Fixed()), axis.LastFirst(length, lw)));
    Changed();
}

// Covers the whole of the area itself, cells, lines and the space beyond, because WM_ERASEBKGND
// erases nothing.
void StringGrid::Paint(HDC dc, const RECT& area)
{
    RECT view = View();
    int lw = std::max(0, GridLineWidth());
    unsigned options = Options();
    auto cols = model_.Cols().Visible(view.right, lw), rows = model_.Rows().Visible(view.bottom, lw);
    SelectGuard font(dc, font_);
    bool focused = GetFocus() == Handle();
    COLORREF background = ResolveColor(color_), lineColor = GetSysColor(COLOR_BTNSHADOW);
    auto fill = [dc](const RECT& r, COLORREF color) {
        SetBkColor(dc, color);
        // With no text, ETO_OPAQUE fills the rectangle in the background colour without needing a
        // brush.
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    };
    int right = 0, bottom = 0;
    for (const auto& row : rows) {
        int y = Clip(row.start), h = row.size;
        bottom = Clip(row.start + h + lw);
        // Rows outside the area to be painted are skipped, as are columns below.
        if (y >= area.bottom || bottom <= area.top) continue;
        for (const auto& col : cols) {
            int x = Clip(col.start), w = col.size;
            right = Clip(col.start + w + lw);
            if (x >= area.right || right <= area.left) continue;
            bool fixed = row.index < FixedRows() || col.index < FixedCols();
            RECT cell{x, y, x + w, y + h};
            if (w > 0 && h > 0) PaintCell(dc, row.index, col.index, cell, fixed, focused);
            if (lw > 0) {
                unsigned vertical = fixed ? kFixedVertLine : kVertLine;
                unsigned horizontal = fixed ? kFixedHorzLine : kHorzLine;
                // The vertical strip runs down through the corner and the horizontal one stops at
                // the cell's right edge, so no pixel is filled twice. A line that is switched off
                // still gets the background, or old pixels would remain.
                fill(RECT{cell.right, y, right, bottom}, (options & vertical) ? lineColor : background);
                fill(RECT{x, cell.bottom, cell.right, bottom}, (options & horizontal) ? lineColor : background);
            }
        }
    }
    // What lies beyond the last cells shows the grid's colour.
    if (!cols.empty()) right = Clip(cols.back().start + cols.back().size + lw);
    // The loops may have skipped the last spans, leaving right and bottom at an earlier cell, so
    // both ends are worked out again.
    if (!rows.empty()) bottom = Clip(rows.back().start + rows.back().size + lw);
    if (right < view.right) fill(RECT{right, 0, view.right, view.bottom}, background);
    // Stops at the last column's end, since the strip to its right was already filled to full
    // height.
    if (bottom < view.bottom) fill(RECT{0, bottom, std::min<LONG>(right, view.right), view.bottom}, background);
}

void StringGrid::PaintCell(HDC dc, int row, int col, const RECT& cell, bool fixed, bool focused)
{
    unsigned options = Options();
    // With kRowSelect every unfixed cell of the current row counts as current.
    bool current = !fixed && row == CurrentRow() && (col == CurrentCol() || (options & kRowSelect));
    bool highlight = current && !(editing_ && row == editRow_ && col == editCol_);
    COLORREF back = fixed ? ResolveColor(fixedColor_) : highlight ? GetSysColor(COLOR_HIGHLIGHT) : ResolveColor(color_);
    SetBkColor(dc, back);
    SetTextColor(dc, highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ResolveColor(fontColor_));
    // Texts are ANSI; drawn through the wide functions so a font of another character set shows them as
    // the system's code page means them.
    const std::string& text = model_.Cell(row, col);
    int n = 0;
    if (!text.empty()) {
        // One byte gives at most one UTF-16 unit, so the byte count is room enough. The buffer is
        // a member, reused from cell to cell.
        wide_.resize(text.size());
        n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide_.data(),
                                static_cast<int>(wide_.size()));
    }
    // Fills the cell and draws its text in one call, which avoids flicker; an empty text still
    // fills the cell.
    ExtTextOutW(dc, cell.left + 2, cell.top + 2, ETO_OPAQUE | ETO_CLIPPED, &cell, wide_.data(), static_cast<UINT>(n),
                nullptr);
    if (fixed) {
        RECT edge = cell;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    } else if (current && focused && !(options & kRowSelect)) {
        RECT focus = cell;
        // The focus rectangle is drawn by XOR, so it has to follow the fresh fill: drawn twice on
        // the same pixels it would vanish.
        DrawFocusRect(dc, &focus);
    }
}

// Finds the column or row whose trailing line lies under the point. Where the two headings cross,
// columns are tried first.
StringGrid::Sizing StringGrid::SizingAt(int x, int y) const
{
    RECT view = View();
    int lw = std::max(0, GridLineWidth());
    unsigned options = Options();
    auto onLine = [&](const GridAxis& axis, int pos, int64_t length, Sizing& s) {
        for (const auto& span : axis.Visible(length, lw)) {
            // The middle of the line is the target: a cell from 65 of size 64 with a 1-pixel line
            // ends at 129, so 126 to 132 hits. The search goes on after a hit, so of several lines
            // in reach the last one wins.
            int64_t end = span.start + span.size + lw / 2;
            if (pos >= end - kSizingReach && pos <= end + kSizingReach) {
                s.index = span.index;
                s.start = Clip(span.start);
            }
        }
        return s.index >= 0;
    };
    Sizing s;
    // Columns are sized in the heading rows, rows in the heading columns.
    if ((options & kColSizing) && y < model_.Rows().FixedExtent(lw)) {
        s.columns = true;
        if (onLine(model_.Cols(), x, view.right, s)) return s;
    }
    // Clears the columns flag left by a failed column search, which would make a row drag change a
    // column.
    s = Sizing{};
    if ((options & kRowSizing) && x < model_.Cols().FixedExtent(lw)) onLine(model_.Rows(), y, view.bottom, s);
    return s;
}

// Callers may pass positions beyond the grid, such as row - 1 at the top; clamping turns them into
// the nearest unfixed cell.
bool StringGrid::MoveCurrent(int row, int col)
{
    // The user's moves stay out of the fixed cells.
    row = std::clamp(row, FixedRows(), RowCount() - 1);
    col = std::clamp(col, FixedCols(), ColCount() - 1);
    CloseEditor();
    RECT view = View();
    model_.SetCurrent(row, col);
    // Scrolling comes before Changed, which then sets the bars from the new first cells.
    model_.Rows().ScrollInto(row, view.bottom, GridLineWidth());
    model_.Cols().ScrollInto(col, view.right, GridLineWidth());
    Changed();
    return true;
}

void StringGrid::KeyDown(WPARAM key)
{
    // GetKeyState sets the high bit for a key that is down, which makes the result negative.
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    int row = CurrentRow(), col = CurrentCol();
    RECT view = View();
    int page = model_.Rows().WholeCells(view.bottom, GridLineWidth());
    switch (key) {
    case VK_LEFT: MoveCurrent(row, col - 1); break;
    case VK_RIGHT: MoveCurrent(row, col + 1); break;
    case VK_UP: MoveCurrent(row - 1, col); break;
    case VK_DOWN: MoveCurrent(row + 1, col); break;
    case VK_PRIOR: MoveCurrent(row - page, col); break;
    case VK_NEXT: MoveCurrent(row + page, col); break;
    // Column 0 may be fixed and is corrected by MoveCurrent: with one fixed row and column,
    // Ctrl+Home ends at row 1, column 1.
    case VK_HOME: MoveCurrent(ctrl ? 0 : row, 0); break;
    case VK_END: MoveCurrent(ctrl ? RowCount() - 1 : row, ColCount() - 1); break;
    case VK_F2:
    case VK_RETURN: OpenEditor(nullptr); break;
    }
}

// Starts an edit of the current cell, with typed pointing to the first character or null to keep
// the old text. Nothing happens if an edit is running, editing is off, whole rows are selected or
// the cell is fixed.
void StringGrid::OpenEditor(const char* typed)
{
    unsigned options = Options();
    if (!editor_ || !editor_->Handle() || editing_ || !(options & kEditing) || (options & kRowSelect)) return;
    int row = CurrentRow(), col = CurrentCol();
    if (row < FixedRows() || col < FixedCols()) return;
    RECT view = View();
    model_.Rows().ScrollInto(row, view.bottom, GridLineWidth());
    model_.Cols().ScrollInto(col, view.right, GridLineWidth());
    // Must come before editing_ is set: a bar appearing here sends WM_SIZE, which would close the
    // editor again. The cell's rectangle is also read only after the bars have settled.
    Changed();
    RECT cell{};
    if (!CellRect(row, col, cell)) return;
    editing_ = true;
    editRow_ = row;
    editCol_ = col;
    // Saved before the editor's text is set, because EN_CHANGE then overwrites the cell. Typing x
    // over abc makes the cell empty, then x, and Esc restores abc.
    original_ = model_.Cell(row, col);
    SendMessageA(editor_->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // A typed character starts a new text; F2 and Enter edit the old one.
    editor_->SetText(typed ? "" : original_);
    SetWindowPos(editor_->Handle(), HWND_TOP, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                 SWP_SHOWWINDOW);
    SetFocus(editor_->Handle());
    // A position past the end puts the caret after the last character, with nothing selected.
    SendMessageA(editor_->Handle(), EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    // The cast prevents sign extension: where char is signed, a character of code 233 would
    // otherwise be sent as a negative number.
    if (typed) SendMessageA(editor_->Handle(), WM_CHAR, static_cast<unsigned char>(*typed), 0);
}

void StringGrid::EditorChanged()
{
    // What the user types is the cell's text at once, for whoever reads or saves the cells meanwhile.
    if (editing_) model_.SetCell(editRow_, editCol_, editor_->Text());
}

// Ends the edit and keeps the text, which EditorChanged has already stored. Harmless when no edit
// is running, so callers need not check.
void StringGrid::CloseEditor()
{
    if (!editing_) return;
    // Cleared first because moving the focus sends the editor WM_KILLFOCUS, which calls this
    // method again; the second call returns at once.
    editing_ = false;
    HWND editor = editor_->Handle();
    // Read before hiding, and the grid takes the focus only if the editor had it, so a click on
    // another window does not lose its focus.
    bool hadFocus = GetFocus() == editor;
    ShowWindow(editor, SW_HIDE);
    if (hadFocus && Handle()) SetFocus(Handle());
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::CancelEditor()
{
    if (!editing_) return;
    // Needs the edited cell's position and original_, so it runs before the edit is closed.
    model_.SetCell(editRow_, editCol_, original_);
    CloseEditor();
}

LRESULT StringGrid::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // Claims the background is erased; Paint fills everything, and erasing first would
        // flicker.
        return 1;
    case WM_PAINT: {
        PaintScope ps(Handle());
        Paint(ps.Get(), ps.Area());
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam), View());
        return 0;
    case WM_SIZE:
        // Cells may move when the size changes, and the editor would be left in the wrong place.
        CloseEditor();
        Changed();
        return 0;
    case WM_SETFONT:
        // The font is only borrowed: it must outlive its use here. The editor receives it at the
        // next OpenEditor.
        font_ = reinterpret_cast<HFONT>(wParam);
        CloseEditor();
        if (lParam) InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_ENABLE:
        if (!wParam) CloseEditor();
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_HSCROLL:
        Scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kEditorId && HIWORD(wParam) == EN_CHANGE) EditorChanged();
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            POINT p{};
            GetCursorPos(&p);
            ScreenToClient(Handle(), &p);
            // During a drag the stored sizing decides, so the cursor keeps its shape even when the
            // mouse strays from the line.
            Sizing s = sizing_.index >= 0 ? sizing_ : SizingAt(p.x, p.y);
            if (s.index >= 0) {
                SetCursor(LoadCursor(nullptr, s.columns ? IDC_SIZEWE : IDC_SIZENS));
                return TRUE;
            }
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        CloseEditor();
        SetFocus(Handle());
        sizing_ = SizingAt(x, y);
        if (sizing_.index >= 0) {
            // Capture keeps the mouse messages coming when the drag leaves the window.
            SetCapture(Handle());
            return 0;
        }
        RECT view = View();
        int col = model_.Cols().IndexAt(x, view.right, GridLineWidth());
        int row = model_.Rows().IndexAt(y, view.bottom, GridLineWidth());
        // Fixed cells hold texts but the user cannot move into them.
        if (col >= FixedCols() && row >= FixedRows()) MoveCurrent(row, col);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (sizing_.index >= 0) {
            int pos = sizing_.columns ? GET_X_LPARAM(lParam) : GET_Y_LPARAM(lParam);
            // The new size is the distance from the cell's start: start 65 and mouse at 150 give
            // 85. The minimum of 1 keeps a drag past the start from giving zero or a negative
            // size.
            int size = std::max(1, pos - sizing_.start);
            GridAxis& axis = sizing_.columns ? model_.Cols() : model_.Rows();
            // Skips the bars and the repaint when the mouse moved without changing the size.
            if (axis.Size(sizing_.index) != size) {
                axis.SetSize(sizing_.index, size);
                Changed();
            }
        }
        return 0;
    case WM_LBUTTONUP:
        // Releasing the capture sends WM_CAPTURECHANGED, which clears sizing_; losing the capture
        // to another window therefore ends the drag in the same way.
        if (sizing_.index >= 0) ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        sizing_ = Sizing{};
        return 0;
    case WM_KEYDOWN:
        KeyDown(wParam);
        return 0;
    case WM_CHAR:
        // Control characters start no edit. The Enter that opened the editor is one: its WM_CHAR,
        // code 13, still arrives at the grid.
        if (wParam >= 32 && wParam != 127) {
            char typed = static_cast<char>(wParam);
            OpenEditor(&typed);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The current cell's focus rectangle depends on who has the focus, so it is drawn again on
        // both changes.
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Arrows and characters belong to the grid; Tab does not.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}
