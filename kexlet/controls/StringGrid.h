// The string grid: a scrollable table of text cells with fixed heading rows and columns, edited in place
// and sized with the mouse. Cells, sizes and layout live in GridModel; this widget draws from it and turns
// the user's input into changes of it.
//
// Not done: range selection, moving rows or columns, Tab between cells, an editor that stays shown,
// thumb tracking (the view moves when the thumb is released), the mouse wheel.
#pragma once

#include "GridModel.h"
#include "Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kx {

using namespace winkit;

class StringGrid : public Window {
public:
    enum Option : unsigned {
        kFixedVertLine = kGridFixedVertLine,
        kFixedHorzLine = kGridFixedHorzLine,
        kVertLine = kGridVertLine,
        kHorzLine = kGridHorzLine,
        kRowSizing = kGridRowSizing,
        kColSizing = kGridColSizing,
        kEditing = kGridEditing,
        kRowSelect = kGridRowSelect,
    };
    static constexpr unsigned kSizingEditing =
        kFixedVertLine | kFixedHorzLine | kVertLine | kHorzLine | kRowSizing | kColSizing | kEditing;
    static constexpr unsigned kRowSelectSet = kFixedVertLine | kFixedHorzLine | kVertLine | kHorzLine | kRowSelect;

    StringGrid();
    ~StringGrid() override;
    bool Create(HWND parent, const RECT& bounds, UINT id);

    const GridModel& Model() const { return model_; }

    // Every change below only invalidates what it changes; Repaint or PaintNow draws it at once. A change
    // of size, options or sizes closes the editor (what was typed stays in the cell).
    // Counts below 1 become 1; false (no change) for a grid too big to hold.
    bool SetColCount(int count);
    bool SetRowCount(int count);
    int ColCount() const { return model_.Cols().Count(); }
    int RowCount() const { return model_.Rows().Count(); }
    // False (no change) unless 0 <= count < the column or row count.
    bool SetFixedCols(int count);
    bool SetFixedRows(int count);
    int FixedCols() const { return model_.Cols().Fixed(); }
    int FixedRows() const { return model_.Rows().Fixed(); }
    // Setting a default drops every width or height of its own. Sizes are kept as given; below 0 they are
    // laid out as 0.
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    bool SetColWidth(int col, int width);
    bool SetRowHeight(int row, int height);
    int ColWidth(int col) const { return model_.Cols().Size(col); }
    int RowHeight(int row) const { return model_.Rows().Size(row); }
    void SetGridLineWidth(int width);
    int GridLineWidth() const { return model_.LineWidth(); }
    void SetOptions(unsigned options);
    unsigned Options() const { return model_.Options(); }

    // Colour values (ColorTables.h): the other cells' background, the fixed cells' and the texts'.
    void SetColor(int32_t color);
    void SetFixedColor(int32_t color);
    void SetFontColor(int32_t color);
    int32_t Color() const { return color_; }
    int32_t FixedColor() const { return fixedColor_; }
    int32_t FontColor() const { return fontColor_; }

    // Texts of cells inside the grid; outside, SetCell is false and Cell empty. A change of the edited
    // cell shows in the editor. Only that cell is invalidated.
    bool SetCell(int row, int col, std::string text);
    const std::string& Cell(int row, int col) const { return model_.Cell(row, col); }
    bool DeleteRow(int row);
    bool DeleteCol(int col);
    void Clear();
    // False when the cell lies outside the grid. Programs may put it on a fixed cell.
    bool SetCurrent(int row, int col);
    int CurrentRow() const { return model_.Rows().Current(); }
    int CurrentCol() const { return model_.Cols().Current(); }

    // The cell's rectangle in the client area (without its lines); false when it is not in view.
    bool CellRect(int row, int col, RECT& rect) const;
    // Draws what is invalid now.
    void PaintNow();

    // The in-place editor, while it is shown.
    bool Editing() const { return editing_; }
    HWND EditorWindow() const;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    class Editor;
    friend class Editor;
    struct Sizing {
        bool columns = false;  // a column's width, else a row's height
        int index = -1;        // the cell being sized, -1 when none
        int start = 0;         // where that cell starts in the view
    };

    RECT View() const;
    void Changed();
    // A change of the grid's shape: the editor closes first (what was typed stays in its cell), then the
    // change, then the grid is invalidated. Gives the change's answer.
    template <class Change>
    bool Reshape(Change change)
    {
        CloseEditor();
        bool done = change();
        Changed();
        return done;
    }
    void SetColorField(int32_t& field, int32_t color);
    void UpdateScrollBars();
    void Scroll(int bar, WORD code);
    void Paint(HDC dc, const RECT& area);
    void PaintCell(HDC dc, int row, int col, const RECT& cell, bool fixed, bool focused);
    // The cell whose trailing line is under the point, on the axis the options let the user size there.
    Sizing SizingAt(int x, int y) const;
    bool MoveCurrent(int row, int col);
    void KeyDown(WPARAM key);
    void OpenEditor(const char* typed);
    void CloseEditor();
    void CancelEditor();
    void EditorChanged();
    void ShowInEditor(const std::string& text);
    // A layout position as a client coordinate, kept well inside the range GDI takes.
    static int Clip(int64_t v) { return static_cast<int>(v < -(1 << 29) ? -(1 << 29) : v > (1 << 29) ? (1 << 29) : v); }

    GridModel model_;
    HFONT font_ = nullptr;            // borrowed or owned by Window; the editor uses it too
    int32_t color_;                   // background of the other cells
    int32_t fixedColor_;              // background of the fixed cells
    int32_t fontColor_;               // colour of every cell's text
    bool updatingBars_ = false;       // a scroll bar shown or hidden resizes the client area meanwhile
    Sizing sizing_;                   // the mouse is sizing a row or column while index >= 0
    std::unique_ptr<Editor> editor_;  // made with the window
    bool editing_ = false;            // the editor is shown on editRow_, editCol_
    int editRow_ = 0, editCol_ = 0;
    std::string original_;            // the edited cell's text when the editor opened, back on Esc
    std::wstring wide_;               // reused for drawing each cell's text
};

} // namespace kx
