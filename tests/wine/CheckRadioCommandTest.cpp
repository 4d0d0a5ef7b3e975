// The check list's and the radio panel's commands through the host: items and their states, the
// radio panel's rebuild rules, columns, colour, the Enabled shape, and the failure reports.
#include "ChoiceHost.h"

#include <climits>

namespace {

// Sends commands to the check list and the radio panel by name and compares what they report with
// what the real windows show. A command takes a text and a number, and its answer is read back
// from the same two places, which the tests mark beforehand to see whether anything was written.
// The helpers read the list and buttons directly with window messages, so a wrong report can't
// hide a wrong state. Most tests run tables whose rows build on each other.
class KexletCheckRadio : public ChoiceHost {
protected:
    // The window is looked up on every call, so no test keeps a list handle from before a command.
    HWND List() const { return Inner(idCheckListBox1); }
    int ListCount() const { return static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0)); }
    bool ButtonChecked(int i) const { return SendMessageA(Button(i), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    std::string ButtonText(int i) const
    {
        char text[64] = {};
        GetWindowTextA(Button(i), text, sizeof text);
        return text;
    }
    // The panel's buttons as one text: each caption, '*' when checked, '-' when disabled.
    std::string Buttons() const
    {
        std::string all;
        // The panel ends at the first index without a button, and an empty panel gives an empty
        // text. Three buttons with the first disabled and the second checked read "a- b* c"; a
        // button that is both ends in "*-".
        for (int i = 0; Button(i); ++i) {
            all += (i ? " " : "") + ButtonText(i);
            if (ButtonChecked(i)) all += '*';
            if (!IsWindowEnabled(Button(i))) all += '-';
        }
        return all;
    }
    void AddButtons(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts) Cmd("RadioAdd", t);
    }
};

// A command, its arguments and the result it writes; a null result means FileResult keeps its mark.
struct ResultCase {
    const char* command;
    const char* file;
    int32_t data;
    const char* result;
};

TEST_F(KexletCheckRadio, CheckListCommandsReportAsTheRowsSay)
{
    ShowForm("CheckList");
    Cmd("CheckCount");
    EXPECT_EQ(lib.GetData(), 0);
    for (const char* t : {"a", "b", "c"}) Cmd("CheckAdd", t);
    // The rows run in order on one list, so each sees the state left by those before it. Item 1 is
    // checked by the fourth row, and the later "maybe" must leave it checked.
    const ResultCase cases[] = {
        {"CheckListGetCheck", nullptr, 0, "False"},
        {"CheckListGetCheck", nullptr, 3, "Error"},
        {"CheckListGetCheck", nullptr, -1, "Error"},
        {"CheckSet", "True", 1, nullptr},
        {"CheckListGetCheck", nullptr, 1, "True"},
        {"CheckSet", "maybe", 1, nullptr},  // no switch: nothing
        {"CheckListGetCheck", nullptr, 1, "True"},
        {"CheckSet", "True", 3, nullptr},   // outside: nothing
        {"CheckEnabled", "False", 2, "Done"},
        {"CheckEnabled", "maybe", 0, "Error"},
        {"CheckEnabled", "True", 3, "Error"},
        {"CheckSet", "1", 2, nullptr},      // a disabled item is still checked by the command
        {"CheckListGetCheck", nullptr, 2, "True"},
        {"CheckColumns", nullptr, 0, "Done"},
        {"CheckColumns", nullptr, 3, "Done"},
        {"CheckColumns", nullptr, -4, "Done"},
        {"CheckColumns", nullptr, 1, "Done"},
    };
    for (const ResultCase& c : cases) {
        // A fresh mark before each row keeps the previous row's answer from passing for this one;
        // if the command writes nothing, the mark is what comes back.
        MarkFileResult();
        EXPECT_EQ(Cmd(c.command, c.file, c.data), c.result ? c.result : "mark")
            << c.command << " " << (c.file ? c.file : "") << " " << c.data;
    }
}

// Checked and enabled states belong to the items and move with them. From a, b checked and c
// disabled, the inserts give z, a, b, c, end with the check at index 2; deleting index 0 brings it
// back to 1 and leaves c at 2.
TEST_F(KexletCheckRadio, CheckItemsInsertDeleteWithTheirStates)
{
    ShowForm("CheckList");
    for (const char* t : {"a", "b", "c"}) Cmd("CheckAdd", t);
    Cmd("CheckSet", "True", 1);
    Cmd("CheckEnabled", "False", 2);
    MarkFileResult();
    Cmd("CheckInsert", "z", 0);
    Cmd("CheckInsert", "end", -1);   // appends
    Cmd("CheckInsert", "past", 6);   // count + 1: nothing
    Cmd("CheckInsert", "below", -2);
    // None of the four inserts reports anything, neither those that add an item nor those that are
    // ignored.
    EXPECT_EQ(lib.GetFile(), "mark");
    Cmd("CheckCount");
    EXPECT_EQ(lib.GetData(), 5);
    // The count the command reports and the number of rows in the real list box must agree.
    EXPECT_EQ(ListCount(), 5);
    EXPECT_EQ(Cmd("CheckListGetCheck", nullptr, 2), "True");
    Cmd("CheckDelete", nullptr, 0);
    Cmd("CheckDelete", nullptr, 4);  // outside: nothing
    EXPECT_EQ(Cmd("CheckListGetCheck", nullptr, 1), "True");
    Cmd("CheckCount");
    EXPECT_EQ(lib.GetData(), 4);
    // The disabled item moved too: a command re-enables it at its new index.
    EXPECT_EQ(Cmd("CheckEnabled", "True", 2), "Done");
    Cmd("CheckClear");
    Cmd("CheckCount");
    EXPECT_EQ(lib.GetData(), 0);
    EXPECT_EQ(ListCount(), 0);
}

// Zero columns turn the multi-column style off and one item fills the client width. A positive
// number divides that width with the remainder dropped, so 300 pixels in 4 columns would give 75
// each.
TEST_F(KexletCheckRadio, CheckColumnsLayTheItemsOut)
{
    ShowForm("CheckList", 304, 80);
    for (int i = 0; i < 12; ++i) Cmd("CheckAdd", ("item " + std::to_string(i)).c_str());
    struct {
        int columns;
        // INT_MIN is the extreme case: an int has no positive counterpart for it, yet it must act
        // like any other negative number.
        bool multi;
    } cases[] = {{1, true}, {0, false}, {-1, true}, {4, true}, {-1, true}, {INT_MIN, true}, {3, true}};
    // A negative number gives the list's default column width, whatever number came before it.
    int defaultWidth = -1;
    for (const auto& c : cases) {
        EXPECT_EQ(Cmd("CheckColumns", nullptr, c.columns), "Done");
        LONG style = GetWindowLongA(List(), GWL_STYLE);
        EXPECT_EQ((style & LBS_MULTICOLUMN) != 0, c.multi) << c.columns;
        RECT client{}, item{};
        GetClientRect(List(), &client);
        SendMessageA(List(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        if (c.columns >= 0) {
            EXPECT_EQ(item.right - item.left, c.columns ? client.right / c.columns : client.right) << c.columns;
        } else if (defaultWidth < 0) {
            // The first negative row only records the width, with -1 meaning not measured yet;
            // later negative rows must match it, even after 4 columns were set in between.
            defaultWidth = item.right - item.left;
        } else {
            EXPECT_EQ(item.right - item.left, defaultWidth) << c.columns;
        }
        // Changing the layout must not lose or repeat items.
        EXPECT_EQ(ListCount(), 12);
    }
}

TEST_F(KexletCheckRadio, CheckListEnabledIsTheEnabledShape)
{
    ShowForm("CheckList");
    // Both results are marked here and compared at the end, since this command changes the control
    // but reports nothing, even for a text it doesn't know.
    MarkResults();
    Cmd("CheckListEnabled", "False");
    EXPECT_FALSE(IsWindowEnabled(Control(idCheckListBox1)));
    // An unknown word must not switch the control back on.
    Cmd("CheckListEnabled", "yes");
    EXPECT_FALSE(IsWindowEnabled(Control(idCheckListBox1)));
    // Capitals count as the same switch word.
    Cmd("CheckListEnabled", "TRUE");
    EXPECT_TRUE(IsWindowEnabled(Control(idCheckListBox1)));
    EXPECT_EQ(lib.GetFile(), "mark");
    EXPECT_EQ(lib.GetData(), 7);
}

TEST_F(KexletCheckRadio, RadioCommandsReportAsTheRowsSay)
{
    ShowForm("RadioPanel");
    EXPECT_EQ(Cmd("RadioCount"), "Done");
    EXPECT_EQ(lib.GetData(), 0);
    AddButtons({"a", "b", "c"});
    // With three buttons, index 3 is a valid place to insert but not to delete, check or enable.
    // The last two rows use this: "d" goes in at 3, and can then be deleted there.
    const ResultCase cases[] = {
        {"RadioInsert", "x", -1, "Error"},  // where CheckInsert and ComboInsert append
        {"RadioInsert", "x", 4, "Error"},
        {"RadioDelete", nullptr, 3, "Error"},
        {"RadioDelete", nullptr, -1, "Error"},
        {"RadioGetCheck", nullptr, 3, "Error"},
        {"RadioEnabled", "True", 3, "Error"},
        {"RadioChecked", "True", 3, "Error"},
        {"RadioEnabled", "perhaps", 0, "Error"},
        {"RadioChecked", "perhaps", 0, "Error"},
        {"RadioGetCheck", nullptr, 0, "False"},
        {"RadioColumns", nullptr, 0, "Done"},
        {"RadioColumns", nullptr, 40, "Done"},
        {"RadioBColor", "0,255,0", 0, "Done"},
        {"RadioBColor", "no colour", 0, "Done"},  // black, no failure
        {"RadioBColor", "0,0,-1", 0, "Error"},    // the final join fails
        {"RadioInsert", "d", 3, "Done"},
        {"RadioDelete", nullptr, 3, "Done"},
    };
    for (const ResultCase& c : cases) {
        MarkFileResult();
        EXPECT_EQ(Cmd(c.command, c.file, c.data), c.result) << c.command << " " << (c.file ? c.file : "") << " " << c.data;
    }
    // Without any '*' or '-', this text also shows that the refused rows changed no button.
    EXPECT_EQ(Buttons(), "a b c");
    EXPECT_EQ(Cmd("RadioCount"), "Done");
    EXPECT_EQ(lib.GetData(), 3);
}

// A change to the buttons rebuilds the panel, and the check and enabled states go back to
// positions, not captions. The chosen index outlives the mark: unchecking c clears its button, but
// adding d checks position 2 again.
TEST_F(KexletCheckRadio, RadioRebuildRulesWithThreeButtons)
{
    ShowForm("RadioPanel");
    RecordDuringLines();
    struct Case {
        const char* name;
        std::vector<ResultCase> steps;
        const char* buttons;
    };
    // Each case starts from a, b and c with index 2 checked. Inserting z at 0 moves b to position
    // 2, so b now has the check; deleting position 2 leaves 1 as the last, so the check goes
    // there.
    const Case cases[] = {
        {"insert at 0 keeps the check on the position", {{"RadioInsert", "z", 0, "Done"}}, "z a b* c"},
        {"delete of the checked last checks the new last", {{"RadioDelete", nullptr, 2, "Done"}}, "a b*"},
        {"unchecking only removes the mark", {{"RadioChecked", "False", 2, "Done"}}, "a b c"},
        {"the next rebuild checks it again",
         {{"RadioChecked", "False", 2, "Done"}, {"RadioAdd", "d", 0, nullptr}}, "a b c* d"},
        {"enabled states stay with the position",
         {{"RadioEnabled", "False", 0, "Done"}, {"RadioInsert", "z", 0, "Done"}}, "z- a b* c"},
        {"the panel's state goes to every button",
         {{"RadioEnabled", "False", 0, "Done"}, {"RadioPanelEnabled", "False", 0, nullptr},
          {"RadioPanelEnabled", "True", 0, nullptr}},
         "a b c*"},
        {"clear leaves no chosen index",
         {{"RadioClear", nullptr, 0, "Done"}, {"RadioAdd", "n", 0, nullptr}}, "n"},
    };
    for (const Case& c : cases) {
        Cmd("RadioClear");
        AddButtons({"a", "b", "c"});
        // If this start state fails, the expected texts below mean nothing, so the test stops
        // here.
        ASSERT_EQ(Cmd("RadioChecked", "True", 2), "Done");
        // Checking a button raises the event by itself, so what the setup recorded is dropped
        // before the steps run.
        seen.clear();
        for (const ResultCase& s : c.steps) {
            MarkFileResult();
            std::string result = Cmd(s.command, s.file, s.data);
            // In this table a null result means the answer isn't compared at all, unlike in the
            // check list's table, where the mark must survive.
            if (s.result) {
                EXPECT_EQ(result, s.result) << c.name << ": " << s.command;
            }
        }
        EXPECT_EQ(Buttons(), c.buttons) << c.name;
        EXPECT_TRUE(seen.empty()) << c.name << ": a rebuild raised the panel's event";
    }
}

TEST_F(KexletCheckRadio, RadioCheckedRaisesTheEventInsideTheCommand)
{
    ShowForm("RadioPanel");
    AddButtons({"a", "b", "c"});
    // This first check happens before recording starts, so its event isn't among those counted
    // below.
    Cmd("RadioChecked", "True", 0);
    RecordDuringLines();
    MarkFileResult();
    EXPECT_EQ(Cmd("RadioChecked", "True", 1), "Done");
    // Two buttons change, as a loses the mark and b gains it, but only one event may come of it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line, "RunScript(\"RadioState\")");
    EXPECT_EQ(seen[0].data, 3);
    EXPECT_EQ(seen[0].file, "mark");  // "Done" comes after the line
    EXPECT_EQ(Buttons(), "a b* c");
    // The same again changes nothing and sends nothing.
    seen.clear();
    EXPECT_EQ(Cmd("RadioChecked", "True", 1), "Done");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Cmd("RadioGetCheck", nullptr, 1), "True");
    EXPECT_EQ(Cmd("RadioGetCheck", nullptr, 0), "False");
}

TEST_F(KexletCheckRadio, RadioCaptionColumnsAndColourShowOnThePanel)
{
    ShowForm("RadioPanel", 400, 120);
    AddButtons({"a", "b", "c", "d"});
    Cmd("RadioPanelCaption", "Choose one");
    char caption[32] = {};
    GetWindowTextA(Control(idRadioGroup1), caption, sizeof caption);
    EXPECT_STREQ(caption, "Choose one");
    auto left = [&](int i) { return probe::Bounds(Button(i)).left; };
    // In the starting layout all four buttons stand in one column, so the last has the same left
    // edge as the first.
    EXPECT_EQ(left(3), left(0));
    Cmd("RadioColumns", nullptr, 2);
    // Buttons fill a column from top to bottom before the next one starts: with 2 columns, 0 and 1
    // share the left one and 2 opens the second.
    EXPECT_EQ(left(1), left(0));
    EXPECT_GT(left(2), left(0));
    Cmd("RadioColumns", nullptr, 40);
    // With more columns than buttons, each button checked here stands to the right of the one
    // before it.
    EXPECT_GT(left(3), left(2));
    EXPECT_GT(left(2), left(1));
    Cmd("RadioBColor", "255,0,255");
    // The new colour is read from the painted panel, so its repaint must run first.
    HostWindows::Pump(50);
    RECT client{};
    GetClientRect(Control(idRadioGroup1), &client);
    EXPECT_EQ(probe::PixelAt(Control(idRadioGroup1), client.right - 5, client.bottom - 5), RGB(255, 0, 255));
}

// No form is shown in this test. Commands split into two groups: some stay silent and leave both
// results alone, the others answer "Error". RadioClear is silent here, though it reports "Done"
// once the form exists.
TEST_F(KexletCheckRadio, BeforeTheFormGuardedCommandsReportAndOthersChangeNothing)
{
    MarkFileResult();
    lib.Command("RadioCount");
    EXPECT_EQ(lib.GetData(), -1);
    EXPECT_EQ(lib.GetFile(), "mark");
    // The marks aren't renewed between these commands, so a write by any of them that changes a
    // result shows in the two checks after the loop.
    for (const char* command : {"CheckAdd", "CheckInsert", "CheckDelete", "CheckClear", "CheckCount", "CheckSet",
                                "CheckListEnabled", "RadioAdd", "RadioPanelCaption", "RadioClear",
                                "RadioPanelEnabled"})
        lib.Command(command);
    EXPECT_EQ(lib.GetData(), -1);
    EXPECT_EQ(lib.GetFile(), "mark");
    for (const char* command : {"CheckListGetCheck", "CheckEnabled", "CheckColumns", "RadioInsert", "RadioDelete",
                                "RadioColumns", "RadioBColor", "RadioEnabled", "RadioChecked", "RadioGetCheck"}) {
        // Without a new mark, the "Error" of the previous command would pass for this one's.
        MarkFileResult();
        EXPECT_EQ(Run(command), "Error") << command;
    }
}

} // namespace
