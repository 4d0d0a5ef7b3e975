// The string grid's commands through the exports: argument order, count and fixed-count rules with their
// partial effects, deletes, result cells, the grid text file and saves that fail without losing the old file.
#include "GridHost.h"

#include <chrono>

namespace {

// Runs in the folder that SetUp makes for each test and TearDown empties, so files saved by one
// test do not show up in another's folder listing.
class KexletGrid : public GridHost {};

// The bytes expected from a save when no cell holds text: a line end per cell, a slash line
// between rows but not after the last, and one closing line end. Empty(1, 1) is thus two line
// ends. A text in cell 0,0 simply goes in front, which is why tests can write "head" + Empty(6,
// 7).
std::string Empty(int rows, int cols)
{
    std::string s;
    for (int r = 0; r < rows; ++r) {
        if (r) s += "/\r\n";
        for (int c = 0; c < cols; ++c) s += "\r\n";
    }
    return s + "\r\n";
}

TEST_F(KexletGrid, WithoutAFormGuardedCommandsAnswerErrorAndOthersChangeNothing)
{
    // One letter reads the same reversed, so "x" is the result to expect as long as no later
    // command writes its own.
    lib.SetFile("x");
    lib.Command("ReverseString");
    lib.SetData(1);
    lib.SetData(1);
    // This loop has to run before the next one: it shows that the "x" survives each command, and
    // the second loop overwrites it with "Error".
    for (const char* command : {"StringGrid", "SGSetCell", "SGGetCell", "SGDelRow", "SGRowColCount"})
        EXPECT_EQ(Run(command), "x") << command;
    for (const char* command : {"SGGetColCount", "SGGetRowCount", "SGClear", "SGLineWidth", "SGSaveToFile"})
        EXPECT_EQ(Run(command), "Error") << command;
    // The integers pushed above were 1, so a 0 here is not just the last pushed value read back.
    EXPECT_EQ(lib.GetData(), 0);
    EXPECT_TRUE(lib.Problems().empty());
}

TEST_F(KexletGrid, CellsTakeTheRowFirstAndTheColumnSecond)
{
    ShowGrid();
    EXPECT_EQ(Count("SGGetColCount"), 7);
    EXPECT_EQ(lib.GetFile(), "Done");
    EXPECT_EQ(Count("SGGetRowCount"), 6);
    EXPECT_EQ(lib.GetFile(), "Done");

    SetCell(2, 3, "x");
    EXPECT_EQ(GetCell(2, 3), "x");
    // The mirrored cell must be empty, otherwise swapped row and column arguments would go
    // unnoticed.
    EXPECT_EQ(GetCell(3, 2), "");
    // A text pushed between the two integers changes nothing about the cell addressed.
    lib.SetData(2);
    lib.SetFile("between");
    lib.SetData(3);
    EXPECT_EQ(Run("SGGetCell"), "x");
    Cmd2("SGDelCell", 2, 3);
    EXPECT_EQ(GetCell(2, 3), "");

    // Outside the grid: accepted, nothing kept; below 0: nothing written at all.
    SetCell(6, 0, "beyond");
    EXPECT_EQ(GetCell(6, 0), "");
    SetCell(0, 0, "head");
    // The mark tells "nothing written" from "empty text written", which is what the read just past
    // the last row gave.
    MarkFileResult();
    EXPECT_EQ(GetCell(-1, 0), "mark");
    EXPECT_EQ(Saved(), "head" + Empty(6, 7));
}

TEST_F(KexletGrid, GridTextFileBytes)
{
    ShowGrid();
    // 42 cells of 2 bytes, 5 row separators of 3 and the closing 2 give 84 + 15 + 2 = 101.
    EXPECT_EQ(Saved().size(), 101u);
    EXPECT_EQ(Saved(), Empty(6, 7));

    Cmd2("SGRowColCount", 3, 2);
    const char* cells[3][2] = {{"A", "B"}, {"c", "d"}, {"", "e f"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) SetCell(r, c, cells[r][c]);
    // Spelled out as bytes instead of built with Empty, so a mistake in that helper cannot hide
    // one in the file format. The array has no terminating zero, so its size is the exact length.
    const unsigned char golden[] = {0x41, 0x0D, 0x0A, 0x42, 0x0D, 0x0A, 0x2F, 0x0D, 0x0A, 0x63, 0x0D, 0x0A, 0x64, 0x0D,
                                    0x0A, 0x2F, 0x0D, 0x0A, 0x0D, 0x0A, 0x65, 0x20, 0x66, 0x0D, 0x0A, 0x0D, 0x0A};
    EXPECT_EQ(Saved(), std::string(reinterpret_cast<const char*>(golden), sizeof golden));

    // Counts of 0 become 1, so a single cell remains, and the clear empties the text it still
    // held.
    Cmd2("SGRowColCount", 0, 0);
    Cmd("SGClear");
    EXPECT_EQ(Saved(), "\r\n\r\n");
    // A relative path is relative to the current folder, and the folder holds only the saved file.
    EXPECT_EQ(FolderFiles(), "grid.txt");
}

TEST_F(KexletGrid, FailedSavesAnswerErrorAndLeaveTheOldFileAndNoTemporaryFile)
{
    ShowGrid();
    SetCell(0, 0, "new");
    const std::string old = "old bytes\r\n";
    std::string target = dir + "target.txt";
    // The read-only attribute left by an earlier case must go first, or the stream could not open
    // the file. Binary mode keeps the line end as the two bytes compared later.
    auto writeOld = [&] {
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::ofstream(target, std::ios::binary) << old;
    };

    EXPECT_EQ(Cmd("SGSaveToFile", (dir + "missing\\grid.txt").c_str()), "Error");
    // An empty listing also shows that the missing folder was not created, since subfolders would
    // be listed too.
    EXPECT_EQ(FolderFiles(), "");

    writeOld();
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Cmd("SGSaveToFile", target.c_str()), "Error");
    EXPECT_EQ(FileBytes(target), old);
    EXPECT_EQ(FolderFiles(), "target.txt");

    writeOld();
    // Share mode 0 refuses every other open while the handle lives. The bytes can therefore be
    // compared only after CloseHandle; before it, FileBytes would give "(none)".
    HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Cmd("SGSaveToFile", target.c_str()), "Error");
    CloseHandle(held);
    EXPECT_EQ(FileBytes(target), old);
    EXPECT_EQ(FolderFiles(), "target.txt");

    // And once the target is free again, the save replaces it.
    EXPECT_EQ(Cmd("SGSaveToFile", target.c_str()), "Done");
    EXPECT_EQ(FileBytes(target), "new" + Empty(6, 7));
    EXPECT_EQ(FolderFiles(), "target.txt");
}

// The size and fixed-count commands in a row, each on the state the one before left.
TEST_F(KexletGrid, CountAndFixedCountRulesWithTheirPartialEffects)
{
    ShowGrid();
    constexpr int kHuge = 2000000000;
    // Rows are applied before columns, and a refusal of the columns does not undo the rows. From 1
    // x 1, the pair 10 and kHuge leaves 10 x 1; with kHuge rows the refusal comes first and 10 x 1
    // stays. Likewise 1 << 20 rows are taken while the 20 columns are refused. Steps depend on
    // their predecessors, so inserting or reordering one changes the counts expected after it.
    struct Step {
        const char* command;
        int32_t first, second;  // pushed in this order: D1, then D0
        const char* result;     // nullptr: the command writes none
        int rows, cols;
    } steps[] = {
        {"SGSetFixRowCol", 1, 6, "Done", 6, 7},
        {"SGSetFixRowCol", 1, 7, "Error", 6, 7},
        {"SGSetFixRowCol", -1, 0, "Error", 6, 7},  // the fixed columns (0) stay
        {"SGSetFixRowCol", 6, 3, "Error", 6, 7},   // the fixed columns (3) stay
        {"SGRowColCount", 0, 0, nullptr, 1, 1},
        {"SGSetFixRowCol", 0, 0, "Done", 1, 1},
        {"SGSetFixRowCol", 1, 0, "Error", 1, 1},
        {"SGRowColCount", 10, kHuge, nullptr, 10, 1},  // the row count stays
        {"SGRowColCount", kHuge, 4, nullptr, 10, 1},   // refused at once, the columns untouched
        {"SGRowColCount", 1 << 20, 20, nullptr, 1 << 20, 1},
        {"SGRowColCount", 6, 7, nullptr, 6, 7},
        {"SGSetColWidth", 7, 30, "Error", 6, 7},
        {"SGSetColWidth", -1, 30, "Error", 6, 7},
        {"SGSetRowHeight", 6, 30, "Error", 6, 7},
        {"SGSetColWidth", 6, -30, "Done", 6, 7},
        {"SGSetRowHeight", 0, 0, "Done", 6, 7},
        {"SGSetCellsHeightWidth", -5, 0, "Done", 6, 7},
    };
    for (const Step& s : steps) {
        MarkFileResult();
        // The time limit catches a huge count that is worked through before being refused.
        auto start = std::chrono::steady_clock::now();
        // The result is kept before the counts are asked for, because the count commands write
        // "Done" over it.
        std::string result = Cmd2(s.command, s.first, s.second);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << s.command;
        EXPECT_EQ(result, s.result ? s.result : "mark") << s.command << " " << s.first << "," << s.second;
        EXPECT_EQ(Count("SGGetRowCount"), s.rows) << s.command << " " << s.first << "," << s.second;
        EXPECT_EQ(Count("SGGetColCount"), s.cols) << s.command << " " << s.first << "," << s.second;
    }
    EXPECT_TRUE(lib.Problems().empty());
}

TEST_F(KexletGrid, FixedCountsThatStayAfterARefusalShowInTheFixedColour)
{
    ShowGrid();
    Cmd("SGSetFixColor", "255,0,0");
    Cmd("SGBColor", "0,0,255");
    // Six fixed rows are refused in a grid of six, but the three fixed columns stay. Columns 0 to
    // 2 are then fixed and column 3 is the first ordinary one, so the two pixels below lie on
    // either side of that border.
    EXPECT_EQ(Cmd2("SGSetFixRowCol", 6, 3), "Error");
    HostWindows::Pump(50);
    POINT p = CellCenter(3, 2);
    // Column 2 starts at 132 and is 81 wide; its centre is 172, so 202 is still inside the cell.
    EXPECT_EQ(probe::PixelAt(grid, p.x + 30, p.y), RGB(255, 0, 0));
    p = CellCenter(3, 3);
    EXPECT_EQ(probe::PixelAt(grid, p.x + 25, p.y), RGB(0, 0, 255));
    EXPECT_EQ(Cmd("SGSetFixColor", "0,0,-1"), "Error");
    EXPECT_EQ(Cmd("SGBColor", "0,-1,0"), "Error");
}

TEST_F(KexletGrid, DeletesMoveTextsAndDropWhatFallsOut)
{
    ShowGrid();
    for (int r = 0; r < 6; ++r) SetCell(r, 0, std::to_string(r).c_str());
    SetCell(5, 6, "corner");
    // Rows 2 to 5 move up by one: "2" lands in row 1 and the corner text goes from 5,6 to 4,6.
    Cmd("SGDelRow", nullptr, 1);
    EXPECT_EQ(Count("SGGetRowCount"), 5);
    EXPECT_EQ(GetCell(1, 0), "2");
    EXPECT_EQ(GetCell(4, 0), "5");
    EXPECT_EQ(GetCell(4, 6), "corner");
    // Growing again shows empty cells, not the old last row.
    Cmd2("SGRowColCount", 6, 7);
    EXPECT_EQ(GetCell(5, 0), "");
    EXPECT_EQ(GetCell(5, 6), "");

    Cmd("SGDelCol", nullptr, 0);
    EXPECT_EQ(Count("SGGetColCount"), 6);
    EXPECT_EQ(GetCell(4, 5), "corner");
    EXPECT_EQ(GetCell(0, 0), "");
    // With six columns left, 6 is the first index past the end; both bad indexes must leave the
    // count alone.
    for (int bad : {-1, 6}) Cmd("SGDelCol", nullptr, bad);
    EXPECT_EQ(Count("SGGetColCount"), 6);

    Cmd2("SGRowColCount", 1, 1);
    SetCell(0, 0, "only");
    // The last row and the last column cannot be deleted, so both commands leave the single cell
    // and its text.
    Cmd("SGDelRow", nullptr, 0);
    Cmd("SGDelCol", nullptr, 0);
    EXPECT_EQ(GetCell(0, 0), "only");
    EXPECT_EQ(Saved(), "only\r\n\r\n");
}

TEST_F(KexletGrid, ClearEmptiesHeadingsAndKeepsTheShape)
{
    ShowGrid();
    SetCell(0, 0, "head");
    SetCell(3, 4, "body");
    EXPECT_EQ(Cmd("SGClear"), "Done");
    EXPECT_EQ(GetCell(0, 0), "");
    EXPECT_EQ(GetCell(3, 4), "");
    EXPECT_EQ(Count("SGGetColCount"), 7);
    // This also proves the row count, since the number of separators in the file depends on it.
    EXPECT_EQ(Saved(), Empty(6, 7));
}

TEST_F(KexletGrid, SwitchAndLineCommandsAnswerAsTheirTextsRead)
{
    ShowGrid();
    struct Case {
        const char* command;
        const char* text;
        const char* result;
    } cases[] = {
        {"SGSizingEditingEnabled", "maybe", "Error"}, {"SGSizingEditingEnabled", "FALSE", "Done"},
        {"SGSizingEditingEnabled", "1", "Done"},      {"SGEnabled", "", "Error"},
        {"SGEnabled", "0", "Done"},                   {"SGEnabled", "true", "Done"},
    };
    // Unreadable and empty texts are refused, not taken as false, and letter case does not matter.
    for (const Case& c : cases) EXPECT_EQ(Cmd(c.command, c.text), c.result) << c.command << " " << c.text;
    // Zero and negative widths are accepted as well; the list ends with 1, the line width of the
    // start layout.
    for (int width : {0, -3, 4, 1}) EXPECT_EQ(Cmd("SGLineWidth", nullptr, width), "Done");
    // The font command takes three texts and an integer, so name and style are pushed again before
    // the second call; only the colour differs between the two.
    lib.SetFile("Arial");
    lib.SetFile("BOLD");
    EXPECT_EQ(Cmd("SGFont", "0,0,-1", 12), "Error");
    lib.SetFile("Arial");
    lib.SetFile("BOLD");
    EXPECT_EQ(Cmd("SGFont", "0,128,0", 12), "Done");
}

} // namespace
