// The string grid: a scrollable table of text cells with fixed heading rows and columns.
#pragma once

#include "Window.h"

#include <string>
#include <vector>

class StringGrid : public Window {
public:
    enum Option : unsigned {
        kFixedVertLine = 1u << 0,
        kFixedHorzLine = 1u << 1,
        kVertLine = 1u << 2,
        kHorzLine = 1u << 3,
        kRowSizing = 1u << 4,
        kColSizing = 1u << 5,
        kEditing = 1u << 6,
        kRowSelect = 1u << 7,
    };
    static constexpr unsigned kSizingEditing =
        kFixedVertLine | kFixedHorzLine | kVertLine | kHorzLine | kRowSizing | kColSizing | kEditing;
    static constexpr unsigned kRowSelectSet = kFixedVertLine | kFixedHorzLine | kVertLine | kHorzLine | kRowSelect;

    StringGrid() = default;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    // Counts below 1 become 1; fixed counts are lowered to stay below them.
    void SetColCount(int count);
    void SetRowCount(int count);
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    // False (no change) unless 0 <= count < the column or row count.
    bool SetFixedCols(int count);
    bool SetFixedRows(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }

    // Setting a default drops every width or height of its own.
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    bool SetColWidth(int col, int width);
    bool SetRowHeight(int row, int height);
    int ColWidth(int col) const;
    int RowHeight(int row) const;
    void SetGridLineWidth(int width);
    int GridLineWidth() const { return lineWidth_; }

    void SetOptions(unsigned options);
    unsigned Options() const { return options_; }

    bool SetCell(int col, int row, const std::string& text);
    std::string Cell(int col, int row) const;
    // The current (focused) cell; false when it lies outside the grid.
    bool SetCurrent(int col, int row);
    int CurrentCol() const { return curCol_; }
    int CurrentRow() const { return curRow_; }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Resize();
    void Changed();
    void UpdateScrollBars();
    void Scroll(int bar, WORD code);
    void Paint(HDC dc);
    int ColumnAt(int x) const;
    int RowAt(int y) const;

    int cols_ = 5, rows_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24, lineWidth_ = 1;
    std::vector<int> colWidths_, rowHeights_;  // 0: the default
    std::vector<std::string> cells_;           // row by row
    unsigned options_ = kFixedVertLine | kFixedHorzLine | kVertLine | kHorzLine;
    int leftCol_ = 1, topRow_ = 1;             // first scrolling column and row on screen
    int curCol_ = 1, curRow_ = 1;
    HFONT font_ = nullptr;
};
