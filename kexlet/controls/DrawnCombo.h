// A window of our own holding an owner-drawn drop-down list: the shared part of the colour list,
// the font list and the shell-folder list.
#pragma once

#include "Window.h"

#include <functional>

namespace kx {

using namespace winkit;

class DrawnCombo : public Window {
public:
    int Count() const;
    int ItemIndex() const;
    // -1 or an index past the end leaves no entry chosen. Raises no event.
    void SetItemIndex(int index);
    void SetItemHeight(int height);
    HWND ComboHandle() const { return combo_; }

protected:
    // Makes the outer window hidden, then the combo box inside it.
    bool CreateCombo(const char* className, HWND parent, const RECT& bounds, UINT id, DWORD comboStyle);
    // Empties the list and adds count entries; entry texts come from EntryText.
    void ResetEntries(int count);

    virtual void DrawEntry(HDC dc, const RECT& area, int index, bool selected, bool disabled) = 0;
    virtual std::string EntryText(int index) const = 0;
    // The user picked an entry (CBN_SELCHANGE only comes from user actions).
    virtual void OnUserSelect() = 0;

    // Draws the entry's text after an indent, in the list's colours.
    void DrawEntryText(HDC dc, const RECT& area, int indent, const std::string& text, bool selected,
                       bool disabled);
    // Whether the entry being drawn is the closed list's field rather than a line of the list.
    bool DrawingField() const { return drawingField_; }

    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnWindowGone() override { combo_ = nullptr; }

private:
    void Layout();
    void Paint(HDC dc);

    HWND combo_ = nullptr;
    HFONT font_ = nullptr;
    int itemHeight_ = 16;
    bool drawingField_ = false;
};

} // namespace kx
