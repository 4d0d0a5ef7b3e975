// The widgets of our own classes at their start: they exist hidden, take their start values and paint them.
#include "WidgetFixture.h"

#include "CheckListBox.h"
#include "ColorListBox.h"
#include "ColorPicker.h"
#include "ColorTables.h"
#include "FontComboBox.h"
#include "GradientProgressBar.h"
#include "RadioGroup.h"
#include "ShellCombo.h"
#include "StringGrid.h"

#include <objbase.h>

using namespace winkit;
using namespace kx;

// Creates eight kinds of widget inside the fixture's parent window and checks them from creation
// to the loss of their windows. The tests follow one path: Create makes a hidden window, setters
// change the data, Show makes it visible, and a pump lets it paint before pixels are read. The
// last test destroys the parent under living widget objects and goes on calling them.
class WidgetStartTest : public WidgetFixture {};

TEST_F(WidgetStartTest, EveryWidgetIsCreatedHiddenAndShowsWhenAsked)
{
    ColorListBox colors;
    CheckListBox checks;
    RadioGroup radios;
    StringGrid grid;
    GradientProgressBar bar;
    FontComboBox fonts;
    ColorPicker palette;
    ShellCombo shell;
    std::vector<Window*> all{&colors, &checks, &radios, &grid, &bar, &fonts, &palette, &shell};
    ASSERT_TRUE(colors.Create(parent_, Area(0, 0, 200, 22), 1));
    ASSERT_TRUE(checks.Create(parent_, Area(0, 30, 200, 100), 2));
    ASSERT_TRUE(radios.Create(parent_, Area(0, 140, 200, 100), 3));
    ASSERT_TRUE(grid.Create(parent_, Area(210, 0, 420, 200), 4));
    ASSERT_TRUE(bar.Create(parent_, Area(210, 210, 300, 22), 5));
    ASSERT_TRUE(fonts.Create(parent_, Area(210, 240, 200, 22), 6));
    ASSERT_TRUE(palette.Create(parent_, Area(210, 270, 300, 100), 7));
    ASSERT_TRUE(shell.Create(parent_, Area(0, 250, 200, 22), 8));
    for (Window* w : all) {
        EXPECT_TRUE(w->Exists());
        EXPECT_FALSE(w->Visible());
        // The handle must lead back to the very object that created the window, not just to some
        // widget.
        EXPECT_EQ(Window::FromHandle(w->Handle()), w);
    }
    for (Window* w : all) w->Show(true);
    Pump(100);
    for (Window* w : all) EXPECT_TRUE(w->Visible());
}

TEST_F(WidgetStartTest, ColorListOffersNamedColoursAndStartsOnTheActiveBorderColour)
{
    ColorListBox colors;
    ASSERT_TRUE(colors.Create(parent_, Area(0, 0, 200, 22), 1));
    // The custom entry, sixteen standard and four extended colours.
    EXPECT_EQ(colors.Count(), 21);
    EXPECT_EQ(colors.Selected(), kActiveBorderColor);
    EXPECT_EQ(colors.EntryName(1), "Black");
    EXPECT_EQ(colors.EntryName(10), "Red");
    // A colour value holds red in its lowest byte, so 0x0000FF is pure red.
    EXPECT_EQ(colors.EntryValue(10), 0x0000FF);
    EXPECT_EQ(colors.EntryName(20), "Medium Gray");
    // Selection goes by colour value, not by position; the index that follows is that of the entry
    // named Red.
    colors.SetSelected(0x0000FF);
    EXPECT_EQ(colors.ItemIndex(), 10);
}

TEST_F(WidgetStartTest, FontAndShellListsFillFromTheSystem)
{
    OleInitialize(nullptr);
    FontComboBox fonts;
    ShellCombo shell;
    ASSERT_TRUE(fonts.Create(parent_, Area(0, 0, 200, 22), 1));
    ASSERT_TRUE(shell.Create(parent_, Area(0, 30, 200, 22), 2));
    EXPECT_GT(fonts.Count(), 0);
    // The list is filled on creation, but no font is chosen yet.
    EXPECT_EQ(fonts.ItemIndex(), -1);
    const auto& names = fonts.FontNames();
    // Only neighbours are compared, ignoring case, so a pair such as "Arial" and "ARIAL" side by
    // side fails. Starting at 1 keeps i - 1 valid and lets an empty list through the loop.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_NE(_stricmp(names[i - 1].c_str(), names[i].c_str()), 0);
    // The shell is asked for its folders when the list is first shown: then the desktop and at least
    // one folder on it.
    EXPECT_EQ(shell.Count(), 0);
    shell.Show(true);
    EXPECT_GT(shell.Count(), 1);
    EXPECT_EQ(shell.ItemIndex(), 0);
    OleUninitialize();
}

TEST_F(WidgetStartTest, StartLooksAsTheFormSetsThem)
{
    OleInitialize(nullptr);
    StringGrid grid;
    ASSERT_TRUE(grid.Create(parent_, Area(0, 0, 640, 200), 1));
    grid.SetColCount(7);
    grid.SetRowCount(6);
    grid.SetDefaultColWidth(65);
    grid.SetDefaultRowHeight(25);
    // One column gets its own width after the default is set; column 2 then reads 81 while its
    // neighbour 3 keeps 65.
    grid.SetColWidth(2, 81);
    grid.SetOptions(StringGrid::kSizingEditing);
    EXPECT_EQ(grid.ColWidth(2), 81);
    EXPECT_EQ(grid.ColWidth(3), 65);
    grid.Show(true);

    GradientProgressBar bar;
    ASSERT_TRUE(bar.Create(parent_, Area(0, 210, 400, 22), 2));
    bar.Show(true);
    RadioGroup radios;
    ASSERT_TRUE(radios.Create(parent_, Area(0, 240, 200, 60), 3));
    radios.Show(true);
    CheckListBox checks;
    ASSERT_TRUE(checks.Create(parent_, Area(210, 240, 200, 60), 4));
    checks.Show(true);
    ColorPicker palette;
    ASSERT_TRUE(palette.Create(parent_, Area(420, 240, 200, 100), 5));
    palette.Show(true);
    ColorListBox colors;
    ASSERT_TRUE(colors.Create(parent_, Area(0, 310, 200, 22), 6));
    colors.Show(true);
    FontComboBox fonts;
    ASSERT_TRUE(fonts.Create(parent_, Area(0, 340, 200, 22), 7));
    fonts.Show(true);
    ShellCombo shell;
    ASSERT_TRUE(shell.Create(parent_, Area(210, 310, 200, 22), 8));
    shell.Show(true);
    // The pixels below are read from the screen, so all widgets need time to paint first.
    Pump(200);

    // The fixed column ends after 65 pixels and a line; cell 1,2 is white.
    EXPECT_EQ(PixelOf(grid.Handle(), 30, 40), GetSysColor(COLOR_BTNFACE));
    // With one-pixel lines, column 1 covers x 66 to 130 and row 2 covers y 52 to 76, so the point
    // 100,70 lies inside that cell.
    EXPECT_EQ(PixelOf(grid.Handle(), 100, 70), GetSysColor(COLOR_WINDOW));
    // Thirty-five percent of 400 pixels is navy, the rest white.
    EXPECT_EQ(PixelOf(bar.Handle(), 10, 2), RGB(0, 0, 128));
    // The filled part ends at 140 pixels, 35 percent of 400, so x 10 falls in the navy and x 390
    // in the white.
    EXPECT_EQ(PixelOf(bar.Handle(), 390, 2), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(radios.Handle(), 100, 40), RGB(192, 192, 192));
    // The picture is written only when this environment variable is set; its value is the file
    // path.
    if (const char* path = getenv("WIDGET_PICTURE")) SaveBitmap(path);
    OleUninitialize();
}

TEST_F(WidgetStartTest, WidgetsOutliveTheirWindows)
{
    CheckListBox checks;
    RadioGroup radios;
    ColorListBox colors;
    ASSERT_TRUE(checks.Create(parent_, Area(0, 0, 200, 100), 1));
    ASSERT_TRUE(radios.Create(parent_, Area(0, 100, 200, 100), 2));
    ASSERT_TRUE(colors.Create(parent_, Area(0, 200, 200, 22), 3));
    // Added while the window still exists, so the later count of 2 shows that items from before
    // and after its loss are kept together.
    radios.Add("a");
    // Destroying a parent destroys its child windows too, while the three widget objects stay
    // alive on the stack.
    DestroyWindow(parent_);
    EXPECT_FALSE(checks.Exists());
    EXPECT_FALSE(radios.Exists());
    EXPECT_FALSE(colors.Exists());
    // Calls after the window is gone change the data and touch no window.
    checks.Add("x");
    EXPECT_EQ(checks.Count(), 1);
    radios.Add("b");
    EXPECT_EQ(radios.Count(), 2);
    // These last two calls have no result to compare; the test passes if they return without a
    // crash.
    colors.SetSelected(0);
    checks.SetColumns(0);
}
