// The colour list, check list and radio panel under real mouse clicks: what the user can change,
// which events that raises, and what commands change without an event.
#include "WidgetFixture.h"

#include "CheckListBox.h"
#include "ColorListBox.h"
#include "Input.h"
#include "RadioGroup.h"

using namespace winkit;
using namespace kx;

namespace {

class ChoiceWidgetTest : public WidgetFixture {
protected:
    // Clicks the check box of one item of the check list.
    void ClickBox(CheckListBox& list, int index)
    {
        // The rectangle is in the list window's own coordinates. Seven pixels from its left edge
        // falls on the check box, and the middle of its height suits any row height.
        RECT r = list.ItemRect(index);
        input::ClickClient(list.ListHandle(), r.left + 7, (r.top + r.bottom) / 2);
        Pump(30);
    }
    void ClickText(CheckListBox& list, int index)
    {
        RECT r = list.ItemRect(index);
        // Forty pixels in is past the check box, so the click chooses the item without toggling
        // it.
        input::ClickClient(list.ListHandle(), r.left + 40, (r.top + r.bottom) / 2);
        Pump(30);
    }
    void ClickButton(RadioGroup& panel, int index)
    {
        // Every button is a window of its own, so the index selects the window and the point is
        // the same for all.
        input::ClickClient(panel.ButtonHandle(index), 6, 8);
        Pump(30);
    }
};

TEST_F(ChoiceWidgetTest, CheckListTogglesOnlyEnabledItemsByTheirBox)
{
    CheckListBox list;
    ASSERT_TRUE(list.Create(parent_, Area(10, 10, 300, 120), 1));
    int events = 0;
    list.OnClickCheck = [&] { ++events; };
    for (const char* t : {"zero", "one", "two", "three", "four"}) list.Add(t);
    // Zero columns turns the multi-column style off, so an item spans the whole client width and
    // both click points fall inside it.
    list.SetColumns(0);
    list.SetItemEnabled(3, false);
    list.Show(true);
    Pump(50);

    ClickBox(list, 2);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(list.Checked(2));
    // A click on the text must neither change the check nor raise the event.
    ClickText(list, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(list.Checked(1));
    ClickBox(list, 3);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(list.Checked(3));
    // A command may check a disabled item, and raises nothing.
    EXPECT_TRUE(list.SetChecked(3, true));
    EXPECT_TRUE(list.Checked(3));
    EXPECT_EQ(events, 1);
    // Unchecking raises the event just as checking did, which takes the count from 1 to 2.
    ClickBox(list, 2);
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(list.Checked(2));

    // Item 0 is itself enabled, so it is the disabled control alone that must keep this click from
    // having an effect.
    list.SetEnabled(false);
    Pump(20);
    ClickBox(list, 0);
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(list.Checked(0));
}

TEST_F(ChoiceWidgetTest, SpaceTogglesTheChosenItemLikeAClickOnItsBox)
{
    CheckListBox list;
    ASSERT_TRUE(list.Create(parent_, Area(10, 10, 300, 120), 1));
    int events = 0;
    list.OnClickCheck = [&] { ++events; };
    for (const char* t : {"zero", "one", "two"}) list.Add(t);
    list.SetItemEnabled(2, false);
    list.Show(true);
    Pump(50);
    // The click makes item 1 the chosen one, which Space then acts on, and leaves its check as it
    // was.
    ClickText(list, 1);
    input::Key(VK_SPACE);
    Pump(30);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(list.Checked(1));
    // The unchanged count also shows that the choice moved: if item 1 were still chosen, Space
    // would uncheck it and raise a second event.
    ClickText(list, 2);
    input::Key(VK_SPACE);
    Pump(30);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(list.Checked(2));
}

TEST_F(ChoiceWidgetTest, CheckStatesMoveWithTheirItems)
{
    CheckListBox list;
    ASSERT_TRUE(list.Create(parent_, Area(10, 10, 300, 120), 1));
    for (const char* t : {"a", "b", "c"}) list.Add(t);
    list.SetChecked(1, true);
    list.SetItemEnabled(2, false);
    // Inserting at 0 shifts the later items up by one, so the check goes from 1 to 2 and the
    // disabled state from 2 to 3. Deleting item 0 shifts both back.
    EXPECT_TRUE(list.Insert(0, "z"));
    EXPECT_TRUE(list.Checked(2));
    EXPECT_FALSE(list.ItemEnabled(3));
    EXPECT_EQ(list.ItemText(2), "b");
    EXPECT_TRUE(list.Delete(0));
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.ItemEnabled(2));
    // With three items, 5 and -1 are no places to insert at, and 3 is one past the last item to
    // delete. The refused calls must leave both the control's count and the window's own count at
    // 3.
    EXPECT_FALSE(list.Insert(5, "x"));
    EXPECT_FALSE(list.Insert(-1, "x"));
    EXPECT_FALSE(list.Delete(3));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(SendMessageA(list.ListHandle(), LB_GETCOUNT, 0, 0), 3);
}

TEST_F(ChoiceWidgetTest, CheckListColumnsSplitTheClientWidth)
{
    CheckListBox list;
    ASSERT_TRUE(list.Create(parent_, Area(10, 10, 304, 60), 1));
    for (int i = 0; i < 12; ++i) list.Add("item " + std::to_string(i));
    list.SetChecked(5, true);
    list.Show(true);
    RECT client{};
    struct Case {
        int columns;
        bool multi;
    } cases[] = {{1, true}, {3, true}, {0, false}, {4, true}, {0, false}};
    // The order switches the multi-column style on and off in both directions, so the list is
    // rebuilt more than once with its items in place.
    for (const Case& c : cases) {
        list.SetColumns(c.columns);
        Pump(20);
        // Both the handle and the client size are asked for again in every round, since a change
        // of style brings a new window.
        GetClientRect(list.ListHandle(), &client);
        LONG style = GetWindowLongA(list.ListHandle(), GWL_STYLE);
        EXPECT_EQ((style & LBS_MULTICOLUMN) != 0, c.multi) << c.columns;
        RECT item = list.ItemRect(0);
        // Column widths are whole pixels, rounded down; zero columns means the full width and must
        // not reach the division.
        int expected = c.columns ? client.right / c.columns : client.right;
        EXPECT_EQ(item.right - item.left, expected) << c.columns;
        // A new list window keeps the items and their states.
        EXPECT_EQ(SendMessageA(list.ListHandle(), LB_GETCOUNT, 0, 0), 12);
        EXPECT_TRUE(list.Checked(5));
    }
    // Side by side: the item after a full column starts the next column.
    list.SetColumns(2);
    Pump(20);
    GetClientRect(list.ListHandle(), &client);
    // With rows 13 pixels high, a client height of 56 would hold 4 whole rows, so items 0 to 3
    // fill the first column and item 4 starts the second.
    int perColumn = client.bottom / 13;
    RECT next = list.ItemRect(perColumn);
    EXPECT_EQ(next.left, client.right / 2);
}

TEST_F(ChoiceWidgetTest, RadioClickChecksOnceAndDisabledButtonsStayQuiet)
{
    RadioGroup panel;
    ASSERT_TRUE(panel.Create(parent_, Area(10, 10, 300, 120), 1));
    int events = 0;
    panel.OnClick = [&] { ++events; };
    for (const char* t : {"a", "b", "c"}) panel.Add(t);
    panel.SetButtonEnabled(2, false);
    panel.Show(true);
    Pump(50);

    ClickButton(panel, 1);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(panel.Checked(1));
    EXPECT_EQ(panel.ItemIndex(), 1);
    // The button is already checked, so a second click changes nothing and raises nothing.
    ClickButton(panel, 1);
    EXPECT_EQ(events, 1);
    ClickButton(panel, 2);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(panel.Checked(2));

    // Item changes never raise the event, even where they move the check.
    panel.Delete(2);
    // The new button goes in before the checked one and so shifts it, which must stay silent as
    // well.
    panel.Insert(0, "z");
    panel.Clear();
    panel.Add("only");
    EXPECT_EQ(events, 1);
    // Clearing took the chosen index to -1, so the new button stays unchecked.
    EXPECT_EQ(panel.ItemIndex(), -1);
    EXPECT_FALSE(panel.Checked(0));

    panel.SetEnabled(false);
    Pump(20);
    // A button added while the panel is disabled must come out disabled too; the window check
    // below confirms it.
    panel.Add("second");
    ClickButton(panel, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(IsWindowEnabled(panel.ButtonHandle(1)));
}

TEST_F(ChoiceWidgetTest, RadioColumnsPlaceButtonsSideBySide)
{
    RadioGroup panel;
    ASSERT_TRUE(panel.Create(parent_, Area(10, 10, 416, 120), 1));
    for (int i = 0; i < 6; ++i) panel.Add("b" + std::to_string(i));
    auto leftOf = [&](int i) {
        RECT r{};
        GetWindowRect(panel.ButtonHandle(i), &r);
        // The count of 2 treats the rectangle as two points, turning screen coordinates into the
        // panel's own.
        MapWindowPoints(HWND_DESKTOP, panel.Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r.left;
    };
    EXPECT_EQ(leftOf(5), leftOf(0));
    // Six buttons in three columns make two rows, filled from top to bottom: 0 and 1, then 2 and
    // 3, then 4 and 5.
    panel.SetColumns(3);
    EXPECT_EQ(panel.Columns(), 3);
    EXPECT_EQ(leftOf(1), leftOf(0));
    EXPECT_GT(leftOf(2), leftOf(0));
    EXPECT_GT(leftOf(4), leftOf(2));
    // The column count is held between 1 and 16, so 40 becomes 16 and 0 becomes 1.
    panel.SetColumns(40);
    EXPECT_EQ(panel.Columns(), 16);
    panel.SetColumns(0);
    EXPECT_EQ(panel.Columns(), 1);
}

TEST_F(ChoiceWidgetTest, RadioBackgroundIsItsOwnColour)
{
    RadioGroup panel;
    ASSERT_TRUE(panel.Create(parent_, Area(10, 10, 300, 120), 1));
    panel.Add("a");
    panel.Show(true);
    panel.SetColor(0x00FF00);
    Pump(50);
    // The point lies near the lower right corner, away from the button, so it shows the panel's
    // background.
    EXPECT_EQ(PixelOf(panel.Handle(), 290, 110), RGB(0, 255, 0));
    // One brush at a time: many changes leave one, and the last colour shows.
    for (int i = 0; i < 2000; ++i) panel.SetColor(i & 1 ? 0x0000FF : 0xFF0000);
    Pump(50);
    // The loop ends with i = 1999, an odd number, so the last colour is 0x0000FF, which is red
    // because the low byte holds the red part.
    EXPECT_EQ(PixelOf(panel.Handle(), 290, 110), RGB(255, 0, 0));
}

TEST_F(ChoiceWidgetTest, ColorListReportsThePickedColourOnlyWhenTheUserPicks)
{
    ColorListBox colors;
    ASSERT_TRUE(colors.Create(parent_, Area(10, 10, 200, 22), 1));
    int events = 0;
    colors.OnSelect = [&] { ++events; };
    colors.Show(true);
    Pump(50);
    colors.SetSelected(0x000000);
    EXPECT_EQ(events, 0);

    auto pick = [&](int index) {
        input::ClickCenter(colors.ComboHandle());
        Pump(50);
        // The drop-down list is a separate window that has to be looked up through the combo box;
        // cbSize must be set before the call or it fails.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(colors.ComboHandle(), &info);
        RECT r{};
        SendMessageA(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        input::ClickClient(info.hwndList, r.left + 30, (r.top + r.bottom) / 2);
        Pump(50);
        // A list that is still open is closed here, so it cannot catch the next click.
        if (SendMessageA(colors.ComboHandle(), CB_GETDROPPEDSTATE, 0, 0))
            SendMessageA(colors.ComboHandle(), CB_SHOWDROPDOWN, FALSE, 0);
    };
    pick(10);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(colors.Selected(), 0x0000FF);
    EXPECT_EQ(colors.EntryName(colors.ItemIndex()), "Red");

    colors.SetEnabled(false);
    Pump(20);
    // The disabled box must ignore the same steps that worked above, keeping red as the selection.
    pick(12);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(colors.Selected(), 0x0000FF);
}

} // namespace
