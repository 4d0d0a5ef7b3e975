// The native drop-down list (COMBOBOX): a list to pick from, or an edit field with a list below it.
#include "ComboBox.h"

#include <vector>

bool ComboBox::Create(HWND parent, const RECT& bounds, UINT id, bool editable)
{
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
    if (editable) style |= CBS_AUTOHSCROLL;
    if (!CreateStock("COMBOBOX", style, 0, parent, bounds, "", id)) return false;
    // Sized once more now that the subclass sees it, so the opened list gets its height from the start.
    SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    return true;
}

void ComboBox::SetItemHeight(int height)
{
    if (Handle()) SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, height);
}

int ComboBox::AddItem(const std::string& text)
{
    if (!Handle()) return -1;
    return static_cast<int>(SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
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
    return Default(msg, wParam, lParam);
}

bool ComboBox::OnReflected(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (msg == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        if (OnSelect) OnSelect();
        result = 0;
        return true;
    }
    return false;
}
