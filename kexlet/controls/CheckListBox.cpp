// The check list: a list of texts, each with a check box and an enabled state of its own.
#include "CheckListBox.h"

#include "Handles.h"
#include "ListColumns.h"
#include "PaintMessages.h"
#include "WindowClass.h"

#include <windowsx.h>

namespace kx {

namespace {
// Shows items with check boxes by wrapping a stock owner-drawn list box in a window of its own.
// The texts and states live in items_; the inner list holds only blank entries, so both must
// change together and at the same index. Mouse and key messages pass through ListMessage before
// the list box sees them, and its drawing requests come back to the outer window, where DrawItem
// looks the item up by index. The inner list can be destroyed and made again from items_ at a
// change of columns, so code that uses it first asks whether it exists.
const char kClassBase[] = "KexletCheckList";
constexpr UINT kListId = 1;
// The largest side of the check box in pixels; drawing and the click test both build on it, so
// they move together.
constexpr int kBoxSize = 13;
// Posted by the first change of the items after the list was last drawn; see HoldRedraw.
constexpr UINT kResumeRedrawMessage = WM_APP + 1;
} // namespace

// The stock list box inside, subclassed so that clicks and keys on a check box reach the check list.
class CheckListBox::ListPart : public Window {
public:
    explicit ListPart(CheckListBox& owner) : owner_(owner) {}
    bool Make(HWND parent, const RECT& r, DWORD style)
    {
        return CreateStock("LISTBOX", style, WS_EX_CLIENTEDGE, parent, r, "", kListId);
    }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        // A true answer swallows the message; otherwise the list box still does its own work with
        // it.
        if (owner_.ListMessage(msg, wParam, lParam)) return 0;
        return Window::HandleMessage(msg, wParam, lParam);
    }

private:
    CheckListBox& owner_;
};

CheckListBox::CheckListBox() : list_(new ListPart(*this)) {}

CheckListBox::~CheckListBox()
{
    // The windows go first, since messages sent during their destruction still reach
    // HandleMessage, which uses list_.
    Destroy();
    delete list_;
}

bool CheckListBox::Create(HWND parent, const RECT& bounds, UINT id)
{
    const char* className = RegisterWidgetClass(kClassBase, Window::WindowProc);
    if (!className) return false;
    if (!CreateOwn(className, WS_CHILD | WS_CLIPCHILDREN, 0, parent, bounds, "", id)) return false;
    BuildList();
    // The outer window alone is not enough: a failed inner list makes the whole creation fail.
    return list_->Exists();
}

HWND CheckListBox::ListHandle() const { return list_->Handle(); }

void CheckListBox::BuildList()
{
    if (!Handle()) return;
    // Side-by-side columns are a style of the list box, fixed at its creation: a change makes a new list.
    int top = 0, caret = -1;
    bool hadFocus = false;
    if (list_->Exists()) {
        // Scroll position, selection and focus belong to the old window and would be lost with it,
        // so they are read before it is destroyed and put back at the end.
        top = static_cast<int>(SendMessageA(list_->Handle(), LB_GETTOPINDEX, 0, 0));
        caret = static_cast<int>(SendMessageA(list_->Handle(), LB_GETCURSEL, 0, 0));
        hadFocus = GetFocus() == list_->Handle();
        list_->Destroy();
    }
    // The new list draws from the start.
    redrawHeld_ = false;
    // Only multiColumn is used from this layout, so the width can be 0; ApplyColumnWidth works out
    // the real one once the list exists.
    ListColumnLayout layout = LayoutForColumns(columns_, 0);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOTIFY |
                  LBS_NOINTEGRALHEIGHT;
    // A multi-column list box scrolls sideways, so the vertical bar gives way to a horizontal one.
    if (layout.multiColumn) style = (style & ~WS_VSCROLL) | WS_HSCROLL | LBS_MULTICOLUMN;
    RECT client{};
    GetClientRect(Handle(), &client);
    if (!list_->Make(Handle(), client, style)) return;
    HWND lb = list_->Handle();
    SendMessageA(lb, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageA(lb, LB_SETITEMHEIGHT, 0, itemHeight_);
    // A new child window starts enabled, so a disabled check list has to pass its state on.
    if (!IsWindowEnabled(Handle())) EnableWindow(lb, FALSE);
    // One blank entry per item gives the list box its count; the texts are read from items_ when
    // drawn.
    for (size_t i = 0; i < items_.size(); ++i) SendMessageA(lb, LB_ADDSTRING, 0, 0);
    ApplyColumnWidth();
    // A caret of -1, as on the first build, leaves nothing selected.
    SendMessageA(lb, LB_SETCURSEL, static_cast<WPARAM>(caret), 0);
    SendMessageA(lb, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    if (hadFocus) SetFocus(lb);
}

void CheckListBox::HoldRedraw()
{
    if (redrawHeld_ || !list_->Exists() || !IsWindowVisible(list_->Handle())) return;
    // A shown list box redraws its scroll bar at once for every item that comes or goes: under Wine
    // that costs about 9 ms an item, so a project's fill of thousands of items would take minutes.
    // Drawing waits for the host's message loop, once for the whole fill.
    SendMessageA(list_->Handle(), WM_SETREDRAW, FALSE, 0);
    redrawHeld_ = true;
    // Posted, not sent: it waits in the queue until the running fill has returned to the message
    // loop.
    PostMessageA(Handle(), kResumeRedrawMessage, 0, 0);
}

void CheckListBox::ResumeRedraw()
{
    // After Repaint or a new list has already ended the hold, the message still in the queue finds
    // nothing to do here.
    if (!redrawHeld_) return;
    redrawHeld_ = false;
    if (!list_->Exists()) return;
    SendMessageA(list_->Handle(), WM_SETREDRAW, TRUE, 0);
    // Turning drawing on does not show what was missed, so the whole list is invalidated, with its
    // frame for the scroll bar.
    RedrawWindow(list_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void CheckListBox::Repaint()
{
    ResumeRedraw();
    Window::Repaint();
}

void CheckListBox::ApplyColumnWidth()
{
    if (!list_->Exists()) return;
    RECT client{};
    GetClientRect(list_->Handle(), &client);
    // Uses the inner list's client width, which leaves out its border and any vertical scroll bar.
    ListColumnLayout layout = LayoutForColumns(columns_, client.right);
    if (layout.multiColumn && layout.columnWidth > 0)
        SendMessageA(list_->Handle(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(layout.columnWidth), 0);
}

void CheckListBox::SetColumns(int columns)
{
    // A list box cannot be given its default column width back once a width was set: a negative
    // number after a positive one makes the list anew, as does a change to or from one plain column.
    bool rebuild = (columns == 0) != (columns_ == 0) || (columns < 0 && columns_ > 0);
    // Stored before BuildList, which reads it. Going from 1 to 3 only sets a new width; 3 to -1
    // and 0 to 2 make a new list.
    columns_ = columns;
    if (rebuild) BuildList();
    else ApplyColumnWidth();
    if (list_->Exists()) InvalidateRect(list_->Handle(), nullptr, TRUE);
}

void CheckListBox::SetItemHeight(int height)
{
    itemHeight_ = height > 0 ? height : 1;
    if (list_->Exists()) SendMessageA(list_->Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
}

void CheckListBox::Add(const std::string& text) { Insert(Count(), text); }

bool CheckListBox::Insert(int index, const std::string& text)
{
    if (index < 0 || index > Count()) return false;
    // The item goes in before the list box hears of it, so a drawing request for the new entry
    // finds its text.
    items_.insert(items_.begin() + index, Item{text});
    HoldRedraw();
    if (list_->Exists()) SendMessageA(list_->Handle(), LB_INSERTSTRING, static_cast<WPARAM>(index), 0);
    return true;
}

bool CheckListBox::Delete(int index)
{
    if (!ValidIndex(index)) return false;
    items_.erase(items_.begin() + index);
    // The hold must come before the message below, or the scroll bar would be redrawn for this
    // item too.
    HoldRedraw();
    if (list_->Exists()) SendMessageA(list_->Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    return true;
}

void CheckListBox::Clear()
{
    items_.clear();
    if (list_->Exists()) SendMessageA(list_->Handle(), LB_RESETCONTENT, 0, 0);
}

std::string CheckListBox::ItemText(int index) const
{
    return ValidIndex(index) ? items_[static_cast<size_t>(index)].text : std::string();
}

bool CheckListBox::SetChecked(int index, bool checked)
{
    if (!ValidIndex(index)) return false;
    items_[static_cast<size_t>(index)].checked = checked;
    RedrawItem(index);
    return true;
}

bool CheckListBox::Checked(int index) const { return ValidIndex(index) && items_[static_cast<size_t>(index)].checked; }

bool CheckListBox::SetItemEnabled(int index, bool enabled)
{
    if (!ValidIndex(index)) return false;
    items_[static_cast<size_t>(index)].enabled = enabled;
    RedrawItem(index);
    return true;
}

bool CheckListBox::ItemEnabled(int index) const
{
    return ValidIndex(index) && items_[static_cast<size_t>(index)].enabled;
}

RECT CheckListBox::ItemRect(int index) const
{
    RECT r{};
    if (list_->Exists()) SendMessageA(list_->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

void CheckListBox::RedrawItem(int index)
{
    if (!list_->Exists()) return;
    RECT r = ItemRect(index);
    InvalidateRect(list_->Handle(), &r, TRUE);
}

void CheckListBox::UserToggle(int index)
{
    // User input is refused for a disabled control or item, while SetChecked changes the mark in
    // either case.
    if (!ValidIndex(index) || !IsWindowEnabled(Handle())) return;
    Item& item = items_[static_cast<size_t>(index)];
    if (!item.enabled) return;
    item.checked = !item.checked;
    RedrawItem(index);
    // Raised last, so a handler that calls Checked sees the new state, and nothing here touches
    // the item after the handler may have changed the list.
    if (OnClickCheck) OnClickCheck();
}

bool CheckListBox::ListMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; without this case every other
    // fast click would be lost.
    case WM_LBUTTONDBLCLK: {
        LRESULT hit = SendMessageA(list_->Handle(), LB_ITEMFROMPOINT, 0, lParam);
        int index = LOWORD(hit);
        // The low word is the index of the nearest item; a nonzero high word means the point is
        // outside the client area. ValidIndex also covers an empty list.
        if (HIWORD(hit) || !ValidIndex(index)) return false;
        RECT r = ItemRect(index);
        // The zone is 17 pixels wide, 0 to 16 from the item's left edge; a full-size box fills 2
        // to 14, so there are two spare pixels on either side.
        int x = GET_X_LPARAM(lParam);
        // Only the check box toggles; a click on the text just selects the item.
        if (x >= r.left && x < r.left + kBoxSize + 4) UserToggle(index);
        return false;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            // The caret item is the one with the focus frame, so that is the one the space bar
            // toggles.
            UserToggle(static_cast<int>(SendMessageA(list_->Handle(), LB_GETCARETINDEX, 0, 0)));
            return true;
        }
        return false;
    case WM_CHAR:
        // The space key also produces a character message, which would otherwise reach the list
        // box's own key search.
        return wParam == ' ';
    }
    return false;
}

void CheckListBox::DrawItem(const DRAWITEMSTRUCT& dis)
{
    int index = static_cast<int>(dis.itemID);
    HDC dc = dis.hDC;
    RECT r = dis.rcItem;
    bool selected = (dis.itemState & ODS_SELECTED) != 0;
    bool controlEnabled = IsWindowEnabled(Handle()) != FALSE;
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    // An empty list box with the focus asks for item -1; its row is cleared above and nothing more
    // is drawn.
    if (!ValidIndex(index)) return;
    const Item& item = items_[static_cast<size_t>(index)];
    bool grey = !item.enabled || !controlEnabled;
    int height = r.bottom - r.top;
    // Leaves a pixel above and below in low rows, and never goes under 1: a height of 20 gives 13,
    // 13 gives 11 and 2 gives 1.
    int box = height - 2 < kBoxSize ? (height - 2 > 1 ? height - 2 : 1) : kBoxSize;
    RECT boxRect{r.left + 2, r.top + (height - box) / 2, r.left + 2 + box, r.top + (height - box) / 2 + box};
    DrawFrameControl(dc, &boxRect, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_FLAT | (item.checked ? DFCS_CHECKED : 0) | (grey ? DFCS_INACTIVE : 0));
    // Measured from the full box size even when the box is smaller, so the text start does not
    // depend on the row height.
    RECT text{r.left + kBoxSize + 6, r.top, r.right, r.bottom};
    if (selected) FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
    SelectGuard font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    // Grey wins over selected: a disabled item keeps its grey text on the highlight.
    SetTextColor(dc, GetSysColor(grey ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    text.left += 2;
    // DT_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
    DrawTextA(dc, item.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (dis.itemState & ODS_FOCUS) {
        // Takes back the text's indent of two pixels, so the focus frame matches the highlighted
        // area.
        text.left -= 2;
        DrawFocusRect(dc, &text);
    }
}

void CheckListBox::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
}

LRESULT CheckListBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case kResumeRedrawMessage:
        ResumeRedraw();
        return 0;
    case WM_SIZE:
        // A size message can arrive while the outer window is being created, before there is an
        // inner list.
        if (list_->Exists()) {
            MoveWindow(list_->Handle(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            ApplyColumnWidth();
        }
        return 0;
    case WM_SETFONT:
        // Kept here as well as passed on, because DrawItem selects it and BuildList gives it to a
        // new list.
        font_ = reinterpret_cast<HFONT>(wParam);
        if (list_->Exists()) SendMessageA(list_->Handle(), WM_SETFONT, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_ENABLE:
        if (list_->Exists()) EnableWindow(list_->Handle(), wParam != FALSE);
        return 0;
    case WM_SETFOCUS:
        // The outer window takes no keys itself; focus moves on to the list, whose key messages
        // reach ListMessage.
        if (list_->Exists()) SetFocus(list_->Handle());
        return 0;
    case WM_MEASUREITEM:
        // The list box asks this while it is being created, before BuildList can send
        // LB_SETITEMHEIGHT.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(itemHeight_);
        return TRUE;
    case WM_DRAWITEM:
        DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
