// The radio panel's rebuild rules, the placement of its buttons, the check list's column layout and the colour tables.
#include "ColorTables.h"
#include "ListColumns.h"
#include "RadioModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The state of a panel as one text: each button as its text, '*' when checked, '-' when disabled;
// then the chosen index.
std::string Describe(const RadioModel& m)
{
    // Each button ends with a blank, so b checked among three gives "a b* c @1" and an empty panel
    // gives just "@-1".
    std::string s;
    for (const RadioButtonState& b : m.Buttons()) {
        s += b.text;
        if (b.checked) s += '*';
        if (!b.enabled) s += '-';
        s += ' ';
    }
    return s + "@" + std::to_string(m.ItemIndex());
}

RadioModel ThreeButtons()
{
    RadioModel m;
    m.Add("a");
    m.Add("b");
    m.Add("c");
    return m;
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer.
struct RadioCase {
    const char* name;
    void (*change)(RadioModel&);
    const char* after;
};

// Check and enabled state belong to a position, not to a button's text. With index 2 checked in a
// b c, inserting z at 0 gives z a b c and index 2 is now b. Deleting the checked last button
// leaves index 2 past the end, so it drops to 1. Uncheck clears the mark but keeps the index,
// which is why the next Add brings the mark back.
const RadioCase kRadioCases[] = {
    {"new buttons are unchecked", [](RadioModel&) {}, "a b c @-1"},
    {"check makes the chosen index", [](RadioModel& m) { m.Check(2); }, "a b c* @2"},
    {"insert at 0 keeps the check on the position",
     [](RadioModel& m) { m.Check(2); m.Insert(0, "z"); }, "z a b* c @2"},
    {"delete of the checked last moves the check up",
     [](RadioModel& m) { m.Check(2); m.Delete(2); }, "a b* @1"},
    {"delete before the checked keeps the position",
     [](RadioModel& m) { m.Check(1); m.Delete(0); }, "b c* @1"},
    {"uncheck only removes the mark", [](RadioModel& m) { m.Check(1); m.Uncheck(1); }, "a b c @1"},
    {"the next rebuild checks it again",
     [](RadioModel& m) { m.Check(1); m.Uncheck(1); m.Add("d"); }, "a b* c d @1"},
    {"clear leaves no index", [](RadioModel& m) { m.Check(1); m.Clear(); }, "@-1"},
    {"the enabled state stays with the position",
     [](RadioModel& m) { m.SetButtonEnabled(0, false); m.Insert(0, "z"); }, "z- a b c @-1"},
    {"the panel's state goes to every button",
     [](RadioModel& m) { m.SetButtonEnabled(0, false); m.SetPanelEnabled(false); m.SetPanelEnabled(true); },
     "a b c @-1"},
    {"a button made while the panel is disabled starts disabled",
     [](RadioModel& m) { m.SetPanelEnabled(false); m.Add("d"); }, "a- b- c- d- @-1"},
    {"an unchanged panel state leaves the buttons",
     [](RadioModel& m) { m.SetButtonEnabled(1, false); m.SetPanelEnabled(true); }, "a b- c @-1"},
    {"insert past the count changes nothing", [](RadioModel& m) { m.Insert(4, "x"); m.Insert(-1, "y"); }, "a b c @-1"},
    {"insert at the count appends", [](RadioModel& m) { m.Insert(3, "d"); }, "a b c d @-1"},
    {"delete outside changes nothing", [](RadioModel& m) { m.Delete(3); m.Delete(-1); }, "a b c @-1"},
};

TEST(RadioModel, RebuildRules)
{
    for (const RadioCase& c : kRadioCases) {
        // A fresh panel for each case, because the changes would otherwise pile up.
        RadioModel m = ThreeButtons();
        c.change(m);
        EXPECT_EQ(Describe(m), c.after) << c.name;
    }
}

// Check returns true when it turns an unchecked button into a checked one. Repeating it, or giving
// an index outside 0..2, returns false and leaves the panel as it was.
TEST(RadioModel, OnlyCheckingAnUncheckedButtonAsksForTheEvent)
{
    RadioModel m = ThreeButtons();
    EXPECT_TRUE(m.Check(0));
    EXPECT_TRUE(m.Check(1));
    EXPECT_FALSE(m.Check(1));
    EXPECT_FALSE(m.Check(3));
    EXPECT_FALSE(m.Check(-1));
    EXPECT_EQ(Describe(m), "a b* c @1");
    // The index is still 1 after this, yet Check(1) returns true again: the button's mark decides,
    // not the chosen index.
    m.Uncheck(1);
    EXPECT_TRUE(m.Check(1));
}

TEST(RadioLayout, ColumnsAreLimitedAndFilledTopToBottom)
{
    // Pairs of the columns asked for and the columns given: anything below 1 becomes 1, anything
    // above 16 becomes 16.
    const int clamps[][2] = {{0, 1}, {-5, 1}, {1, 1}, {16, 16}, {17, 16}, {40, 16}};
    for (const auto& c : clamps) EXPECT_EQ(ClampRadioColumns(c[0]), c[1]) << c[0];

    // Five buttons in two columns: three in the first, two in the second.
    auto cells = LayoutRadioButtons(5, 2, 8, 20, 200, 90);
    // Stops here on a wrong count, as the lines below index up to cell 4.
    ASSERT_EQ(cells.size(), 5u);
    // Five buttons in two columns need three rows, so a cell is 200 / 2 = 100 wide and 90 / 3 = 30
    // high. Cell 2 sits at 20 + 2 * 30 = 80; cell 3 opens the second column at 8 + 100 = 108, back
    // at the top.
    EXPECT_EQ(cells[0].left, 8);
    EXPECT_EQ(cells[0].top, 20);
    EXPECT_EQ(cells[2].top, 80);
    EXPECT_EQ(cells[3].left, 108);
    EXPECT_EQ(cells[3].top, 20);
    EXPECT_EQ(cells[4].width, 100);
    EXPECT_EQ(cells[4].height, 30);
    EXPECT_TRUE(LayoutRadioButtons(0, 3, 0, 0, 100, 100).empty());
    // Forty columns lay out as sixteen.
    EXPECT_EQ(LayoutRadioButtons(16, 40, 0, 0, 160, 20)[15].left, 150);
}

TEST(ListColumns, ZeroIsOneColumnAndNSplitsTheWidth)
{
    // The width is divided as whole numbers: 500 / 3 gives 166. A result of 0, as from 500 / 600
    // or a list of no width, is raised to 1. A negative count still turns the columns on but
    // leaves the width 0.
    struct Case {
        int columns, width;
        bool multi;
        int columnWidth;
    } cases[] = {
        {0, 500, false, 0}, {1, 500, true, 500}, {3, 500, true, 166}, {600, 500, true, 1},
        {2, 0, true, 1},    {-1, 500, true, 0},
    };
    for (const Case& c : cases) {
        ListColumnLayout l = LayoutForColumns(c.columns, c.width);
        EXPECT_EQ(l.multiColumn, c.multi) << c.columns;
        EXPECT_EQ(l.columnWidth, c.columnWidth) << c.columns;
    }
}

TEST(ColorTables, NamedColoursAreDistinctAndSystemColoursAreMarked)
{
    EXPECT_EQ(StandardColors().size(), 16u);
    EXPECT_EQ(ExtendedColors().size(), 4u);
    std::set<int32_t> values;
    std::set<std::string> names;
    // The list holds pointers because an initializer list can't hold references; this also avoids
    // copying the tables.
    for (const auto* table : {&StandardColors(), &ExtendedColors()})
        for (const NamedColor& c : *table) {
            values.insert(c.value);
            names.insert(c.name);
            EXPECT_FALSE(IsSystemColor(c.value)) << c.name;
        }
    // A set drops duplicates, so 20 entries from tables of 16 and 4 show that no value repeats
    // within a table or across the two. The names are checked the same way.
    EXPECT_EQ(values.size(), 20u);
    EXPECT_EQ(names.size(), 20u);
    EXPECT_TRUE(IsSystemColor(kActiveBorderColor));
    EXPECT_EQ(SystemColorIndex(kActiveBorderColor), 10);
    // Red is in the lowest byte, the order of a Windows COLORREF, not that of an RGB hex code.
    EXPECT_EQ(StandardColors()[9].value, 0x0000FF);
    EXPECT_STREQ(StandardColors()[9].name, "Red");
}

} // namespace
