// The list view's selection event, by real clicks and by LVSelectItem: the result cells are written
// before the line, the line reaches the host inside the command, and only changes raise it.
#include "ListViewHost.h"

namespace {

class KexletListViewEvents : public ListViewHost {
protected:
    void SetUp() override
    {
        ListViewHost::SetUp();
        ShowForm("ListView", 400, 300);
        AddColumns(2, 120);
        for (const char* c : {"r0,a", "r1,b", "r2,c", "r3,d", "r4,e"}) AddRow(c);
        HostWindows::Pump(30);
        RecordDuringLines();
    }
};

TEST_F(KexletListViewEvents, AClickOnARowReportsItBeforeTheLine)
{
    ClickRow(3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "RunScript(\"LVState\")");
    EXPECT_EQ(seen[0].file, "Done");
    EXPECT_EQ(seen[0].data, 3);
    // Another row: the old one leaves the selection, the new one joins it; the last word is the new row.
    Cmd("LVScript", "Picked");
    seen.clear();
    ClickRow(1);
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), 2u);
    EXPECT_EQ(seen.back().line, "RunScript(\"Picked\")");
    EXPECT_EQ(seen.back().data, 1);
    EXPECT_EQ(lib.GetFile(), "Done");
    EXPECT_EQ(lib.GetData(), 1);
    // Clicking the selected row again changes nothing.
    seen.clear();
    ClickRow(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(KexletListViewEvents, SelectItemSendsTheLineBeforeItReturns)
{
    size_t before = windows.Lines().size();
    lib.SetFile("True");
    lib.SetData(2);
    lib.Command("LVSelectItem");
    // No pump yet: the line came inside the command.
    ASSERT_EQ(windows.Lines().size(), before + 1);
    EXPECT_EQ(windows.Lines().back().text, "RunScript(\"LVState\")");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].file, "Done");
    EXPECT_EQ(seen[0].data, 2);
    EXPECT_EQ(lib.GetFile(), "Done");
    EXPECT_EQ(lib.GetData(), 2);

    // Selecting it again, or deselecting an unselected row, raises nothing; "Done" still comes first.
    seen.clear();
    MarkFileResult();
    EXPECT_EQ(RowSwitch("LVSelectItem", 2, "1"), "Done");
    EXPECT_EQ(RowSwitch("LVSelectItem", 4, "False"), "Done");
    EXPECT_TRUE(seen.empty());

    // Bad arguments: "Error", and the selection stays.
    for (auto bad : {std::pair<int, const char*>{9, "True"}, {-1, "True"}, {0, "yes"}})
        EXPECT_EQ(RowSwitch("LVSelectItem", bad.first, bad.second), "Error") << bad.first << bad.second;
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(ShownSelected(2));

    // Ticking a box is no selection.
    Cmd("LVCheckB", "True");
    EXPECT_EQ(RowSwitch("LVSetCheckB", 2, "True"), "Done");
    EXPECT_EQ(RowSwitch("LVSetCheckB", 3, "True"), "Done");
    EXPECT_TRUE(seen.empty());

    // Deselecting the only selected row: no line, and the handler's "Error" is the last word.
    lib.SetData(77);
    lib.Command("LVGetSelIndex");
    ASSERT_EQ(lib.GetData(), 2);
    EXPECT_EQ(RowSwitch("LVSelectItem", 2, "False"), "Error");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(lib.GetData(), 2);
    lib.Command("LVGetSelIndex");
    EXPECT_EQ(lib.GetData(), -1);
}

TEST_F(KexletListViewEvents, EveryRowThatChangesRaisesTheHandlerOnce)
{
    Cmd("LVMultiSel", "True");
    RowSwitch("LVSelectItem", 3, "True");
    RowSwitch("LVSelectItem", 1, "True");
    ASSERT_EQ(seen.size(), 2u);
    // The handler reports the first selected row, whichever row changed.
    EXPECT_EQ(seen[0].data, 3);
    EXPECT_EQ(seen[1].data, 1);
    seen.clear();
    RowSwitch("LVSelectItem", 1, "False");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, 3);
    // In single-select mode a new row takes the place of the old one: two rows change.
    Cmd("LVMultiSel", "False");
    seen.clear();
    RowSwitch("LVSelectItem", 0, "True");
    EXPECT_FALSE(ShownSelected(3));
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), 2u);
    EXPECT_EQ(seen.back().data, 0);
    // A real click on a box ticks the row without a selection line.
    Cmd("LVCheckB", "True");
    seen.clear();
    RECT box = RowRect(4, LVIR_ICON);
    RECT bounds = RowRect(4, LVIR_BOUNDS);
    input::ClickClient(View(), bounds.left + (box.left - bounds.left) / 2, (box.top + box.bottom) / 2);
    HostWindows::Pump(40);
    lib.SetData(4);
    EXPECT_EQ(Run("LVGetCheckB"), "True");
}

} // namespace
