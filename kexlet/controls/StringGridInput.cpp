// The string grid's window and input: creation, the in-place editor, the keyboard and the mouse.
#include "StringGrid.h"

#include "ColorTables.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <windowsx.h>

#include <algorithm>

namespace kx {

namespace {

const char kClassBase[] = "KexletStringGrid";
constexpr UINT kEditorId = 1;
// How near a cell's trailing line the mouse must be to size the cell.
constexpr int kSizingReach = 3;

int32_t SystemColor(int index) { return kSystemColorFlag | index; }

} // namespace

// The in-place editor: an ANSI edit control on the edited cell. Enter keeps the text, Esc brings the old
// one back; the keys that move between cells end the edit and move.
class StringGrid::Editor : public Window {
public:
    explicit Editor(StringGrid& grid) : grid_(grid) {}
    bool Create(HWND parent)
    {
        return CreateStock("EDIT", WS_CHILD | ES_AUTOHSCROLL, 0, parent, RECT{0, 0, 10, 10}, "", kEditorId);
    }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        switch (msg) {
        case WM_GETDLGCODE:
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
            Default(msg, wParam, lParam);
            grid_.CloseEditor();
            return 0;
        }
        return Default(msg, wParam, lParam);
    }

private:
    StringGrid& grid_;
};

StringGrid::StringGrid()
    : color_(SystemColor(COLOR_WINDOW)), fixedColor_(SystemColor(COLOR_BTNFACE)),
      fontColor_(SystemColor(COLOR_WINDOWTEXT))
{
}

StringGrid::~StringGrid()
{
    // The editor is a child window: it goes with the grid's window, its object after it.
    Destroy();
}

bool StringGrid::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    if (!CreateOwn(className, WS_CHILD | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE,
                   parent, bounds, "", id))
        return false;
    if (!editor_) editor_ = std::make_unique<Editor>(*this);
    editor_->Create(Handle());
    Changed();
    return true;
}

HWND StringGrid::EditorWindow() const { return editing_ && editor_ ? editor_->Handle() : nullptr; }

void StringGrid::ShowInEditor(const std::string& text)
{
    // The editor shows the new text and Esc brings this one back.
    original_ = text;
    editor_->SetText(original_);
    SendMessageA(editor_->Handle(), EM_SETSEL, original_.size(), original_.size());
}

StringGrid::Sizing StringGrid::SizingAt(int x, int y) const
{
    RECT view = View();
    int lw = std::max(0, GridLineWidth());
    unsigned options = Options();
    auto onLine = [&](const GridAxis& axis, int pos, int64_t length, Sizing& s) {
        for (const auto& span : axis.Visible(length, lw)) {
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
    s = Sizing{};
    if ((options & kRowSizing) && x < model_.Cols().FixedExtent(lw)) onLine(model_.Rows(), y, view.bottom, s);
    return s;
}

bool StringGrid::MoveCurrent(int row, int col)
{
    // The user's moves stay out of the fixed cells.
    row = std::clamp(row, FixedRows(), RowCount() - 1);
    col = std::clamp(col, FixedCols(), ColCount() - 1);
    CloseEditor();
    RECT view = View();
    model_.SetCurrent(row, col);
    model_.Rows().ScrollInto(row, view.bottom, GridLineWidth());
    model_.Cols().ScrollInto(col, view.right, GridLineWidth());
    Changed();
    return true;
}

void StringGrid::KeyDown(WPARAM key)
{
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
    case VK_HOME: MoveCurrent(ctrl ? 0 : row, 0); break;
    case VK_END: MoveCurrent(ctrl ? RowCount() - 1 : row, ColCount() - 1); break;
    case VK_F2:
    case VK_RETURN: OpenEditor(nullptr); break;
    }
}

void StringGrid::OpenEditor(const char* typed)
{
    unsigned options = Options();
    if (!editor_ || !editor_->Handle() || editing_ || !(options & kEditing) || (options & kRowSelect)) return;
    int row = CurrentRow(), col = CurrentCol();
    if (row < FixedRows() || col < FixedCols()) return;
    RECT view = View();
    model_.Rows().ScrollInto(row, view.bottom, GridLineWidth());
    model_.Cols().ScrollInto(col, view.right, GridLineWidth());
    Changed();
    RECT cell{};
    if (!CellRect(row, col, cell)) return;
    editing_ = true;
    editRow_ = row;
    editCol_ = col;
    original_ = model_.Cell(row, col);
    SendMessageA(editor_->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // A typed character starts a new text; F2 and Enter edit the old one.
    editor_->SetText(typed ? "" : original_);
    SetWindowPos(editor_->Handle(), HWND_TOP, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                 SWP_SHOWWINDOW);
    SetFocus(editor_->Handle());
    SendMessageA(editor_->Handle(), EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    if (typed) SendMessageA(editor_->Handle(), WM_CHAR, static_cast<unsigned char>(*typed), 0);
}

void StringGrid::EditorChanged()
{
    // What the user types is the cell's text at once, for whoever reads or saves the cells meanwhile.
    if (editing_) model_.SetCell(editRow_, editCol_, editor_->Text());
}

void StringGrid::CloseEditor()
{
    if (!editing_) return;
    editing_ = false;
    HWND editor = editor_->Handle();
    bool hadFocus = GetFocus() == editor;
    ShowWindow(editor, SW_HIDE);
    if (hadFocus && Handle()) SetFocus(Handle());
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void StringGrid::CancelEditor()
{
    if (!editing_) return;
    model_.SetCell(editRow_, editCol_, original_);
    CloseEditor();
}

LRESULT StringGrid::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    // Only the cells in the region to paint are drawn: a one-cell update costs one cell.
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) {
            RECT area{};
            if (GetClipBox(dc, &area) == NULLREGION) return;
            Paint(dc, area);
        }))
        return painted;
    switch (msg) {
    case WM_SIZE:
        CloseEditor();
        Changed();
        return 0;
    case WM_SETFONT:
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
            int size = std::max(1, pos - sizing_.start);
            GridAxis& axis = sizing_.columns ? model_.Cols() : model_.Rows();
            if (axis.Size(sizing_.index) != size) {
                axis.SetSize(sizing_.index, size);
                Changed();
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (sizing_.index >= 0) ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        sizing_ = Sizing{};
        return 0;
    case WM_KEYDOWN:
        KeyDown(wParam);
        return 0;
    case WM_CHAR:
        if (wParam >= 32 && wParam != 127) {
            char typed = static_cast<char>(wParam);
            OpenEditor(&typed);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Arrows and characters belong to the grid; Tab does not.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
