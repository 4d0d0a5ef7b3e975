// The native drop-down list (COMBOBOX): a list to pick from, or an edit field with a list below it.
#include "ComboBox.h"

#include "ColorValue.h"

#include <vector>

namespace winkit {

bool ComboBox::Create(HWND parent, const RECT& bounds, UINT id, bool editable)
{
    editable_ = editable;
    return Make(parent, bounds, id);
}

bool ComboBox::Make(HWND parent, const RECT& bounds, UINT id)
{
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | (editable_ ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
    if (editable_) style |= CBS_AUTOHSCROLL;
    if (sorted_) style |= CBS_SORT;
    if (!CreateStock("COMBOBOX", style, 0, parent, bounds, "", id)) return false;
    if (itemHeight_ > 0) SetItemHeight(itemHeight_);
    // Sized once more now that the subclass sees it, so the opened list gets its height from the start.
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    return true;
}

void ComboBox::SetItemHeight(int height)
{
    itemHeight_ = height;
    if (Handle()) SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, height);
}

int ComboBox::AddItem(const std::string& text)
{
    if (!Handle()) return -1;
    return static_cast<int>(SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

bool ComboBox::InsertItem(int index, const std::string& text)
{
    if (!Handle() || index < 0 || index > Count()) return false;
    LRESULT r = SendMessageA(Handle(), CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    return r != CB_ERR && r != CB_ERRSPACE;
}

bool ComboBox::DeleteItem(int index)
{
    if (!Handle() || index < 0 || index >= Count()) return false;
    return SendMessageA(Handle(), CB_DELETESTRING, static_cast<WPARAM>(index), 0) != CB_ERR;
}

void ComboBox::Clear()
{
    if (!Handle()) return;
    SendMessageA(Handle(), CB_RESETCONTENT, 0, 0);
    // Emptying the list leaves a typed text in the edit field; it goes too.
    SetEditText("");
}

int ComboBox::Count() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)) : 0;
}

int ComboBox::ItemIndex() const
{
    return Handle() ? static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)) : -1;
}

std::string ComboBox::ItemText(int index) const
{
    if (!Handle()) return {};
    LRESULT length = SendMessageA(Handle(), CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR || length < 0) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    if (SendMessageA(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer.data())) == CB_ERR) return {};
    return buffer.data();
}

std::string ComboBox::SelectedText() const
{
    // During CBN_SELCHANGE an edit field still shows the old text, so the entry itself is read.
    int index = ItemIndex();
    return index >= 0 ? ItemText(index) : Text();
}

void ComboBox::SetEditText(const std::string& text)
{
    if (!Handle()) return;
    if (editable_) {
        SetText(text);
        return;
    }
    LRESULT found = text.empty() ? CB_ERR
                                 : SendMessageA(Handle(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(Handle(), CB_SETCURSEL, found == CB_ERR ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(found), 0);
}

bool ComboBox::SetSorted(bool sorted)
{
    if (sorted == sorted_) return Handle() != nullptr;
    sorted_ = sorted;
    return Rebuild();
}

bool ComboBox::SetDropDownList(bool list)
{
    if (list == !editable_) return Handle() != nullptr;
    editable_ = !list;
    return Rebuild();
}

bool ComboBox::Rebuild()
{
    HWND old = Handle();
    if (!old) return false;
    HWND parent = GetParent(old);
    UINT id = static_cast<UINT>(GetDlgCtrlID(old));
    RECT bounds = Bounds();
    // The old window shows only its field; the new one is given the field and the opened list.
    int field = static_cast<int>(SendMessageA(old, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 8;
    int item = static_cast<int>(SendMessageA(old, CB_GETITEMHEIGHT, 0, 0));
    bounds.bottom = bounds.top + field + dropDownCount_ * item + 2;
    bool visible = Visible(), enabled = Enabled();
    auto font = reinterpret_cast<HFONT>(SendMessageA(old, WM_GETFONT, 0, 0));
    int index = ItemIndex();
    std::string text = Text();
    std::vector<std::string> items;
    for (int i = 0, n = Count(); i < n; ++i) items.push_back(ItemText(i));
    HWND after = GetWindow(old, GW_HWNDPREV);
    bool hadFocus = GetFocus() == old || IsChild(old, GetFocus());

    Destroy();
    if (!Make(parent, bounds, id)) return false;
    HWND hwnd = Handle();
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (itemHeight_ > 0) SetItemHeight(itemHeight_);
    for (const std::string& item : items) AddItem(item);
    SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index < Count() ? index : -1), 0);
    if (index < 0 && editable_) SetText(text);
    if (!enabled) EnableWindow(hwnd, FALSE);
    SetWindowPos(hwnd, after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (visible) Show(true);
    if (hadFocus) SetFocus(hwnd);
    return true;
}

void ComboBox::SetBackColor(int32_t color)
{
    hasBackColor_ = true;
    backColor_ = ColorToRGB(color);
    backBrush_.Reset(CreateSolidBrush(backColor_));
    if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ComboBox::SetTextColor(int32_t color)
{
    hasTextColor_ = true;
    textColor_ = ColorToRGB(color);
    if (Handle()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool ComboBox::ColorMessage(UINT msg, WPARAM wParam, LRESULT& result)
{
    if (msg != WM_CTLCOLOREDIT && msg != WM_CTLCOLORLISTBOX && msg != WM_CTLCOLORSTATIC) return false;
    if (!hasBackColor_ && !hasTextColor_) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, hasBackColor_ ? backColor_ : GetSysColor(COLOR_WINDOW));
    ::SetTextColor(dc, hasTextColor_ ? textColor_ : GetSysColor(COLOR_WINDOWTEXT));
    result = reinterpret_cast<LRESULT>(hasBackColor_ ? backBrush_.Get() : GetSysColorBrush(COLOR_WINDOW));
    return true;
}

LRESULT ComboBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_WINDOWPOSCHANGING) {
        auto pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // A combo box keeps the height it is given, less its field, for the opened list, and then
        // shrinks itself to the field. So a parent's larger height becomes the list's own height;
        // the control's own shrink to its field is left alone.
        int field = static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 8;
        if (!(pos->flags & SWP_NOSIZE) && pos->cy > field) {
            int item = static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, 0, 0));
            pos->cy = field + dropDownCount_ * item + 2;
        }
    }
    // The edit field and the opened list ask the combo box itself for their colours.
    LRESULT result = 0;
    if (ColorMessage(msg, wParam, result)) return result;
    return Default(msg, wParam, lParam);
}

bool ComboBox::OnReflected(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (msg == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        if (OnSelect) OnSelect();
        result = 0;
        return true;
    }
    return ColorMessage(msg, wParam, result);
}

} // namespace winkit
