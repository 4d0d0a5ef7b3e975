// The native drop-down list (COMBOBOX): a list to pick from, or an edit field with a list below it.
#pragma once

#include "Handles.h"
#include "Window.h"

#include <cstdint>
#include <functional>
#include <string>

namespace winkit {

class ComboBox : public Window {
public:
    // Created hidden. With editable false the list has no edit field (CBS_DROPDOWNLIST).
    bool Create(HWND parent, const RECT& bounds, UINT id, bool editable = false);

    // The height of each entry of the list, in pixels.
    void SetItemHeight(int height);
    // How many entries the opened list shows before it scrolls; the window's own height does not
    // change it, so the control may stretch with its parent and still drop a list of this size.
    void SetDropDownCount(int count) { dropDownCount_ = count; }

    // While sorted, a new entry goes to its place in the order; otherwise at the end.
    int AddItem(const std::string& text);
    // Before the entry at the index (0 to the count), even where that breaks a sorted order.
    bool InsertItem(int index, const std::string& text);
    bool DeleteItem(int index);
    // Empties the list and the edit field.
    void Clear();
    int Count() const;
    int ItemIndex() const;
    std::string ItemText(int index) const;
    // The chosen entry's text, or the edit field's text when no entry is chosen.
    std::string SelectedText() const;
    // The edit field's text; without an edit field, the entry of that text is chosen (none when no entry has it).
    void SetEditText(const std::string& text);

    // Both are styles of the window: a change makes a new window with the same entries, and the
    // chosen index (not the chosen text) stays chosen. False when the new window could not be made.
    bool SetSorted(bool sorted);
    bool Sorted() const { return sorted_; }
    bool SetDropDownList(bool list);
    bool DropDownList() const { return !editable_; }

    // Colour values; the background brush is kept by the widget, one at a time.
    void SetBackColor(int32_t color);
    void SetTextColor(int32_t color);

    // Raised when the user picks an entry (CBN_SELCHANGE); never by a program's CB_SETCURSEL.
    std::function<void()> OnSelect;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool Make(HWND parent, const RECT& bounds, UINT id);
    bool Rebuild();
    bool ColorMessage(UINT msg, WPARAM wParam, LRESULT& result);

    int dropDownCount_ = 8;
    int itemHeight_ = 0;
    bool editable_ = false;
    bool sorted_ = false;
    bool hasBackColor_ = false;
    bool hasTextColor_ = false;
    COLORREF backColor_ = 0;
    COLORREF textColor_ = 0;
    Brush backBrush_;
};

} // namespace winkit
