// The string grid's model without a window.
#include "GridModel.h"

#include <algorithm>
#include <cstring>

// Keeps a grid as two axes of counts, sizes and scroll position, plus cell texts stored only as
// far as something was written. Visible, IndexAt and StartOf share one walk, the fixed cells and
// then a jump to the first scrolling one, so spans, hit tests and positions agree. Own sizes live
// beside a running difference from the default that must change with them. Counts belong to the
// model's own setters, which check the limits and cut the texts along with the axis.
GridAxis::GridAxis(int32_t count, int32_t fixed, int32_t defaultSize)
    : count_(count < 1 ? 1 : count), fixed_(fixed < 0 ? 0 : fixed), default_(defaultSize), current_(0), first_(0)
{
    if (fixed_ >= count_) fixed_ = count_ - 1;
    current_ = first_ = fixed_;
}

void GridAxis::SetCount(int32_t count)
{
    count_ = count < 1 ? 1 : count;
    if (fixed_ >= count_) fixed_ = count_ - 1;
    // Each dropped size takes its share out of ownDelta_: with a default of 24 and an own size of
    // 40, 16 is subtracted.
    for (auto it = own_.lower_bound(count_); it != own_.end(); it = own_.erase(it))
        ownDelta_ -= int64_t{Drawn(it->second)} - Drawn(default_);
    ClampFirstAndCurrent();
}

bool GridAxis::SetFixed(int32_t fixed)
{
    if (fixed < 0 || fixed >= count_) return false;
    fixed_ = fixed;
    // The user's cell and the view start after the fixed cells.
    if (current_ < fixed_) current_ = fixed_;
    ClampFirstAndCurrent();
    return true;
}

void GridAxis::ClampFirstAndCurrent()
{
    // std::clamp needs a lower bound not above the upper one, which holds because fixed_ is kept
    // below count_ before this runs.
    first_ = std::clamp(first_, fixed_, count_ - 1);
    current_ = std::clamp(current_, 0, count_ - 1);
}

void GridAxis::SetDefaultSize(int32_t size)
{
    default_ = size;
    own_.clear();
    // The sum was measured against the old default and the sizes just dropped.
    ownDelta_ = 0;
}

bool GridAxis::SetSize(int32_t index, int32_t size)
{
    if (index < 0 || index >= count_) return false;
    // Read before the new size is stored, so replacing works like a first setting: default 24,
    // then 40, then 10 adds 16 and takes 30, leaving -14, which is 10 - 24.
    int32_t old = Drawn(Size(index));
    own_[index] = size;
    ownDelta_ += int64_t{Drawn(size)} - old;
    return true;
}

int32_t GridAxis::Size(int32_t index) const
{
    auto it = own_.find(index);
    return it == own_.end() ? default_ : it->second;
}

int32_t GridAxis::DrawnSize(int32_t index) const { return Drawn(Size(index)); }

bool GridAxis::SetCurrent(int32_t index)
{
    if (index < 0 || index >= count_) return false;
    current_ = index;
    return true;
}

void GridAxis::SetFirst(int32_t index) { first_ = std::clamp(index, fixed_, count_ - 1); }

int64_t GridAxis::Extent(int32_t lineWidth) const
{
    // No walk over the cells: five of 64 with lines of 1 give 325, and one widened to 100 adds 36
    // through ownDelta_.
    return int64_t{count_} * (int64_t{Drawn(default_)} + Drawn(lineWidth)) + ownDelta_;
}

int64_t GridAxis::FixedExtent(int32_t lineWidth) const
{
    int64_t sum = 0;
    for (int32_t i = 0; i < fixed_; ++i) sum += int64_t{DrawnSize(i)} + Drawn(lineWidth);
    return sum;
}

std::vector<GridAxis::Span> GridAxis::Visible(int64_t view, int32_t lineWidth) const
{
    std::vector<Span> spans;
    int64_t pos = 0;
    int32_t line = Drawn(lineWidth);
    for (int32_t i = 0; i < count_ && pos < view; ++i) {
        // Jumps over the cells scrolled out: with one fixed cell and first_ at 4 the indexes run
        // 0, 4, 5.
        if (i == fixed_) i = first_;
        int32_t size = DrawnSize(i);
        spans.push_back(Span{i, pos, size});
        pos += int64_t{size} + line;
    }
    return spans;
}

int32_t GridAxis::IndexAt(int64_t pos, int64_t view, int32_t lineWidth) const
{
    if (pos < 0) return -1;
    int64_t start = 0;
    int32_t line = Drawn(lineWidth);
    for (int32_t i = 0; i < count_ && start < view; ++i) {
        if (i == fixed_) i = first_;
        start += int64_t{DrawnSize(i)} + line;
        if (pos < start) return i;
    }
    return -1;
}

int64_t GridAxis::StartOf(int32_t index, int64_t view, int32_t lineWidth) const
{
    if (index < 0 || index >= count_ || (index >= fixed_ && index < first_)) return -1;
    int32_t line = Drawn(lineWidth);
    int64_t pos = 0;
    int32_t i = 0;
    for (; i < index && pos < view; ++i) {
        if (i == fixed_) {
            i = first_;
            // When the jump lands on the wanted cell or beyond, pos is already the start; adding
            // another size would overshoot.
            if (i >= index) break;
        }
        pos += int64_t{DrawnSize(i)} + line;
    }
    return pos < view ? pos : -1;
}

int32_t GridAxis::LastFirst(int64_t view, int32_t lineWidth) const
{
    int64_t room = view - FixedExtent(lineWidth);
    int32_t line = Drawn(lineWidth);
    int64_t used = 0;
    for (int32_t i = count_ - 1; i >= fixed_; --i) {
        used += int64_t{DrawnSize(i)} + line;
        // Cell i no longer fits, so the one after it is the answer, or the last cell if even that
        // is too long. Five cells taking 25 each, one of them fixed, in a view of 100 give 2.
        if (used > room) return std::min(i + 1, count_ - 1);
    }
    return fixed_;
}

int32_t GridAxis::WholeCells(int64_t view, int32_t lineWidth) const
{
    int64_t room = view - FixedExtent(lineWidth);
    int32_t line = Drawn(lineWidth);
    int64_t used = 0;
    int32_t whole = 0;
    for (int32_t i = first_; i < count_; ++i) {
        used += int64_t{DrawnSize(i)} + line;
        if (used > room) break;
        ++whole;
    }
    return whole < 1 ? 1 : whole;
}

void GridAxis::ScrollInto(int32_t index, int64_t view, int32_t lineWidth)
{
    if (index < fixed_ || index >= count_) return;
    if (index < first_) {
        first_ = index;
        return;
    }
    int64_t room = view - FixedExtent(lineWidth);
    int32_t line = Drawn(lineWidth);
    int64_t used = int64_t{DrawnSize(index)} + line;
    int32_t first = index;
    // Walks back while earlier cells still fit, but not past first_, so a cell already whole in
    // view moves nothing. With room 75, cells taking 25 and first_ at 1, index 5 gives 3.
    while (first - 1 >= first_ && first - 1 >= fixed_ && used + DrawnSize(first - 1) + line <= room) {
        --first;
        used += int64_t{DrawnSize(first)} + line;
    }
    first_ = first;
}

GridModel::GridModel() : rows_(5, 1, 24), cols_(5, 1, 64) {}

bool GridModel::CountsFit(int64_t rows, int64_t cols) const
{
    // The 64-bit parameters keep the product from overflowing: 2^20 rows with 16 columns just
    // reach kMaxCells, with 17 they are refused.
    return rows <= kMaxCount && cols <= kMaxCount && rows * cols <= kMaxCells;
}

bool GridModel::SetRowCount(int32_t count)
{
    if (count < 1) count = 1;
    if (!CountsFit(count, cols_.Count())) return false;
    rows_.SetCount(count);
    if (cells_.size() > static_cast<size_t>(count)) cells_.resize(static_cast<size_t>(count));
    return true;
}

bool GridModel::SetColCount(int32_t count)
{
    if (count < 1) count = 1;
    if (!CountsFit(rows_.Count(), count)) return false;
    cols_.SetCount(count);
    for (auto& row : cells_)
        if (row.size() > static_cast<size_t>(count)) row.resize(static_cast<size_t>(count));
    return true;
}

bool GridModel::SetCurrent(int32_t row, int32_t col)
{
    if (!Inside(row, col)) return false;
    rows_.SetCurrent(row);
    cols_.SetCurrent(col);
    return true;
}

const std::string& GridModel::Cell(int32_t row, int32_t col) const
{
    static const std::string kEmpty;
    if (!Inside(row, col) || static_cast<size_t>(row) >= cells_.size()) return kEmpty;
    const auto& cells = cells_[static_cast<size_t>(row)];
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : kEmpty;
}

bool GridModel::SetCell(int32_t row, int32_t col, std::string text)
{
    if (!Inside(row, col)) return false;
    auto r = static_cast<size_t>(row), c = static_cast<size_t>(col);
    // A cell without storage already reads as empty, so nothing is grown for it.
    if (text.empty() && (r >= cells_.size() || c >= cells_[r].size())) return true;
    if (r >= cells_.size()) cells_.resize(r + 1);
    if (c >= cells_[r].size()) cells_[r].resize(c + 1);
    cells_[r][c] = std::move(text);
    return true;
}

bool GridModel::DeleteRow(int32_t row)
{
    if (!rows_.SetCurrent(row)) return false;
    if (rows_.Count() == 1) return true;
    // The texts go before the count drops; the other way round, SetRowCount could cut off the last
    // row's texts as well.
    if (static_cast<size_t>(row) < cells_.size()) cells_.erase(cells_.begin() + row);
    return SetRowCount(rows_.Count() - 1);
}

bool GridModel::DeleteCol(int32_t col)
{
    if (!cols_.SetCurrent(col)) return false;
    if (cols_.Count() == 1) return true;
    for (auto& cells : cells_)
        if (static_cast<size_t>(col) < cells.size()) cells.erase(cells.begin() + col);
    return SetColCount(cols_.Count() - 1);
}

void GridModel::Clear() { cells_.clear(); }

size_t GridModel::TextSize() const
{
    auto rows = static_cast<size_t>(rows_.Count()), cols = static_cast<size_t>(cols_.Count());
    // Two bytes end each cell, three make the slash line between rows and two the closing empty
    // line: an empty 2 by 2 grid takes 8 + 3 + 2 = 13.
    size_t size = rows * cols * 2 + (rows - 1) * 3 + 2;
    for (const auto& cells : cells_)
        for (const std::string& text : cells) size += text.size();
    return size;
}

namespace {

// Copies a short text in pieces of fixed size, which the compiler turns into plain moves: a call to the
// C library's memcpy for each of a million cells of a few bytes costs more than the bytes themselves.
char* CopyText(char* out, const std::string& text)
{
    const char* src = text.data();
    size_t n = text.size();
    for (; n >= 8; n -= 8, src += 8, out += 8) std::memcpy(out, src, 8);
    // n is now below 8, so its bits 4, 2 and 1 name the pieces left: 13 bytes go as 8, 4 and 1.
    if (n & 4) {
        std::memcpy(out, src, 4);
        out += 4;
        src += 4;
    }
    if (n & 2) {
        std::memcpy(out, src, 2);
        out += 2;
        src += 2;
    }
    if (n & 1) *out++ = *src;
    return out;
}

} // namespace

char* GridModel::WriteText(char* out) const
{
    auto rows = static_cast<size_t>(rows_.Count()), cols = static_cast<size_t>(cols_.Count());
    auto lineEnd = [&out] {
        out[0] = '\r';
        out[1] = '\n';
        out += 2;
    };
    for (size_t r = 0; r < rows; ++r) {
        if (r > 0) {
            *out++ = '/';
            lineEnd();
        }
        size_t stored = r < cells_.size() ? cells_[r].size() : 0;
        for (size_t c = 0; c < stored; ++c) {
            out = CopyText(out, cells_[r][c]);
            lineEnd();
        }
        // Cells without storage still get their line end, which keeps the length equal to what
        // TextSize counted.
        for (size_t c = stored; c < cols; ++c) lineEnd();
    }
    lineEnd();
    return out;
}

std::string GridModel::Text() const
{
    std::string text(TextSize(), '\0');
    WriteText(&text[0]);
    return text;
}
