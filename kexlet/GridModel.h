// The string grid's model without a window: counts, fixed counts, sizes, the current cell, the view's first
// cells, the cell texts, the layout sums the painting and the mouse rely on, and the grid text file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One direction of the grid: the columns (sizes are widths) or the rows (sizes are heights).
class GridAxis {
public:
    // A stretch of the axis on screen: the cell's index, where it starts and how long it is as drawn. Its
    // grid line follows it.
    struct Span {
        int32_t index;
        int64_t start;
        int32_t size;
    };

    explicit GridAxis(int32_t count = 1, int32_t fixed = 0, int32_t defaultSize = 24);

    int32_t Count() const { return count_; }
    int32_t Fixed() const { return fixed_; }
    // The current cell's index on this axis and the first scrolling cell shown.
    int32_t Current() const { return current_; }
    int32_t First() const { return first_; }
    int32_t DefaultSize() const { return default_; }

    // A count already at least 1 and within the limits. The fixed count drops below it, own sizes and the
    // current cell beyond it go.
    void SetCount(int32_t count);
    // False (no change) unless 0 <= fixed < count.
    bool SetFixed(int32_t fixed);
    // Drops every size of its own.
    void SetDefaultSize(int32_t size);
    // False (no change) for an index outside the axis.
    bool SetSize(int32_t index, int32_t size);
    // The size as set (own or default), and as laid out: never below 0.
    int32_t Size(int32_t index) const;
    int32_t DrawnSize(int32_t index) const;
    // False (no change) for an index outside the axis. Programs may move it onto a fixed cell.
    bool SetCurrent(int32_t index);
    // The first scrolling cell shown, kept between the fixed count and the last cell.
    void SetFirst(int32_t index);

    // Layout sums, in 64 bits so that no count or size can overflow them; lines of lineWidth (below 0: none).
    int64_t Extent(int32_t lineWidth) const;
    int64_t FixedExtent(int32_t lineWidth) const;
    // The cells shown in a view of the given length: the fixed ones, then the scrolling ones from First().
    // Costs the cells shown (and those of size 0 among them), never the whole axis.
    std::vector<Span> Visible(int64_t view, int32_t lineWidth) const;
    // The cell at a position of the view (its line counts with it), or -1 past the last one shown.
    int32_t IndexAt(int64_t pos, int64_t view, int32_t lineWidth) const;
    // Where the cell starts in the view, or -1 when it is not shown (scrolled out or past the view).
    int64_t StartOf(int32_t index, int64_t view, int32_t lineWidth) const;
    // The largest First() that still fills the view from the end, and how many scrolling cells from
    // First() fit whole (at least 1).
    int32_t LastFirst(int64_t view, int32_t lineWidth) const;
    int32_t WholeCells(int64_t view, int32_t lineWidth) const;
    // Moves First() as little as possible so the cell fits whole in the view (or starts it, when longer).
    void ScrollInto(int32_t index, int64_t view, int32_t lineWidth);

private:
    static int32_t Drawn(int32_t size) { return size < 0 ? 0 : size; }
    void ClampFirstAndCurrent();

    int32_t count_;                       // cells on this axis, at least 1
    int32_t fixed_;                       // leading cells that never scroll, below count_
    int32_t default_;                     // size of a cell without one of its own
    std::map<int32_t, int32_t> own_;      // own sizes by index
    int64_t ownDelta_ = 0;                // sum over own_ of (drawn own size - drawn default)
    int32_t current_;                     // the current cell's index
    int32_t first_;                       // first scrolling cell in view, fixed_ .. count_ - 1
};

// The option set of a grid.
enum GridOption : unsigned {
    kGridFixedVertLine = 1u << 0,
    kGridFixedHorzLine = 1u << 1,
    kGridVertLine = 1u << 2,
    kGridHorzLine = 1u << 3,
    kGridRowSizing = 1u << 4,
    kGridColSizing = 1u << 5,
    kGridEditing = 1u << 6,
    kGridRowSelect = 1u << 7,
};

class GridModel {
public:
    // The largest grid held: more rows, columns or cells than this "cannot be held", since their cells
    // would take the memory or the time of the whole process (a save of 2^31 rows is gigabytes of CR LF).
    static constexpr int32_t kMaxCount = 1 << 20;
    static constexpr int64_t kMaxCells = int64_t{1} << 24;

    GridModel();

    const GridAxis& Rows() const { return rows_; }
    const GridAxis& Cols() const { return cols_; }
    GridAxis& Rows() { return rows_; }
    GridAxis& Cols() { return cols_; }

    // A count below 1 becomes 1. False (no change) for a size beyond the limits. Texts of cells that fall
    // outside are dropped, so growing again shows empty cells.
    bool SetRowCount(int32_t count);
    bool SetColCount(int32_t count);
    // Both indexes inside the grid, else false.
    bool SetCurrent(int32_t row, int32_t col);

    int32_t LineWidth() const { return lineWidth_; }
    void SetLineWidth(int32_t width) { lineWidth_ = width; }
    unsigned Options() const { return options_; }
    void SetOptions(unsigned options) { options_ = options; }

    bool Inside(int32_t row, int32_t col) const
    {
        return row >= 0 && col >= 0 && row < rows_.Count() && col < cols_.Count();
    }
    // Empty outside the grid.
    const std::string& Cell(int32_t row, int32_t col) const;
    // False (no change) outside the grid.
    bool SetCell(int32_t row, int32_t col, std::string text);

    // The current cell moves to the row (false outside the grid, nothing changed); the rows below move
    // up; the last goes. Heights stay with their positions. A grid of one row keeps it and its texts.
    bool DeleteRow(int32_t row);
    bool DeleteCol(int32_t col);
    // Every cell inside the grid empty; sizes, counts and options stay.
    void Clear();

    // The grid text file: each cell a line, rows separated by "/" lines, one empty line at the end.
    size_t TextSize() const;
    // Writes exactly TextSize() bytes and gives the end; the caller sizes the buffer beforehand.
    char* WriteText(char* out) const;
    std::string Text() const;

private:
    bool CountsFit(int64_t rows, int64_t cols) const;

    GridAxis rows_;
    GridAxis cols_;
    int32_t lineWidth_ = 1;
    unsigned options_ = kGridFixedVertLine | kGridFixedHorzLine | kGridVertLine | kGridHorzLine;
    // Row by row; a row holds its cells up to its last text, rows after the last text are absent.
    std::vector<std::vector<std::string>> cells_;
};
