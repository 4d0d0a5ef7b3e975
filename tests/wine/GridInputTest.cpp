// The string grid under real input (SendInput): editing in place, keyboard moves, sizing with the mouse,
// scroll bars, and the option sets and the disabled state that take these away; commands that change the
// edited cell or the grid update or close the editor.
#include "GridHost.h"

namespace {

class KexletGridInput : public GridHost {
protected:
    // The whole gesture is queued before the host pumps: a scroll bar tracks the mouse in a loop of its
    // own that only ends at the button's release.
    static void QueueDrag(POINT from, POINT to)
    {
        int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        auto move = [&](POINT p) {
            INPUT in{};
            in.type = INPUT_MOUSE;
            in.mi.dx = static_cast<LONG>((p.x * 65535 + w / 2) / (w - 1));
            in.mi.dy = static_cast<LONG>((p.y * 65535 + h / 2) / (h - 1));
            in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            return in;
        };
        INPUT seq[5] = {move(from), {}, move(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2}), move(to), {}};
        seq[1].type = seq[4].type = INPUT_MOUSE;
        seq[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        seq[4].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(5, seq, sizeof(INPUT));
        HostWindows::Pump(150);
    }
    SCROLLBARINFO VerticalBar() const
    {
        SCROLLBARINFO sbi{};
        sbi.cbSize = sizeof sbi;
        GetScrollBarInfo(grid, OBJID_VSCROLL, &sbi);
        return sbi;
    }
    COLORREF Pixel(int x, int y) const { return probe::PixelAt(grid, x, y); }
};

TEST_F(KexletGridInput, TypingF2AndEnterEditInPlaceAndEscBringsTheOldTextBack)
{
    ShowGrid();
    ClickCell(2, 2);
    input::Type("hi");
    ASSERT_NE(Editor(), nullptr);
    // What the user is typing counts before the edit ends.
    EXPECT_EQ(GetCell(2, 2), "hi");
    EXPECT_NE(Saved().find("\r\nhi\r\n"), std::string::npos);
    input::Key(VK_ESCAPE);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(GetCell(2, 2), "");

    input::Key(VK_F2);
    ASSERT_NE(Editor(), nullptr);
    TypeIntoCell("ab");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(GetCell(2, 2), "ab");
    input::Key(VK_RETURN);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(TextOf(Editor()), "ab");
    TypeIntoCell("c");
    EXPECT_EQ(GetCell(2, 2), "abc");
    // A typed character starts a new text.
    TypeIntoCell("z");
    EXPECT_EQ(GetCell(2, 2), "z");
    // Fixed cells cannot be clicked into.
    ClickCell(0, 3);
    TypeIntoCell("q");
    EXPECT_EQ(GetCell(0, 3), "");
    EXPECT_EQ(GetCell(2, 2), "q");
}

TEST_F(KexletGridInput, CommandsUpdateOrCloseTheEditor)
{
    ShowGrid();
    ClickCell(1, 1);
    input::Type("ab");
    ASSERT_NE(Editor(), nullptr);
    SetCell(1, 1, "new");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(TextOf(Editor()), "new");
    input::Type("c");
    EXPECT_EQ(GetCell(1, 1), "newc");
    SetCell(2, 2, "other");
    EXPECT_NE(Editor(), nullptr);
    Cmd2("SGRowColCount", 6, 7);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(GetCell(1, 1), "newc");

    struct Case {
        const char* command;
        const char* off;
        const char* on;
    } cases[] = {{"SGSizingEditingEnabled", "False", "True"}, {"SGEnabled", "False", "True"}};
    for (const Case& c : cases) {
        input::Type("q");
        ASSERT_NE(Editor(), nullptr) << c.command;
        EXPECT_EQ(Cmd(c.command, c.off), "Done");
        EXPECT_EQ(Editor(), nullptr) << c.command;
        input::Type("w");
        EXPECT_EQ(Editor(), nullptr) << c.command;
        EXPECT_EQ(GetCell(1, 1), "q") << c.command;
        Cmd(c.command, c.on);
        ClickCell(1, 1);
    }
    // A hidden grid takes commands too.
    lib.Command("ComboBox");
    SetCell(4, 4, "hidden");
    EXPECT_EQ(GetCell(4, 4), "hidden");
}

TEST_F(KexletGridInput, KeysMoveTheCurrentCellButNeverIntoTheFixedCells)
{
    ShowGrid();
    EXPECT_EQ(SendMessageA(grid, WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB, 0);
    struct Case {
        const char* what;
        std::vector<WORD> keys;
        bool ctrl;
        int row, col;
    } cases[] = {
        {"right", {VK_RIGHT}, false, 2, 3},
        {"left twice stops at the fixed column", {VK_LEFT, VK_LEFT}, false, 2, 1},
        {"up three times stops at the fixed row", {VK_UP, VK_UP, VK_UP}, false, 1, 2},
        {"down", {VK_DOWN}, false, 3, 2},
        {"page down", {VK_NEXT}, false, 5, 2},
        {"page up", {VK_NEXT, VK_PRIOR}, false, 1, 2},
        {"home", {VK_HOME}, false, 2, 1},
        {"end scrolls the last column into view", {VK_END}, false, 2, 6},
        {"ctrl home", {VK_HOME}, true, 1, 1},
        {"ctrl end", {VK_END}, true, 5, 6},
    };
    for (const Case& c : cases) {
        Cmd("SGClear");
        input::Key(VK_CONTROL);  // a key between tests, so no key repeats into the next
        input::Key(VK_HOME);
        ClickCell(2, 2);
        if (c.ctrl) input::KeyDown(VK_CONTROL);
        for (WORD k : c.keys) input::Key(k);
        if (c.ctrl) input::KeyUp(VK_CONTROL);
        TypeIntoCell("k");
        EXPECT_EQ(GetCell(c.row, c.col), "k") << c.what;
        Cmd("SGSaveToFile", (dir + "g.txt").c_str());
        std::string all = FileBytes(dir + "g.txt");
        EXPECT_EQ(all.find('k'), all.rfind('k')) << c.what;
        // Back to the start view for the next case.
        input::Key(VK_HOME);
    }
}

TEST_F(KexletGridInput, TheMouseSizesColumnsInTheHeadingRowAndRowsInTheHeadingColumn)
{
    ShowGrid();
    Cmd("SGSetFixColor", "255,0,0");
    Cmd("SGBColor", "0,0,255");
    HostWindows::Pump(50);
    COLORREF line = GetSysColor(COLOR_BTNSHADOW);
    ASSERT_EQ(Pixel(65, 40), line);
    ASSERT_EQ(Pixel(150, 51), line);

    // Column 0 ends at 65 with its line; dragged to 100 it is 100 wide.
    input::DragClient(grid, 65, 10, 100, 10);
    EXPECT_EQ(Pixel(80, 40), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(100, 40), line);
    // Row 1 ends at 51; dragged in the heading column to 90 it is 64 high.
    input::DragClient(grid, 30, 51, 30, 90);
    EXPECT_EQ(Pixel(200, 51), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(200, 90), line);
    // Outside the headings the mouse sizes nothing; it makes row 3 the current row.
    input::DragClient(grid, 166, 125, 200, 125);
    EXPECT_EQ(Pixel(166, 125), line);

    // The row-select set takes the sizing away, and the whole current row shows selected.
    Cmd("SGSizingEditingEnabled", "False");
    input::DragClient(grid, 100, 10, 140, 10);
    HostWindows::Pump(50);
    EXPECT_EQ(Pixel(100, 40), line);
    EXPECT_EQ(Pixel(120, 40), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(200, 125), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Pixel(300, 125), GetSysColor(COLOR_HIGHLIGHT));
    input::Type("x");
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(KexletGridInput, ScrollBarsShowOnlyWhenTheCellsDoNotFitAndTheViewMovesWithThem)
{
    ShowGrid(600, 300);
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    lib.Draw(10, 10, 400, 300);
    HostWindows::Pump(20);
    EXPECT_TRUE(HasBar(WS_HSCROLL));
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    Cmd2("SGRowColCount", 100, 3);
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_TRUE(HasBar(WS_VSCROLL));

    // The down arrow moves the view one row.
    SCROLLBARINFO bar = VerticalBar();
    POINT arrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - bar.dxyLineButton / 2};
    QueueDrag(arrow, arrow);
    ClickCell(1, 1);
    TypeIntoCell("s");
    EXPECT_EQ(GetCell(2, 1), "s");

    // The thumb dragged to the end shows the last rows once it is let go.
    bar = VerticalBar();
    int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    QueueDrag(POINT{x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2},
              POINT{x, bar.rcScrollBar.bottom - 2});
    ClickCell(1, 1);
    TypeIntoCell("t");
    EXPECT_EQ(GetCell(90, 1), "t");
}

TEST_F(KexletGridInput, ADisabledGridIgnoresTheMouseAndTheKeyboard)
{
    ShowGrid();
    Cmd("SGEnabled", "False");
    ClickCell(3, 3);
    input::Type("d");
    input::Key(VK_F2);
    EXPECT_EQ(Editor(), nullptr);
    input::DragClient(grid, 65, 10, 100, 10);
    Cmd("SGEnabled", "True");
    EXPECT_EQ(Saved().find('d'), std::string::npos);
    HostWindows::Pump(50);
    EXPECT_EQ(Pixel(65, 40), GetSysColor(COLOR_BTNSHADOW));
}

} // namespace
