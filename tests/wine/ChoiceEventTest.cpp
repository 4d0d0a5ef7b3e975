// The events of the drop-down list, colour list, check list and radio panel by real clicks: the result
// cell is written first and the host's script reads it during the line; disabled controls raise nothing.
#include "ChoiceHost.h"

namespace {

class KexletChoiceEvents : public ChoiceHost {
protected:
    void ClickCheckBox(int index)
    {
        HWND list = Inner(idCheckListBox1);
        RECT r{};
        SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        input::ClickClient(list, r.left + 7, (r.top + r.bottom) / 2);
        HostWindows::Pump(30);
    }
    void ClickRadio(int index)
    {
        input::ClickClient(Button(index), 6, 8);
        HostWindows::Pump(30);
    }
};

// For each control: the script-name command, and the default line.
struct EventCase {
    const char* scriptCommand;
    const char* name;
    const char* line;
};

TEST_F(KexletChoiceEvents, PickingAColourReportsItsRgbTextBeforeTheLine)
{
    ShowForm("ColorBox", 320, 22);
    RecordDuringLines();
    HWND combo = Inner(idColorBox1);
    const struct {
        const char* script;
        int entry;
        const char* line;
        const char* rgb;
    } cases[] = {
        {"", 10, "RunScript(\"ColorState\")", "255,0,0"},
        {"Tint", 5, "RunScript(\"Tint\")", "0,0,128"},
        {"", 17, "RunScript(\"ColorState\")", "192,220,192"},
    };
    for (const auto& c : cases) {
        Cmd("ColorBoxScript", c.script);
        seen.clear();
        PickEntry(combo, c.entry);
        ASSERT_EQ(seen.size(), 1u) << c.entry;
        EXPECT_EQ(seen[0].line, c.line);
        EXPECT_EQ(seen[0].file, c.rgb);
    }
    // A disabled list raises nothing.
    Cmd("ColorEnabled", "False");
    seen.clear();
    PickEntry(combo, 12);
    EXPECT_TRUE(seen.empty());
}

// Drives the colour dialog from a timer that fires inside its modal loop.
struct DialogDriver {
    static inline bool accept = true;
    static inline bool seenDialog = false;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        HWND dialog = nullptr;
        for (HWND w = FindWindowExA(nullptr, nullptr, "#32770", nullptr); w; w = FindWindowExA(nullptr, w, "#32770", nullptr))
            if (IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId()) dialog = w;
        if (!dialog) return;
        KillTimer(nullptr, id);
        seenDialog = true;
        if (accept) {
            SetDlgItemTextA(dialog, 706, "255");
            SetDlgItemTextA(dialog, 707, "128");
            SetDlgItemTextA(dialog, 708, "0");
        }
        PostMessageA(dialog, WM_COMMAND, accept ? IDOK : IDCANCEL, 0);
    }
};

TEST_F(KexletChoiceEvents, TheCustomEntryAsksForAColourAndReportsIt)
{
    ShowForm("ColorBox", 320, 22);
    RecordDuringLines();
    HWND combo = Inner(idColorBox1);
    // Cancelled, the entry keeps the start value, the system colour clActiveBorder: its low bytes are
    // reported as they stand. Accepted, the dialog's colour.
    const struct {
        bool accept;
        const char* rgb;
    } cases[] = {{false, "10,0,0"}, {true, "255,128,0"}, {false, "255,128,0"}};
    for (const auto& c : cases) {
        bool accept = c.accept;
        DialogDriver::accept = accept;
        DialogDriver::seenDialog = false;
        seen.clear();
        // Another entry first, so the custom entry is a new choice.
        SendMessageA(combo, CB_SETCURSEL, 3, 0);
        SetTimer(nullptr, 0, 100, DialogDriver::Tick);
        PickEntry(combo, 0);
        for (int i = 0; i < 40 && !DialogDriver::seenDialog; ++i) HostWindows::Pump(50);
        HostWindows::Pump(100);
        EXPECT_TRUE(DialogDriver::seenDialog);
        ASSERT_EQ(seen.size(), 1u) << accept;
        EXPECT_EQ(seen[0].line, "RunScript(\"ColorState\")");
        EXPECT_EQ(seen[0].file, c.rgb) << accept;
    }
}

TEST_F(KexletChoiceEvents, TogglingACheckBoxReportsTheItemCount)
{
    ShowForm("CheckList");
    for (const char* t : {"a", "b", "c", "d", "e"}) Cmd("CheckAdd", t);
    Cmd("CheckColumns", nullptr, 0);
    Cmd("CheckEnabled", "False", 3);
    RecordDuringLines();
    const EventCase cases[] = {{"CheckListScript", "", "RunScript(\"CheckState\")"},
                               {"CheckListScript", "Ticks", "RunScript(\"Ticks\")"}};
    for (const EventCase& c : cases) {
        Cmd(c.scriptCommand, c.name);
        seen.clear();
        lib.SetData(0);
        ClickCheckBox(2);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].line, c.line);
        EXPECT_EQ(seen[0].data, 5);
    }
    EXPECT_EQ(Cmd("CheckListGetCheck", nullptr, 2), "False");  // toggled twice

    // A disabled item, a command and a disabled list raise nothing.
    seen.clear();
    ClickCheckBox(3);
    EXPECT_EQ(Cmd("CheckListGetCheck", nullptr, 3), "False");
    Cmd("CheckSet", "True", 3);
    EXPECT_EQ(Cmd("CheckListGetCheck", nullptr, 3), "True");
    Cmd("CheckListEnabled", "False");
    ClickCheckBox(1);
    EXPECT_EQ(Cmd("CheckListGetCheck", nullptr, 1), "False");
    EXPECT_TRUE(seen.empty());
}

TEST_F(KexletChoiceEvents, ChoosingARadioButtonReportsTheButtonCount)
{
    ShowForm("RadioPanel", 320, 120);
    for (const char* t : {"a", "b", "c"}) Cmd("RadioAdd", t);
    Cmd("RadioEnabled", "False", 2);
    RecordDuringLines();
    const EventCase cases[] = {{"RadioPanelScript", "", "RunScript(\"RadioState\")"},
                               {"RadioPanelScript", "Picked", "RunScript(\"Picked\")"}};
    int button = 0;
    for (const EventCase& c : cases) {
        Cmd(c.scriptCommand, c.name);
        seen.clear();
        ClickRadio(button);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].line, c.line);
        EXPECT_EQ(seen[0].data, 3);
        EXPECT_EQ(Cmd("RadioGetCheck", nullptr, button), "True");
        ++button;
    }
    // The chosen button again, a disabled button and a disabled panel raise nothing.
    seen.clear();
    ClickRadio(1);
    ClickRadio(2);
    EXPECT_EQ(Cmd("RadioGetCheck", nullptr, 2), "False");
    Cmd("RadioPanelEnabled", "False");
    ClickRadio(0);
    EXPECT_EQ(Cmd("RadioGetCheck", nullptr, 0), "False");
    EXPECT_TRUE(seen.empty());
}

TEST_F(KexletChoiceEvents, TheDropDownListStillReportsAfterARebuild)
{
    ShowForm("ComboBox");
    for (const char* t : {"b", "a", "c"}) Cmd("ComboAdd", t);
    Cmd("ComboSort", "True");
    Cmd("ComboListStyle", "False");
    RecordDuringLines();
    PickEntry(Control(idComboBox1), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "RunScript(\"ComboState\")");
    EXPECT_EQ(seen[0].file, "b");
    Cmd("ComboEnabled", "False");
    seen.clear();
    PickEntry(Control(idComboBox1), 2);
    EXPECT_TRUE(seen.empty());
}

} // namespace
