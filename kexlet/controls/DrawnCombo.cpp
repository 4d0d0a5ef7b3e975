// A window of our own holding an owner-drawn drop-down list.
#include "DrawnCombo.h"

#include "Handles.h"
#include "Module.h"
#include "PaintMessages.h"

#include <windowsx.h>

namespace kx {

namespace {
// Puts a system combo box inside an outer window, which receives the messages the combo box sends
// its parent and turns them into calls to the derived class. EntryText supplies the strings,
// DrawEntry paints a row and OnUserSelect hears of a pick. Size, font, enabling and focus reach
// the outer window and are passed inward. Until CreateCombo has made the inner window, combo_ is
// null, Count gives 0 and ItemIndex gives -1.
constexpr UINT kComboId = 1;
constexpr int kDropEntries = 12;
} // namespace

bool DrawnCombo::CreateCombo(const char* className, HWND parent, const RECT& bounds, UINT id, DWORD comboStyle)
{
    if (!CreateOwn(className, WS_CHILD | WS_CLIPCHILDREN, 0, parent, bounds, "", id)) return false;
    RECT client{};
    GetClientRect(Handle(), &client);
    // A drop-down list's height includes its opened part: a client area 22 high with rows of 16
    // asks for 22 + 12 * 16 = 214. WM_MEASUREITEM arrives during this call, before combo_ is set,
    // so its handler cannot compare against combo_.
    combo_ = CreateWindowExA(0, "COMBOBOX", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                                 comboStyle,
                             0, 0, client.right, client.bottom + kDropEntries * itemHeight_, Handle(),
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kComboId)), ModuleInstance(), nullptr);
    return combo_ != nullptr;
}

int DrawnCombo::Count() const { return combo_ ? static_cast<int>(SendMessageA(combo_, CB_GETCOUNT, 0, 0)) : 0; }

int DrawnCombo::ItemIndex() const
{
    return combo_ ? static_cast<int>(SendMessageA(combo_, CB_GETCURSEL, 0, 0)) : -1;
}

void DrawnCombo::SetItemIndex(int index)
{
    if (!combo_) return;
    // An index past the end keeps the old choice under Wine; -1 clears it everywhere.
    if (index < 0 || index >= Count()) index = -1;
    SendMessageA(combo_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DrawnCombo::SetItemHeight(int height)
{
    // Stored even without a combo box, so a height set before CreateCombo is used when the list is
    // made.
    itemHeight_ = height > 0 ? height : 1;
    if (!combo_) return;
    // In a list of fixed row height, index 0 stands for all the rows; -1 in the next call is the
    // closed list's field.
    SendMessageA(combo_, CB_SETITEMHEIGHT, 0, itemHeight_);
    SendMessageA(combo_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight_);
    // The opened part's height is a multiple of itemHeight_, so it has to be worked out again.
    Layout();
}

void DrawnCombo::ResetEntries(int count)
{
    if (!combo_) return;
    SendMessageA(combo_, WM_SETREDRAW, FALSE, 0);
    // This clears the choice too, so a caller that wants one has to set it after the fill.
    SendMessageA(combo_, CB_RESETCONTENT, 0, 0);
    // EntryText must already answer for all these indexes. Rows are appended in order as long as
    // comboStyle brings no CBS_SORT, which would part the list's indexes from those of EntryText.
    // CBS_HASSTRINGS makes the combo box keep its own copy, so the temporary string may go.
    for (int i = 0; i < count; ++i)
        SendMessageA(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(EntryText(i).c_str()));
    SendMessageA(combo_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo_, nullptr, TRUE);
}

void DrawnCombo::DrawEntryText(HDC dc, const RECT& area, int indent, const std::string& text, bool selected,
                               bool disabled)
{
    RECT r = area;
    r.left += indent;
    SetBkMode(dc, TRANSPARENT);
    // Disabled goes before selected, so a greyed entry never takes the highlight's text colour.
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextA(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void DrawnCombo::Layout()
{
    if (!combo_) return;
    RECT client{};
    GetClientRect(Handle(), &client);
    MoveWindow(combo_, 0, 0, client.right, client.bottom + kDropEntries * itemHeight_, TRUE);
}

void DrawnCombo::Paint(HDC dc)
{
    // Below the list's field the parent shows through, as it does below a plain drop-down list.
    PaintParentBackground(dc);
}

LRESULT DrawnCombo::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT painted = 0;
    if (HandlePaintMessage(Handle(), msg, wParam, painted, [this](HDC dc) { Paint(dc); })) return painted;
    switch (msg) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (combo_) SendMessageA(combo_, WM_SETFONT, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_ENABLE:
        // The list inside draws itself greyed and refuses input only when it is disabled itself.
        if (combo_) EnableWindow(combo_, wParam != FALSE);
        return 0;
    case WM_SETFOCUS:
        // The outer window has no keyboard handling of its own; the keys have to reach the list.
        if (combo_) SetFocus(combo_);
        return 0;
    case WM_MEASUREITEM: {
        auto mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        mis->itemHeight = static_cast<UINT>(itemHeight_);
        return TRUE;
    }
    case WM_DRAWITEM: {
        auto dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (dis->hwndItem != combo_) break;
        bool selected = (dis->itemState & ODS_SELECTED) != 0;
        bool disabled = (dis->itemState & ODS_DISABLED) != 0;
        // DrawEntryText draws with a transparent background, so the row is filled first. A
        // disabled row takes the button face even when selected, and DrawEntry is then told it is
        // not selected, so fill and text agree.
        FillRect(dis->hDC, &dis->rcItem,
                 GetSysColorBrush(selected && !disabled ? COLOR_HIGHLIGHT : disabled ? COLOR_BTNFACE : COLOR_WINDOW));
        SelectGuard font(dis->hDC, font_);
        // Set before DrawEntry runs, since DrawingField is meaningful only for the entry being
        // drawn.
        drawingField_ = (dis->itemState & ODS_COMBOBOXEDIT) != 0;
        // With no entry to draw, itemID is all ones, which the cast turns into -1; the row then
        // keeps just its background and any focus rectangle.
        if (static_cast<int>(dis->itemID) >= 0)
            DrawEntry(dis->hDC, dis->rcItem, static_cast<int>(dis->itemID), selected && !disabled, disabled);
        if (dis->itemState & ODS_FOCUS) DrawFocusRect(dis->hDC, &dis->rcItem);
        return TRUE;
    }
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == combo_ && HIWORD(wParam) == CBN_SELCHANGE) {
            OnUserSelect();
            return 0;
        }
        break;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

} // namespace kx
