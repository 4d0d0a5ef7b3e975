// The form's event handlers under real clicks: result cell first, then the control's script line.
#include "FormProbe.h"
#include "Input.h"
#include "KexletHost.h"

#include <string>
#include <vector>

namespace {

// Clicks combo boxes and a list view on a live form and checks what the host can read at the
// moment the script line reaches it. ShowForm builds and shows the form, the test fills the
// control, and RecordDuringLines installs a hook that copies the line and both result cells into
// seen. A result stored too late would therefore be recorded with its old value. The tests clear
// seen between clicks, and the last one uses a hook of its own that destroys the host window.
class KexletFormEvents : public KexletHost {
protected:
    // The top window has no parent, so the first Show puts the form at 0,0 and Draw's position is
    // lost, while its 320 x 200 size stays. Clicks are unaffected, since they are aimed in client
    // coordinates.
    HWND ShowForm(const char* selector)
    {
        lib.SetParentWindow(windows.Top());
        lib.Draw(10, 10, 320, 200);
        lib.Command(selector);
        lib.Command("Show");
        HostWindows::Pump(0);
        HWND form = probe::Form(windows.Top());
        input::Activate(windows.Top());
        return form;
    }

    // What the host's script sees of the result cells while the line is being handled.
    struct Seen {
        std::string line;
        std::string file;
        // The row number for list view events; the combo tests do not look at it.
        int32_t data;
    };
    void RecordDuringLines()
    {
        // Runs while the line is being handled, and copies the cells then because later events
        // overwrite them.
        windows.onScript = [this](const ScriptLine& line) { seen.push_back({line.text, lib.GetFile(), lib.GetData()}); };
    }
    std::vector<Seen> seen;
};

TEST_F(KexletFormEvents, PickingAComboEntryByClickSendsTheLineAfterTheText)
{
    HWND form = ShowForm("ComboBox");
    HWND combo = GetDlgItem(form, idComboBox1);
    for (const char* item : {"alpha", "beta", "gamma"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    RecordDuringLines();

    struct Case {
        const char* scriptName; // set with ComboBoxScript first; empty: the default line
        int entry;
        const char* line;
    };
    const Case cases[] = {
        {"", 1, "RunScript(\"ComboState\")"},
        {"Picked", 2, "RunScript(\"Picked\")"},
        {"", 0, "RunScript(\"ComboState\")"},
    };
    for (const Case& c : cases) {
        lib.SetFile(c.scriptName);
        lib.Command("ComboBoxScript");
        seen.clear();
        // Opens the list. It is a window of its own, so the second click has to go to hwndList and
        // not to the combo.
        input::ClickCenter(combo);
        COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the structure's size is filled in.
    info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        ASSERT_TRUE(IsWindowVisible(info.hwndList)) << "the list did not open";
        RECT item{};
        SendMessageA(info.hwndList, LB_GETITEMRECT, c.entry, reinterpret_cast<LPARAM>(&item));
        // The middle of the entry in the list's client coordinates: a rectangle from 0,14 to
        // 300,28 is clicked at 150,21.
        input::ClickClient(info.hwndList, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
        HostWindows::Pump(50);
        ASSERT_EQ(seen.size(), 1u) << c.entry;
        EXPECT_EQ(seen[0].line, c.line);
        char expected[16] = {};
        // Reading the expected text back by index keeps the check independent of the order in
        // which the combo stores its entries.
        SendMessageA(combo, CB_GETLBTEXT, c.entry, reinterpret_cast<LPARAM>(expected));
        EXPECT_EQ(seen[0].file, expected);
        // The text must also still be there once the event is over.
        EXPECT_EQ(lib.GetFile(), expected);
    }
}

TEST_F(KexletFormEvents, ListViewSelectionByClickReportsTheRowAndDeselectionReportsError)
{
    HWND form = ShowForm("ListView");
    HWND list = GetDlgItem(form, idListView1);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 200;
    // The structure wants a char pointer for reading as well as for inserting; an insert just
    // reads the text.
    column.pszText = const_cast<char*>("Name");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    for (int row = 0; row < 5; ++row) {
        std::string text = "row " + std::to_string(row);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = text.data();
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    HostWindows::Pump(20);
    RecordDuringLines();

    auto clickRow = [&](int row) {
        RECT r{};
        // On input, left tells LVM_GETITEMRECT which part of the row is wanted; the answer then
        // overwrites it with a coordinate.
        r.left = LVIR_BOUNDS;
        SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
        // 20 pixels in from the left is well inside the single column, which is 200 wide.
        input::ClickClient(list, r.left + 20, (r.top + r.bottom) / 2);
        HostWindows::Pump(30);
    };

    clickRow(3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "RunScript(\"LVState\")");
    EXPECT_EQ(seen[0].file, "Done");
    EXPECT_EQ(seen[0].data, 3);

    // Another row: the old row's deselection comes first and reports "Error" without a line.
    seen.clear();
    clickRow(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, 1);
    // The selection of row 1 was reported last and replaced the "Error" of row 3's deselection.
    EXPECT_EQ(lib.GetFile(), "Done");

    // A click below the rows deselects the only selected row.
    seen.clear();
    RECT client{};
    GetClientRect(list, &client);
    input::ClickClient(list, 40, client.bottom - 10);
    HostWindows::Pump(30);
    // Makes sure that the click really removed the selection, so that the missing line below is
    // not just a missed click.
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(lib.GetFile(), "Error");
    // The row that lost its selection, not -1.
    EXPECT_EQ(lib.GetData(), 1);

    lib.SetFile("Rows");
    lib.Command("LVScript");
    seen.clear();
    clickRow(4);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "RunScript(\"Rows\")");
    EXPECT_EQ(seen[0].data, 4);
}

TEST_F(KexletFormEvents, AnOlderFormsEventReadsTheNewestFormsControl)
{
    // The older form sits in the page, the newer one lower down in the top window.
    lib.SetParentWindow(windows.Page());
    lib.Draw(10, 10, 300, 100);
    lib.Command("ComboBox");
    lib.Command("Show");
    HWND older = GetDlgItem(probe::Form(windows.Page()), idComboBox1);
    SendMessageA(older, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("older entry"));
    lib.SetParentWindow(windows.Top());
    lib.Command("ComboBox");
    lib.Command("Show");
    // Draw comes after Show, because the first Show of a form in the parentless top window would
    // move it to 0,0, nearer to the older form.
    lib.Draw(10, 300, 300, 100);
    HWND newer = GetDlgItem(probe::Form(windows.Top()), idComboBox1);
    SendMessageA(newer, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("newer entry"));
    // The newer combo has a selection of its own with a different text, so the result tells which
    // control was read.
    SendMessageA(newer, CB_SETCURSEL, 0, 0);
    input::Activate(windows.Top());
    RecordDuringLines();

    input::ClickCenter(older);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(older, &info));
    RECT item{};
    SendMessageA(info.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    input::ClickClient(info.hwndList, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
    HostWindows::Pump(50);
    // The click did select in the older combo; the text reported below nevertheless comes from the
    // newer one.
    EXPECT_EQ(SendMessageA(older, CB_GETCURSEL, 0, 0), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "RunScript(\"ComboState\")");
    EXPECT_EQ(seen[0].file, "newer entry");
}

TEST_F(KexletFormEvents, AScriptThatDestroysTheHostWindowDuringTheEventEndsCleanly)
{
    HWND form = ShowForm("ComboBox");
    HWND combo = GetDlgItem(form, idComboBox1);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("only"));
    bool destroyed = false;
    // Destroys the form's host and pumps messages from inside the line, so the form's window goes
    // while its own event handler has not yet returned.
    windows.onScript = [&](const ScriptLine&) {
        windows.DestroyTop();
        HostWindows::Pump(20);
        destroyed = true;
    };
    input::ClickCenter(combo);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    RECT item{};
    SendMessageA(info.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    input::ClickClient(info.hwndList, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
    HostWindows::Pump(50);
    // Without the flag, a line that never came would be mistaken for a clean end.
    ASSERT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(form));
    // The text was stored before the line was sent and outlives the form.
    EXPECT_EQ(lib.GetFile(), "only");
    // No result is compared here; the point is that these commands return with the form gone.
    for (const char* command : {"Show", "ComboBox", "Hide"}) lib.Command(command);
    EXPECT_EQ(Run("GraphDraw"), "Error");
}

} // namespace
