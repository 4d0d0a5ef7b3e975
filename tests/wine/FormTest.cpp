// kexlet's plug-in window: what SetParentWindow makes, the selectors, Show, Hide, Draw and placement.
#include "FormProbe.h"
#include "KexletHost.h"

#include <string>

namespace {

using probe::Bounds;
using probe::Height;
using probe::Visible;
using probe::Width;

// Checks the plug-in window itself: its start state, which control each selector leaves visible,
// and where Draw and Show put it. MakeForm creates a form in one of two host windows, because a
// form's placement depends on whether its host has a parent. The tests then send commands and
// examine the result from outside through window styles, rectangles, control messages and screen
// pixels. Visibility is read from a window's own style bit, so a control can count as visible
// while its form is hidden.
class KexletForm : public KexletHost {
protected:
    // SetParentWindow with the top window (no parent) or the page (whose parent is the top window).
    HWND MakeForm(bool withParent = false)
    {
        // The choice decides when the form's window is made: in the top window at the first Show,
        // in the page already inside SetParentWindow.
        HWND host = withParent ? windows.Page() : windows.Top();
        lib.SetParentWindow(host);
        HostWindows::Pump(0);
        std::vector<HWND> forms = probe::Forms(host);
        // Forms come in z-order, so this is the topmost one in that host window, or null if none
        // was made.
        return forms.empty() ? nullptr : forms.front();
    }
    static HWND Control(HWND form, unsigned id) { return GetDlgItem(form, static_cast<int>(id)); }
};

TEST_F(KexletForm, FormCommandsWithoutAFormChangeNothing)
{
    lib.SetFile("kept");
    // Leaves "tpek" in the cell as a known text; a command that wrote any result would replace it.
    lib.Command("ReverseString");
    for (const probe::Display& d : probe::kDisplays) {
        // The one selector that writes a result without a form; its "Error" is checked after the
        // loops.
        if (std::string(d.selector) == "GraphDraw") continue;
        EXPECT_EQ(Run(d.selector), "tpek") << d.selector;
    }
    for (const char* command : {"Show", "Hide", "Color"}) EXPECT_EQ(Run(command), "tpek") << command;
    EXPECT_EQ(Run("GraphDraw"), "Error");
    EXPECT_EQ(probe::Form(windows.Top()), nullptr);
    EXPECT_EQ(probe::Form(windows.Page()), nullptr);
}

TEST_F(KexletForm, SetParentWindowMakesAHiddenChildOfTheHostWindowInBothBranches)
{
    for (bool withParent : {false, true}) {
        HWND form = MakeForm(withParent);
        ASSERT_NE(form, nullptr) << withParent;
        HWND host = withParent ? windows.Page() : windows.Top();
        EXPECT_EQ(GetParent(form), host);
        EXPECT_TRUE(GetWindowLongA(form, GWL_STYLE) & WS_CHILD);
        EXPECT_FALSE(GetWindowLongA(form, GWL_STYLE) & (WS_CAPTION | WS_BORDER | WS_THICKFRAME));
        EXPECT_FALSE(Visible(form));
        RECT client{};
        GetClientRect(form, &client);
        // The size a form has before the first Draw.
        EXPECT_EQ(client.right, 532);
        EXPECT_EQ(client.bottom, 22);
        for (const probe::Display& d : probe::kDisplays) EXPECT_FALSE(Visible(Control(form, d.id))) << d.selector;
        for (unsigned id : probe::kCarriers) EXPECT_FALSE(Visible(Control(form, id))) << id;
        // These two carry the visible style from the start, although the form around them is still
        // hidden.
        EXPECT_TRUE(Visible(Control(form, idTheLabel)));
        EXPECT_TRUE(Visible(Control(form, idImage1)));
    }
}

TEST_F(KexletForm, EachSelectorLeavesOnlyItsControlVisible)
{
    HWND form = MakeForm();
    lib.Draw(0, 0, 400, 300);
    lib.Command("Show");
    // Twice through, so every selector also follows every other one.
    for (int round = 0; round < 2; ++round) {
        for (const probe::Display& shown : probe::kDisplays) {
            lib.Command(shown.selector);
            HostWindows::Pump(0);
            // Checks the whole table after each selector, so a control left over from the previous
            // selector is found as well as a missing one.
            for (const probe::Display& d : probe::kDisplays)
                EXPECT_EQ(Visible(Control(form, d.id)), d.id == shown.id) << shown.selector << " / " << d.selector;
            for (unsigned id : probe::kCarriers) EXPECT_FALSE(Visible(Control(form, id))) << shown.selector;
            EXPECT_FALSE(Visible(Control(form, idTheLabel))) << shown.selector;
            EXPECT_TRUE(Visible(Control(form, idImage1))) << shown.selector;
            EXPECT_TRUE(Visible(form));
        }
    }
}

TEST_F(KexletForm, SelectorsDoNotShowTheForm)
{
    HWND form = MakeForm();
    lib.Command("ListView");
    HostWindows::Pump(0);
    EXPECT_FALSE(Visible(form));
    // The selector took effect on the hidden form; Show and Hide change the form's own state and
    // leave the chosen control alone.
    EXPECT_TRUE(Visible(Control(form, idListView1)));
    lib.Command("Show");
    EXPECT_TRUE(Visible(form));
    lib.Command("Hide");
    EXPECT_FALSE(Visible(form));
    EXPECT_TRUE(Visible(Control(form, idListView1)));
}

TEST_F(KexletForm, ListViewAndStringGridArePaintedBeforeTheirSelectorReturns)
{
    HWND form = MakeForm();
    lib.Draw(0, 0, 300, 200);
    // The form has to be visible, since a hidden window collects no update region and would look
    // painted.
    lib.Command("Show");
    HostWindows::Pump(50);
    struct Case {
        const char* selector;
        unsigned id;
        bool paintedAtOnce;
    };
    // The check list is the counterexample: it is still waiting to be painted when its selector
    // returns, which proves that the update region can tell the difference.
    for (const Case c : {Case{"ListView", idListView1, true}, Case{"StringGrid", idStringGrid1, true},
                         Case{"CheckList", idCheckListBox1, false}}) {
        lib.Command(c.selector);
        // No pump in between: what is still to paint is still in the update region.
        EXPECT_EQ(GetUpdateRect(Control(form, c.id), nullptr, FALSE) == FALSE, c.paintedAtOnce) << c.selector;
        HostWindows::Pump(20);
    }
}

TEST_F(KexletForm, DrawStretchesTheDisplayControlsButNotThePanelLabelOrImage)
{
    HWND form = MakeForm();
    lib.Draw(0, 0, 400, 300);
    lib.Command("ListView");
    lib.Command("Show");
    HostWindows::Pump(0);
    struct Case {
        unsigned id;
        int width;
        int height; // 0: not checked (a combo box's field keeps its own height)
    };
    // Each control is measured whether or not it is the one shown: Draw resizes the hidden ones
    // too. The panel stays at 201 x 103.
    const Case cases[] = {
        {idListView1, 400, 300},      {idProgressBar1, 400, 300}, {idKXPB, 400, 300},
        {idCheckListBox1, 400, 300},  {idRadioGroup1, 400, 300},  {idStringGrid1, 400, 300},
        {idKXColorPicker, 400, 300},   {idKXFontComboBox, 400, 0}, {idKXShellCombo, 400, 0},
        {idDateTimePicker1, 400, 300}, {idDateTimePicker2, 400, 300}, {idComboBox1, 400, 0},
        {idColorBox1, 400, 0},        {idPanel1, 201, 103},
    };
    for (const Case& c : cases) {
        RECT r = Bounds(Control(form, c.id));
        EXPECT_EQ(r.left, 0) << c.id;
        EXPECT_EQ(r.top, 0) << c.id;
        EXPECT_EQ(Width(r), c.width) << c.id;
        if (c.height) {
            EXPECT_EQ(Height(r), c.height) << c.id;
        }
    }
    // A drop-down list keeps the height of its field, whatever the form's height.
    RECT combo = Bounds(Control(form, idComboBox1));
    // The field must be 15 to 29 pixels high, far from the form's 300.
    EXPECT_GT(Height(combo), 14);
    EXPECT_LT(Height(combo), 30);
    RECT label = Bounds(Control(form, idTheLabel));
    EXPECT_EQ(label.left, 48);
    EXPECT_EQ(label.top, 64);
    EXPECT_EQ(Width(label), 272);
    EXPECT_EQ(Height(label), 33);
    RECT image = Bounds(Control(form, idImage1));
    EXPECT_EQ(image.left, 56);
    // The image starts above the form's upper edge, and Draw leaves it there.
    EXPECT_EQ(image.top, -35);

    // Smaller than the panel: the panel keeps its size and is cut off by the form.
    lib.Draw(0, 0, 150, 60);
    HostWindows::Pump(0);
    // At 150 x 60 the form is smaller than the panel in both directions, while the list view
    // shrinks along with it.
    EXPECT_EQ(Width(Bounds(Control(form, idPanel1))), 201);
    EXPECT_EQ(Height(Bounds(Control(form, idPanel1))), 103);
    EXPECT_EQ(Width(Bounds(Control(form, idListView1))), 150);
    EXPECT_EQ(Height(Bounds(Control(form, idListView1))), 60);
    // The 5200 x 103 surface is the picture behind Image3's window, which has the panel's size.
    HWND image3 = GetDlgItem(Control(form, idPanel1), idImage3);
    EXPECT_EQ(Width(Bounds(image3)), 201);
    EXPECT_EQ(Height(Bounds(image3)), 103);
    lib.Command("GraphDraw");
    BITMAP surface{};
    // STM_GETIMAGE hands out the control's own bitmap, so it is measured here and not deleted.
    HBITMAP picture = reinterpret_cast<HBITMAP>(SendMessageA(image3, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_TRUE(picture && GetObjectA(picture, sizeof surface, &surface));
    EXPECT_EQ(surface.bmWidth, 5200);
    EXPECT_EQ(surface.bmHeight, 103);
}

TEST_F(KexletForm, PlacementFollowsTheHostWindowsParent)
{
    // Without a parent above the host window the form's window comes into being at the first Show,
    // at 0,0: the earlier Draw's place is lost, its size is kept. With one it comes into being inside
    // SetParentWindow, so the Draw places it exactly.
    struct Case {
        bool withParent;
        LONG leftAfterShow;
    };
    // The top window's form goes from Draw's 10,10 to 0,0 at Show, and the page's form stays at
    // 10,10. Both keep 300 x 200.
    for (const Case c : {Case{false, 0}, Case{true, 10}}) {
        HWND form = MakeForm(c.withParent);
        ASSERT_NE(form, nullptr);
        lib.Draw(10, 10, 300, 200);
        lib.Command("Show");
        HostWindows::Pump(0);
        RECT r = Bounds(form);
        EXPECT_EQ(r.left, c.leftAfterShow) << c.withParent;
        // The expected left edge serves for the top edge too, because Draw was given 10 for both.
        EXPECT_EQ(r.top, c.leftAfterShow) << c.withParent;
        EXPECT_EQ(Width(r), 300);
        EXPECT_EQ(Height(r), 200);
        // Once the window exists, the same Draw places it exactly in either host.
        lib.Draw(10, 10, 300, 200);
        EXPECT_EQ(Bounds(form).left, 10) << c.withParent;
        EXPECT_EQ(Bounds(form).top, 10) << c.withParent;
        lib.Command("Hide");
    }
}

TEST_F(KexletForm, DrawIgnoresItsFirstArgumentAndSetsAllFourAtOnce)
{
    // Uses the page as host, so that the window exists already and Draw's position can be checked
    // without Show.
    HWND form = MakeForm(true);
    for (int first : {0, -1, 12345}) {
        // The left edge follows the ignored value, so every round must move the form: 0, -1 and
        // 12345 give 20, 19 and 12365. A Draw that did nothing could not pass.
        lib.Draw(first + 20, 30, 250, 120, first);
        RECT r = Bounds(form);
        EXPECT_EQ(r.left, first + 20);
        EXPECT_EQ(r.top, 30);
        EXPECT_EQ(Width(r), 250);
        EXPECT_EQ(Height(r), 120);
    }
    // Moving and sizing must not make the form visible.
    EXPECT_FALSE(Visible(form));
}

TEST_F(KexletForm, ShowWithoutASelectorShowsTheEmptySilverForm)
{
    HWND form = MakeForm();
    lib.Draw(0, 0, 400, 120);
    lib.Command("Show");
    HostWindows::Pump(100);
    // At y = 10 the point lies above the label, which starts at 64, so the form's own background
    // is read.
    EXPECT_EQ(probe::PixelAt(form, 300, 10), RGB(192, 192, 192));
    lib.SetFile("0,128,255");
    lib.Command("Color");
    HostWindows::Pump(100);
    EXPECT_EQ(probe::PixelAt(form, 300, 10), RGB(0, 128, 255));
    // Where a display control covers the form, the colour does not show.
    lib.Command("ProgressBar");
    HostWindows::Pump(100);
    // The progress bar is stretched over the whole 400 x 120 form and so covers the same point.
    EXPECT_NE(probe::PixelAt(form, 300, 10), RGB(0, 128, 255));
}

TEST_F(KexletForm, NativeControlsTakeTheirStartValues)
{
    HWND form = MakeForm();
    HWND bar = Control(form, idProgressBar1);
    // With TRUE the message returns the lower limit, with FALSE the upper one.
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, TRUE, 0), 0);
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 100);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 65);
    struct BarStyle {
        unsigned id;
        bool vertical;
        bool smooth;
    };
    for (const BarStyle b : {BarStyle{idProgressBar1, false, true}, BarStyle{idpb1, false, false},
                             BarStyle{idpb2, true, true}}) {
        LONG style = GetWindowLongA(Control(form, b.id), GWL_STYLE);
        EXPECT_EQ((style & PBS_VERTICAL) != 0, b.vertical) << b.id;
        EXPECT_EQ((style & PBS_SMOOTH) != 0, b.smooth) << b.id;
    }

    struct Moment {
        unsigned id;
        WORD year, month, day, hour, minute, second;
    };
    // Both pickers hold a full date and time, so the time behind the date picker and the date
    // behind the time picker are checked as well.
    for (const Moment m : {Moment{idDateTimePicker1, 2008, 4, 14, 16, 16, 57},
                           Moment{idDateTimePicker2, 2008, 4, 17, 11, 20, 18}}) {
        SYSTEMTIME t{};
        ASSERT_EQ(SendMessageA(Control(form, m.id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)), GDT_VALID);
        EXPECT_EQ(t.wYear, m.year);
        EXPECT_EQ(t.wMonth, m.month);
        EXPECT_EQ(t.wDay, m.day);
        EXPECT_EQ(t.wHour, m.hour);
        EXPECT_EQ(t.wMinute, m.minute);
        EXPECT_EQ(t.wSecond, m.second);
    }
    EXPECT_TRUE(GetWindowLongA(Control(form, idDateTimePicker2), GWL_STYLE) & DTS_TIMEFORMAT);

    HWND combo = Control(form, idComboBox1);
    // The low two bits hold the combo's type, with 1 for simple, 2 for drop-down and 3 for
    // drop-down list, so they have to be compared as a number and not tested bit by bit.
    EXPECT_EQ(GetWindowLongA(combo, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0), 14);

    HWND list = Control(form, idListView1);
    LONG style = GetWindowLongA(list, GWL_STYLE);
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style & LVS_SINGLESEL);
    EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
    EXPECT_TRUE(style & LVS_NOSORTHEADER);
    EXPECT_FALSE(style & (LVS_EDITLABELS | LVS_NOCOLUMNHEADER));
    LRESULT ex = SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    // Check boxes are in the mask but not in the expected value, so they must be off; other
    // extended styles are not looked at.
    EXPECT_EQ(ex & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES), LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // The list view has its small image list from the start, already set to 16 x 16 though it
    // holds no image yet.
    auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    ASSERT_NE(images, nullptr);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_EQ(ImageList_GetImageCount(images), 0);
}

} // namespace
