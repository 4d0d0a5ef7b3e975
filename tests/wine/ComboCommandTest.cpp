// The drop-down list's and the colour list's commands through the host: items, sorting, the two
// styles, colours, the Enabled shape, and what they do before there is a form.
#include "ChoiceHost.h"

namespace {

class KexletCombo : public ChoiceHost {
protected:
    HWND Combo() const { return Control(idComboBox1); }
};

// One command with its arguments and what the list holds afterwards.
struct Step {
    const char* command;
    const char* file;
    std::optional<int32_t> data;
    const char* items;
};


TEST_F(KexletCombo, ItemsAreAddedInsertedAndDeletedAsTheRowsSay)
{
    ShowForm("ComboBox");
    MarkFileResult();
    EXPECT_EQ(Cmd("CItemCount"), "mark");  // FileResult from before; the count goes to DataResult
    EXPECT_EQ(lib.GetData(), 0);
    EXPECT_EQ(Cmd("ComboGetSel"), "");
    const Step steps[] = {
        {"ComboAdd", "b", {}, "b"},
        {"ComboAdd", "a", {}, "b,a"},
        {"ComboInsert", "z", 0, "z,b,a"},
        {"ComboInsert", "y", 3, "z,b,a,y"},     // the count appends
        {"ComboInsert", "x", -1, "z,b,a,y,x"},  // -1 appends too
        {"ComboInsert", "w", 6, "z,b,a,y,x"},   // count + 1 inserts nothing
        {"ComboInsert", "v", -2, "z,b,a,y,x"},
        {"ComboDelete", nullptr, 5, "z,b,a,y,x"},  // the count deletes nothing
        {"ComboDelete", nullptr, -1, "z,b,a,y,x"},
        {"ComboDelete", nullptr, 0, "b,a,y,x"},
        {"ComboAdd", "", {}, "b,a,y,x,"},
    };
    MarkFileResult();
    for (const Step& s : steps) {
        Cmd(s.command, s.file, s.data);
        EXPECT_EQ(ComboItems(Combo()), s.items) << s.command << " " << (s.file ? s.file : "");
        // None of these writes a result.
        EXPECT_EQ(lib.GetFile(), "mark") << s.command;
    }
    Cmd("CItemCount");
    EXPECT_EQ(lib.GetData(), 5);
    Cmd("ComboClear");
    EXPECT_EQ(ComboItems(Combo()), "");
    Cmd("CItemCount");
    EXPECT_EQ(lib.GetData(), 0);
}

TEST_F(KexletCombo, SortingKeepsTheChosenIndexAndInsertKeepsItsIndex)
{
    ShowForm("ComboBox");
    for (const char* t : {"b", "a", "c"}) Cmd("ComboAdd", t);
    Cmd("ComboText", "b");
    EXPECT_EQ(Cmd("ComboGetSel"), "b");
    HWND before = Combo();
    Cmd("ComboSort", "True");
    EXPECT_EQ(ComboItems(Combo()), "a,b,c");
    // Index 0 stays chosen, and that is now a.
    EXPECT_EQ(Cmd("ComboGetSel"), "a");
    EXPECT_NE(Combo(), before);
    EXPECT_TRUE(GetWindowLongA(Combo(), GWL_STYLE) & CBS_SORT);
    EXPECT_TRUE(probe::Visible(Combo()));
    RECT r = probe::Bounds(Combo());
    EXPECT_EQ(probe::Width(r), 320);

    Cmd("ComboDelete", nullptr, 1);
    Cmd("ComboAdd", "b");
    EXPECT_EQ(ComboItems(Combo()), "a,b,c");
    Cmd("ComboInsert", "z", 0);
    EXPECT_EQ(ComboItems(Combo()), "z,a,b,c");

    // A text that is no switch changes nothing and writes nothing.
    MarkResults();
    HWND sorted = Combo();
    Cmd("ComboSort", "yes");
    EXPECT_EQ(Combo(), sorted);
    EXPECT_EQ(lib.GetFile(), "mark");
    EXPECT_EQ(lib.GetData(), 7);

    Cmd("ComboSort", "0");
    EXPECT_FALSE(GetWindowLongA(Combo(), GWL_STYLE) & CBS_SORT);
    EXPECT_EQ(ComboItems(Combo()), "z,a,b,c");
    Cmd("ComboAdd", "m");
    EXPECT_EQ(ComboItems(Combo()), "z,a,b,c,m");
}

TEST_F(KexletCombo, ListStyleSwitchesBetweenTheTwoStylesWithTheSameItems)
{
    ShowForm("ComboBox");
    for (const char* t : {"one", "two"}) Cmd("ComboAdd", t);
    auto style = [&] { return GetWindowLongA(Combo(), GWL_STYLE) & 3; };
    const struct {
        const char* text;
        const char* result;
        LONG style;
    } cases[] = {
        {"True", "Done", CBS_DROPDOWNLIST},  // already so: still Done
        {"yes", "Error", CBS_DROPDOWNLIST},
        {"False", "Done", CBS_DROPDOWN},
        {"", "Error", CBS_DROPDOWN},
        {"1", "Done", CBS_DROPDOWNLIST},
        {"false", "Done", CBS_DROPDOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cmd("ComboListStyle", c.text), c.result) << c.text;
        EXPECT_EQ(style(), c.style) << c.text;
        EXPECT_EQ(ComboItems(Combo()), "one,two") << c.text;
    }

    // The user types into the edit field; ComboClear empties list and field.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(Combo(), &info));
    input::ClickCenter(info.hwndItem);
    input::Type("typed");
    HostWindows::Pump(30);
    EXPECT_EQ(Cmd("ComboGetSel"), "typed");
    Cmd("ComboClear");
    EXPECT_EQ(Cmd("ComboGetSel"), "");
    EXPECT_EQ(ComboItems(Combo()), "");

    Cmd("ComboText", "free text");
    EXPECT_EQ(Cmd("ComboGetSel"), "free text");
    // Without an edit field, a text shows the entry of that text or nothing.
    Cmd("ComboAdd", "two");
    Cmd("ComboListStyle", "True");
    Cmd("ComboText", "two");
    EXPECT_EQ(Cmd("ComboGetSel"), "two");
    Cmd("ComboText", "three");
    EXPECT_EQ(Cmd("ComboGetSel"), "");
}

TEST_F(KexletCombo, ColoursAndEnabledFollowTheirTexts)
{
    ShowForm("ComboBox");
    Cmd("ComboListStyle", "False");
    Cmd("ComboBColor", "0,0,255");
    Cmd("ComboTColor", "255,255,0");
    Cmd("ComboText", "            ");
    HostWindows::Pump(50);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(Combo(), &info));
    RECT field{};
    GetClientRect(info.hwndItem, &field);
    EXPECT_EQ(probe::PixelAt(info.hwndItem, field.right - 4, field.bottom / 2), RGB(0, 0, 255));
    // A text that is no colour text is black, and no failure.
    Cmd("ComboBColor", "blue");
    HostWindows::Pump(50);
    EXPECT_EQ(probe::PixelAt(info.hwndItem, field.right - 4, field.bottom / 2), RGB(0, 0, 0));

    struct {
        const char* command;
        unsigned id;
    } shapes[] = {{"ComboEnabled", idComboBox1}, {"ColorEnabled", idColorBox1}};
    for (const auto& s : shapes) {
        MarkResults();
        Cmd(s.command, "False");
        EXPECT_FALSE(IsWindowEnabled(Control(s.id))) << s.command;
        Cmd(s.command, "yes");
        EXPECT_FALSE(IsWindowEnabled(Control(s.id))) << s.command;
        Cmd(s.command, "-1");
        EXPECT_TRUE(IsWindowEnabled(Control(s.id))) << s.command;
        EXPECT_EQ(lib.GetFile(), "mark") << s.command;
        EXPECT_EQ(lib.GetData(), 7) << s.command;
    }
}

TEST_F(KexletCombo, BeforeTheFormNothingChangesAndListStyleSaysError)
{
    lib.Command("RadioCount");  // -1 without a form
    for (const char* command : {"ComboAdd", "ComboInsert", "ComboDelete", "ComboClear", "CItemCount",
                                "ComboGetSel", "ComboText", "ComboBColor", "ComboTColor", "ComboSort",
                                "ComboEnabled", "ColorEnabled"})
        lib.Command(command);
    EXPECT_EQ(lib.GetData(), -1);
    EXPECT_EQ(lib.GetFile(), "");
    EXPECT_EQ(Run("ComboListStyle"), "Error");
}

} // namespace
