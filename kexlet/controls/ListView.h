// The native list view (SysListView32) in report view: rows of cells under a header.
//
// The rows' texts, image indexes and check states live here; the native control shows them through
// its text callback and keeps only the order, the selection and the drawn check boxes. So a row may
// hold more cells than there are columns, and deleting a column leaves every row's cells as they were.
// Left out: editing captions, column clicks, other views than report view.
#pragma once

#include "RowText.h"
#include "Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class ListView : public Window {
public:
    struct Options {
        bool gridLines = true;
        bool rowSelect = true;
        bool multiSelect = false;
        bool checkboxes = false;
        bool showHeaders = true;
        bool columnClick = false;
        bool editCaptions = false;
        bool hideSelection = false;
    };
    // Created hidden.
    bool Create(HWND parent, const RECT& bounds, UINT id, const Options& options);

    // The image list is borrowed: the list view never destroys it.
    void SetSmallImages(HIMAGELIST images);

    int ColumnCount() const;
    // Appends a column, then gives it the width as it stands (the control decides what 0 or less means).
    bool AddColumn(const std::string& caption, int width);
    bool DeleteColumn(int column);

    int Count() const { return static_cast<int>(rows_.size()); }
    bool ValidRow(int row) const { return row >= 0 && row < Count(); }
    // Appends a row, or puts it at its place by caption while the rows are kept sorted. The image index
    // is shown as given (-1: none). False when the control refused the row.
    bool AddRow(RowCells cells, int image);
    bool DeleteRow(int row);
    void Clear();

    // Column 0 or below is the caption, column k sub-item k-1. Null for a cell the row does not have.
    const std::string* Cell(int row, int column) const;
    // Replaces an existing cell only; false for a cell the row does not have.
    bool SetCell(int row, int column, const std::string& text);

    // A row's tick, kept also while the check boxes are hidden.
    bool Checked(int row) const { return ValidRow(row) && rows_[row]->checked; }
    bool SetChecked(int row, bool checked);

    bool Selected(int row) const;
    // Raises OnSelectItem (from the control, at once) only when the row's selection changes.
    bool SetSelected(int row, bool selected);
    // The first selected row, or -1.
    int FirstSelected() const;

    void SetCheckboxes(bool on);
    bool Checkboxes() const { return checkboxes_; }
    void SetMultiSelect(bool on);
    void SetRowSelect(bool on);
    void SetShowHeaders(bool on);
    void SetGridLines(bool on);
    // Sorts the rows ascending by caption (lstrcmpA) now and keeps them so from then on.
    void SortByCaption();
    bool Sorted() const { return sorted_; }

    void SetColor(COLORREF color);
    void SetFontColor(COLORREF color);

    // Draws again at once, also rows that came or went since the message loop last ran.
    void Repaint() override;

    // Raised when a row's selection changes, on selecting and on deselecting, by the user or by
    // SetSelected; not when rows are deleted.
    std::function<void()> OnSelectItem;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    struct Row {
        std::string caption;
        std::vector<std::string> subItems;
        int image = -1;        // -1: none
        bool checked = false;  // the tick, drawn while check boxes are shown
        size_t order = 0;      // the place a sort gives the row, for the control's sort
    };
    // Changes made by this widget itself, during which the control's notifications are not the user's.
    class Quiet;

    void SetStyleBit(DWORD bit, bool on);
    void SetExStyleBit(DWORD bit, bool on);
    void ShowCheck(int row);
    void PlaceRow(int row);
    void ApplyOrder();
    static int CALLBACK CompareOrder(LPARAM a, LPARAM b, LPARAM);
    void HoldRedraw();
    void ResumeRedraw();

    std::vector<std::unique_ptr<Row>> rows_;  // in the order shown
    bool checkboxes_ = false;
    bool sorted_ = false;
    int quiet_ = 0;
    // The shown control draws nothing while rows come and go, until the message loop runs again.
    bool redrawHeld_ = false;
};

} // namespace kx
