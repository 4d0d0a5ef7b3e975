// The check list: a list of texts, each with a check box and an enabled state of its own,
// in one scrolling column or in side-by-side columns.
#pragma once

#include "Window.h"

#include <functional>
#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class CheckListBox : public Window {
public:
    CheckListBox();
    ~CheckListBox() override;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    int Count() const { return static_cast<int>(items_.size()); }
    void Add(const std::string& text);
    // Inserts before the item at the index; the count appends. False for any other index.
    bool Insert(int index, const std::string& text);
    bool Delete(int index);
    void Clear();
    std::string ItemText(int index) const;

    // Check and enabled states of one item; false when the index is outside the list.
    bool SetChecked(int index, bool checked);
    bool Checked(int index) const;
    bool SetItemEnabled(int index, bool enabled);
    bool ItemEnabled(int index) const;
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }

    // 0: one scrolling column; n > 0: n columns across the client width; below 0: default-width columns.
    void SetColumns(int columns);
    int Columns() const { return columns_; }
    void SetItemHeight(int height);
    // Draws again at once, also items that came or went since the message loop last ran.
    void Repaint() override;
    // The inner list window (for tests and screen positions).
    HWND ListHandle() const;
    // The item's rectangle in the inner list's client coordinates.
    RECT ItemRect(int index) const;

    // The user toggled an item's check box (never raised by SetChecked or a rebuild).
    std::function<void()> OnClickCheck;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    struct Item {
        std::string text;
        bool checked = false;
        bool enabled = true;
    };
    class ListPart;
    friend class ListPart;

    void BuildList();
    void HoldRedraw();
    void ResumeRedraw();
    void ApplyColumnWidth();
    void RedrawItem(int index);
    bool ListMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void UserToggle(int index);
    void DrawItem(const DRAWITEMSTRUCT& dis);
    void Paint(HDC dc);

    std::vector<Item> items_;
    ListPart* list_;
    HFONT font_ = nullptr;
    int columns_ = 1;
    int itemHeight_ = 13;
    // The shown list draws nothing while items come and go, until the message loop runs again.
    bool redrawHeld_ = false;
};

} // namespace kx
