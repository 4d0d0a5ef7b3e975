// The string grid's model: the grid text file byte for byte, the count rules, deletes, the limits and
// the layout sums that painting and the mouse use.
#include "GridModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// The grid as the plug-in's form makes it: 7 x 6, one fixed row and column, column 2 wider.
GridModel FormGrid()
{
    GridModel g;
    // The counts come first because SetFixed refuses a value that is not below the count.
    g.SetColCount(7);
    g.SetRowCount(6);
    g.Cols().SetFixed(1);
    g.Rows().SetFixed(1);
    g.Cols().SetDefaultSize(65);
    // This has to follow SetDefaultSize, which drops the sizes set for single columns; the other
    // way round column 2 would end at 65 like the rest.
    g.Cols().SetSize(2, 81);
    g.Rows().SetDefaultSize(25);
    return g;
}

TEST(GridText, WorkedExampleGivesItsTwentySevenBytes)
{
    GridModel g;
    g.SetColCount(2);
    g.SetRowCount(3);
    g.SetCell(0, 0, "A");
    g.SetCell(0, 1, "B");
    g.SetCell(1, 0, "c");
    g.SetCell(1, 1, "d");
    g.SetCell(2, 1, "e f");
    // A cell ends in CR LF, a slash line stands between two rows and a bare CR LF closes the text.
    // The first two rows take 3 bytes per cell and 3 for the slash line, 9 each; the unset cell
    // (2, 0) takes 2, "e f" takes 5 and the end 2: 9 + 9 + 2 + 5 + 2 = 27.
    const std::string expected("A\r\nB\r\n/\r\nc\r\nd\r\n/\r\n\r\ne f\r\n\r\n");
    ASSERT_EQ(expected.size(), 27u);
    EXPECT_EQ(g.Text(), expected);
    EXPECT_EQ(g.TextSize(), 27u);
}

TEST(GridText, EmptyGridsGiveOnlyTheirStructure)
{
    GridModel created = FormGrid();
    std::string text = created.Text();
    // 42 empty cells of 2 bytes, 5 slash lines of 3 bytes and the closing 2 bytes: 84 + 15 + 2 =
    // 101.
    EXPECT_EQ(text.size(), 101u);
    std::string expected;
    for (int r = 0; r < 6; ++r) {
        if (r) expected += "/\r\n";
        for (int c = 0; c < 7; ++c) expected += "\r\n";
    }
    expected += "\r\n";
    EXPECT_EQ(text, expected);

    GridModel single;
    single.SetRowCount(0);
    single.SetColCount(0);
    // A count of 0 is taken as 1, so one empty cell is left: 2 bytes for it and 2 for the end.
    EXPECT_EQ(single.Text(), "\r\n\r\n");
    EXPECT_EQ(single.TextSize(), 4u);
}

TEST(GridText, FixedCellsAndStructureLookalikesAreWrittenAsTheyAre)
{
    GridModel g;
    g.SetRowCount(1);
    g.SetColCount(2);
    g.SetCell(0, 0, "/");
    g.SetCell(0, 1, "x\r\ny\xE9");
    // Nothing is escaped: a cell holding a slash looks like a row separator and a line break
    // inside a cell looks like a cell's end. The bytes pass through unchanged, \xE9 too.
    EXPECT_EQ(g.Text(), "/\r\nx\r\ny\xE9\r\n\r\n");
}

// Rule 1 and 2 for both counts and both fixed counts, with what stays after a refusal.
TEST(GridModel, CountAndFixedCountRules)
{
    constexpr int kMax = GridModel::kMaxCount;
    struct Step {
        const char* what;
        int fixedRows, fixedCols;    // set before
        int rows, cols;              // SetRowCount then SetColCount, as the size command does
        bool rowsTaken, colsTaken;
        int wantRows, wantCols, wantFixedRows, wantFixedCols;
    } steps[] = {
        {"zero becomes one, fixed counts drop to none", 1, 1, 0, 0, true, true, 1, 1, 0, 0},
        {"negative counts become one", 1, 1, -5, -1, true, true, 1, 1, 0, 0},
        {"shrinking lowers the fixed counts to count - 1", 5, 6, 2, 3, true, true, 2, 3, 1, 2},
        {"growing keeps the fixed counts", 5, 6, 9, 9, true, true, 9, 9, 5, 6},
        {"too many rows: refused, the column count still goes", 1, 1, kMax + 1, 5, false, true, 6, 5, 1, 1},
        {"the row count stays when the column count cannot be held", 1, 1, 10, kMax + 1, true, false, 10, 7, 1, 1},
        {"the most rows at seven columns, then too many cells", 1, 1, kMax, 20, true, false, kMax, 7, 1, 1},
    };
    for (const Step& s : steps) {
        GridModel g = FormGrid();
        // The 5 and 6 used in some steps are the highest fixed counts that 6 rows and 7 columns
        // allow, so shrinking to 2 and 3 has to pull them down to 1 and 2.
        g.Rows().SetFixed(s.fixedRows);
        g.Cols().SetFixed(s.fixedCols);
        // The two counts are judged one after the other, not as a pair: a refused row count does
        // not hold back the columns, and a row count already taken stays when the columns are
        // refused.
        EXPECT_EQ(g.SetRowCount(s.rows), s.rowsTaken) << s.what;
        EXPECT_EQ(g.SetColCount(s.cols), s.colsTaken) << s.what;
        EXPECT_EQ(g.Rows().Count(), s.wantRows) << s.what;
        EXPECT_EQ(g.Cols().Count(), s.wantCols) << s.what;
        EXPECT_EQ(g.Rows().Fixed(), s.wantFixedRows) << s.what;
        EXPECT_EQ(g.Cols().Fixed(), s.wantFixedCols) << s.what;
    }

    struct Fixed {
        int fixed;
        bool taken;
    } fixedCases[] = {{-1, false}, {0, true}, {6, true}, {7, false}};
    for (const Fixed& f : fixedCases) {
        GridModel g = FormGrid();
        EXPECT_EQ(g.Cols().SetFixed(f.fixed), f.taken) << f.fixed;
        // A refused value leaves the 1 that FormGrid set.
        EXPECT_EQ(g.Cols().Fixed(), f.taken ? f.fixed : 1) << f.fixed;
    }
}

TEST(GridModel, SizeLimitsAreRefusedAtOnce)
{
    GridModel g = FormGrid();
    // The time limit shows that a count is judged before memory is spent on it; it also covers
    // building the text of the tallest grid below.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(g.SetRowCount(INT32_MAX));
    EXPECT_FALSE(g.SetColCount(INT32_MAX));
    g.SetRowCount(GridModel::kMaxCount);
    // 17 is a small column count by itself; it is refused for the number of cells it would make
    // with kMaxCount rows. The grid keeps its 7 columns, and the text built next has to match its
    // computed size.
    EXPECT_FALSE(g.SetColCount(17));
    EXPECT_EQ(g.Text().size(), g.TextSize());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(GridModel, OwnSizesGoWithANewDefaultAndStayWithTheirPositions)
{
    GridModel g = FormGrid();
    EXPECT_EQ(g.Cols().Size(2), 81);
    EXPECT_FALSE(g.Cols().SetSize(7, 10));
    EXPECT_FALSE(g.Cols().SetSize(-1, 10));
    g.Cols().SetDefaultSize(40);
    EXPECT_EQ(g.Cols().Size(2), 40);
    // Each column takes its size plus one line of 1, the last column's line included: 7 * (40 + 1)
    // = 287.
    EXPECT_EQ(g.Cols().Extent(1), 7 * 41);

    g.Rows().SetSize(5, 90);
    g.SetCell(5, 0, "last");
    g.DeleteRow(1);
    // The sixth row is gone with its text; the height stays with the position, which is gone too.
    EXPECT_EQ(g.Rows().Count(), 5);
    EXPECT_EQ(g.Cell(4, 0), "last");
    g.SetRowCount(6);
    // The height of 90 was dropped with position 5, so a new sixth row starts at the default. It
    // did not move up with the text "last", which is now in row 4.
    EXPECT_EQ(g.Rows().Size(5), 25);
    EXPECT_EQ(g.Cell(5, 0), "");
}

TEST(GridModel, DeletesMoveTextsAndTheCurrentCellAndDropWhatFallsOut)
{
    GridModel g = FormGrid();
    // Each cell holds its own first row and column, so its text later tells where it came from:
    // "2,0" found at (1, 0) is row 2 moved up by one.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) g.SetCell(r, c, std::to_string(r) + "," + std::to_string(c));
    ASSERT_TRUE(g.DeleteRow(1));
    EXPECT_EQ(g.Rows().Count(), 5);
    EXPECT_EQ(g.Rows().Current(), 1);
    EXPECT_EQ(g.Cell(0, 0), "0,0");
    EXPECT_EQ(g.Cell(1, 0), "2,0");
    EXPECT_EQ(g.Cell(4, 6), "5,6");
    // Growing again shows an empty row, never the old last row again.
    g.SetRowCount(6);
    EXPECT_EQ(g.Cell(5, 6), "");

    ASSERT_TRUE(g.DeleteCol(0));
    EXPECT_EQ(g.Cols().Current(), 0);
    EXPECT_EQ(g.Cell(0, 0), "0,1");
    // The fixed count is not lowered when a fixed column is deleted: the next column takes its
    // place, and the current column may lie in it.
    EXPECT_EQ(g.Cols().Fixed(), 1);
    g.SetColCount(7);
    EXPECT_EQ(g.Cell(0, 6), "");

    EXPECT_FALSE(g.DeleteRow(6));
    EXPECT_FALSE(g.DeleteCol(-1));
    EXPECT_EQ(g.Rows().Current(), 1);

    // Shrinking must throw the cut cells away in both directions, or their old texts would show up
    // again when the grid grows back to 3 x 3.
    g.SetRowCount(2);
    g.SetColCount(2);
    g.SetRowCount(3);
    g.SetColCount(3);
    EXPECT_EQ(g.Cell(2, 0), "");
    EXPECT_EQ(g.Cell(0, 2), "");
    // Row 1 and column 0 were deleted before, so what stands at (1, 1) began at (2, 2).
    EXPECT_EQ(g.Cell(1, 1), "2,2");

    GridModel one;
    one.SetRowCount(1);
    one.SetCell(0, 0, "kept");
    // The last row left cannot go: the call still answers true, but the row and its text stay.
    EXPECT_TRUE(one.DeleteRow(0));
    EXPECT_EQ(one.Rows().Count(), 1);
    EXPECT_EQ(one.Cell(0, 0), "kept");
}

TEST(GridModel, CellsOutsideTheGridAreNotKept)
{
    GridModel g = FormGrid();
    EXPECT_FALSE(g.SetCell(6, 0, "x"));
    EXPECT_FALSE(g.SetCell(0, 2000000000, "x"));
    EXPECT_EQ(g.Cell(6, 0), "");
    // Growing over the refused position shows that the text was really dropped, not stored out of
    // sight.
    g.SetRowCount(7);
    EXPECT_EQ(g.Cell(6, 0), "");
    g.SetCell(0, 0, "head");
    g.Clear();
    EXPECT_EQ(g.Cell(0, 0), "");
    EXPECT_EQ(g.Rows().Count(), 7);
}

TEST(GridAxis, LayoutCostsTheShownCellsAndSurvivesSizesOfZeroAndBelow)
{
    GridAxis rows(100000, 1, 25);
    rows.SetFirst(50000);
    auto spans = rows.Visible(300, 1);
    // A row takes 25 + 1 = 26, so 300 holds 11 whole rows and part of a twelfth. The fixed row 0
    // comes first, then the rows from First() on.
    ASSERT_EQ(spans.size(), 12u);
    EXPECT_EQ(spans[0].index, 0);
    EXPECT_EQ(spans[1].index, 50000);
    EXPECT_EQ(spans[1].start, 26);
    EXPECT_EQ(rows.IndexAt(27, 300, 1), 50000);
    EXPECT_EQ(rows.IndexAt(52, 300, 1), 50001);
    EXPECT_EQ(rows.StartOf(50002, 300, 1), 78);
    // Row 49999 is scrolled away behind the fixed row, so it has no start.
    EXPECT_EQ(rows.StartOf(49999, 300, 1), -1);
    EXPECT_EQ(rows.Extent(1), 100000LL * 26);
    // The fixed row leaves 300 - 26 = 274, room for 10 whole rows of 26. The last useful first row
    // is therefore 99990, which shows rows 99990 to 99999.
    EXPECT_EQ(rows.WholeCells(300, 1), 10);
    EXPECT_EQ(rows.LastFirst(300, 1), 100000 - 10);

    rows.ScrollInto(50020, 300, 1);
    // Scrolling down moves only as far as needed: rows 50011 to 50020 are the 10 whole ones.
    // Scrolling up, as to row 40 below, makes the wanted row the first.
    EXPECT_EQ(rows.First(), 50011);
    rows.ScrollInto(40, 300, 1);
    EXPECT_EQ(rows.First(), 40);

    // Sizes and lines of 0 or below are kept as given but laid out as 0: the layout ends.
    GridAxis odd(1000, 0, -7);
    EXPECT_EQ(odd.Size(3), -7);
    EXPECT_EQ(odd.Extent(-3), 0);
    // Cells without width never fill the 100, so the walk ends at the cell count instead.
    EXPECT_EQ(odd.Visible(100, -3).size(), 1000u);
    odd.SetSize(999, 10);
    EXPECT_EQ(odd.Extent(0), 10);
    // The 999 cells before it take no room, so the only cell with a width covers 0 to 9, and 50
    // lies past the end.
    EXPECT_EQ(odd.IndexAt(5, 100, 0), 999);
    EXPECT_EQ(odd.IndexAt(50, 100, 0), -1);

    GridAxis wide(GridModel::kMaxCount, 0, INT32_MAX);
    // Size and line are both INT32_MAX, so even one cell's sum needs 64 bits. The expected value
    // starts from an int64_t so that its own product does not overflow either.
    EXPECT_EQ(wide.Extent(INT32_MAX), int64_t{GridModel::kMaxCount} * 2 * INT32_MAX);
}

} // namespace
