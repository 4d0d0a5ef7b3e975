// The native drop-down list (COMBOBOX): a list to pick from, or an edit field with a list below it.
#pragma once

#include "Window.h"

#include <functional>
#include <string>

class ComboBox : public Window {
public:
    // Created hidden. With editable false the list has no edit field (CBS_DROPDOWNLIST).
    bool Create(HWND parent, const RECT& bounds, UINT id, bool editable = false);

    // The height of each entry of the list, in pixels.
    void SetItemHeight(int height);
    // How many entries the opened list shows before it scrolls; the window's own height does not
    // change it, so the control may stretch with its parent and still drop a list of this size.
    void SetDropDownCount(int count) { dropDownCount_ = count; }

    int AddItem(const std::string& text);
    int Count() const;
    int ItemIndex() const;
    std::string ItemText(int index) const;
    // The chosen entry's text, or the edit field's text when no entry is chosen.
    std::string SelectedText() const;

    // Raised when the user picks an entry (CBN_SELCHANGE); never by a program's CB_SETCURSEL.
    std::function<void()> OnSelect;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    int dropDownCount_ = 8;
};
