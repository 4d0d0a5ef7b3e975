// The list view's commands through kexlet.dll: row texts, cells, columns, switches, sorting, check
// boxes, deleting, and the image list with its picture files.
#include "ListViewHost.h"

#include <algorithm>

namespace {

class KexletListView : public ListViewHost {
protected:
    void SetUp() override
    {
        ListViewHost::SetUp();
        ShowForm("ListView", 400, 300);
    }
};

// Builds "f1,f2,f3" for n = 3. The numbers run one ahead of the columns: f1 is the caption in
// column 0, f2 is the cell in column 1.
std::string Fields(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "," : "") + std::string("f") + std::to_string(i);
    return text;
}

TEST_F(KexletListView, StartsAsAReadOnlyReportWithGridLinesAndRowSelect)
{
    LONG style = GetWindowLongA(View(), GWL_STYLE);
    // The view types are values within the mask, not single bits: LVS_LIST also contains the
    // LVS_REPORT bit, so only comparing the masked value tells them apart.
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style & LVS_SINGLESEL);
    EXPECT_TRUE(style & LVS_SHOWSELALWAYS);
    EXPECT_TRUE(style & LVS_NOSORTHEADER);
    EXPECT_FALSE(style & (LVS_EDITLABELS | LVS_NOCOLUMNHEADER | LVS_SORTASCENDING | LVS_SORTDESCENDING));
    DWORD ex = static_cast<DWORD>(SendMessageA(View(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // Masking three flags and comparing with two checks both things at once: grid lines and row
    // select are on, check boxes are off.
    EXPECT_EQ(ex & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES), DWORD(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));
    EXPECT_NE(SendMessageA(View(), LVM_GETIMAGELIST, LVSIL_SMALL, 0), 0);
    EXPECT_EQ(Data("LVItemCount"), 0);
}

// A row of up to 13 fields gets cells 1 to 23, the unused ones empty; from 14 fields on it has a
// caption and no other cells. With 13 fields, cell 1 is "f2", cell 23 is "" and cell 24 is
// "Error". A two-character separator does not split: the whole text becomes the caption with the
// separator added at its end.
TEST_F(KexletListView, RowTextsSplitIntoCaptionAndSubItems)
{
    AddColumns(3);
    const struct {
        const char* name;
        std::string text, separator;
        const char* caption;
        const char* cell1;  // nullptr: the row has no sub-items
        const char* cell23;
    } cases[] = {
        {"13 fields", Fields(13), ",", "f1", "f2", ""},
        {"14 fields", Fields(14), ",", "f1", nullptr, nullptr},
        {"24 fields", Fields(24), ",", "f1", nullptr, nullptr},
        {"30 fields drop the rest", Fields(30), ",", "f1", nullptr, nullptr},
        {"empty separator", "a,b", "", "a,b", "", ""},
        {"two-character separator", "a;;b", ";;", "a;;b;;", "", ""},
        {"separators in a row", "a,,c", ",", "a", "", ""},
        {"separator at the end", "a,b,", ",", "a", "b", ""},
        {"empty row text", "", ",", "", "", ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(AddRow(c.text, c.separator), "Done") << c.name;
        EXPECT_EQ(GetCell(row, 0), c.caption) << c.name;
        EXPECT_EQ(Shown(row, 0), c.caption) << c.name;
        // A null in the table stands for a cell that does not exist, which answers "Error"; ""
        // stands for one that exists and is empty. Cell 23 can be read although just three columns
        // were added, so cells do not depend on columns.
        EXPECT_EQ(GetCell(row, 1), c.cell1 ? c.cell1 : "Error") << c.name;
        EXPECT_EQ(GetCell(row, 23), c.cell23 ? c.cell23 : "Error") << c.name;
        EXPECT_EQ(GetCell(row, 24), "Error") << c.name;
        ++row;
    }
    // Three commas around an empty field: a, b, empty, d, then 20 empty sub-items.
    AddRow("a,b,,d");
    // The bars keep the empty cells visible in one comparison: "b||d|" is b, empty, d, empty.
    EXPECT_EQ(GetCell(row, 1) + "|" + GetCell(row, 2) + "|" + GetCell(row, 3) + "|" + GetCell(row, 4), "b||d|");
    EXPECT_EQ(Shown(row, 1) + "|" + Shown(row, 2), "b|");
    EXPECT_EQ(Data("LVItemCount"), row + 1);
}

// WM_PAINT messages that reach one window, sent or taken from the queue.
struct PaintSpy {
    // Static because a hook procedure gets no pointer of the caller's. Set the target and zero the
    // count before the hooks go in.
    static inline HWND target = nullptr;
    static inline int paints = 0;
    // WH_CALLWNDPROC sees messages sent straight to a window, such as the WM_PAINT from
    // UpdateWindow, which does not pass through the queue.
    static LRESULT CALLBACK Sent(int code, WPARAM w, LPARAM l)
    {
        auto* m = reinterpret_cast<const CWPSTRUCT*>(l);
        if (code == HC_ACTION && m->hwnd == target && m->message == WM_PAINT) ++paints;
        return CallNextHookEx(nullptr, code, w, l);
    }
    // WH_GETMESSAGE sees messages as they are fetched from the queue. The PM_REMOVE test leaves
    // out a mere peek, which would count the same WM_PAINT twice.
    static LRESULT CALLBACK Taken(int code, WPARAM w, LPARAM l)
    {
        auto* m = reinterpret_cast<const MSG*>(l);
        if (code == HC_ACTION && w == PM_REMOVE && m->hwnd == target && m->message == WM_PAINT) ++paints;
        return CallNextHookEx(nullptr, code, w, l);
    }
};

TEST_F(KexletListView, AFillOfTheShownListPaintsOnceWhenTheLoopRuns)
{
    AddColumns(3);
    // Lets the paints still due from showing the form and adding the columns run first, so they
    // are not counted as the fill's.
    HostWindows::Pump(50);
    PaintSpy::target = View();
    PaintSpy::paints = 0;
    // A shown list view draws its scroll bar anew for every row it takes in (Wine: some 20 ms a row);
    // while the fill holds the redraw the bar waits for the loop too.
    auto scrollRange = [this] {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE;
        GetScrollInfo(View(), SB_VERT, &info);
        return info.nMax;
    };
    // The range is read before the fill, during it and after the loop: it must stand still until
    // the messages run and then grow.
    int rangeBefore = scrollRange();
    HHOOK sent = SetWindowsHookExA(WH_CALLWNDPROC, PaintSpy::Sent, nullptr, GetCurrentThreadId());
    HHOOK taken = SetWindowsHookExA(WH_GETMESSAGE, PaintSpy::Taken, nullptr, GetCurrentThreadId());
    // Calls lib.Command directly, since Run pumps messages after each command and would let the
    // list paint in the middle of the fill.
    for (int i = 0; i < 300; ++i) {
        lib.SetFile(("row " + std::to_string(i) + ",a,b").c_str());
        lib.SetFile(",");
        lib.SetData(0);
        lib.Command("LVAddVal");
    }
    // The count and the range are both taken before the pump; after it they would no longer tell
    // what happened during the fill.
    int duringFill = PaintSpy::paints;
    int rangeDuringFill = scrollRange();
    HostWindows::Pump(50);
    int afterLoop = PaintSpy::paints;
    UnhookWindowsHookEx(sent);
    UnhookWindowsHookEx(taken);
    EXPECT_EQ(duringFill, 0);
    // 300 added rows must end in a single WM_PAINT, counted over both hooks.
    EXPECT_EQ(afterLoop, 1);
    EXPECT_EQ(rangeDuringFill, rangeBefore);
    EXPECT_GT(scrollRange(), rangeBefore);
    EXPECT_EQ(Shown(299, 0), "row 299");
}

TEST_F(KexletListView, CellsAreAddressedByRowAndColumnAndNeverAdded)
{
    AddColumns(2);
    AddRow("cap,one,two");
    AddRow(Fields(14));
    // Puts a known text into the result, so that the empty answer below cannot be mistaken for a
    // result that was not touched.
    MarkFileResult();
    EXPECT_EQ(GetCell(0, 3), "");  // an empty cell empties the result
    for (int column : {0, -1, -100}) EXPECT_EQ(GetCell(0, column), "cap") << column;
    EXPECT_EQ(GetCell(0, 2), "two");
    // Row 0 has cells up to 23, so 24 is refused. Row 1 came from 14 fields and has just its
    // caption, so column 1 is refused and column 0 works. Rows 2 and -1 do not exist.
    const struct {
        int row, column;
        const char* result;
    } sets[] = {
        {0, 1, "Done"}, {0, 23, "Done"}, {0, 24, "Error"}, {1, 1, "Error"}, {1, 0, "Done"},
        {2, 0, "Error"}, {-1, 0, "Error"},
    };
    for (const auto& s : sets) EXPECT_EQ(SetCell(s.row, s.column, "new"), s.result) << s.row << "," << s.column;
    EXPECT_EQ(GetCell(0, 1), "new");
    EXPECT_EQ(Shown(0, 1), "new");
    EXPECT_EQ(GetCell(0, 23), "new");
    EXPECT_EQ(GetCell(0, 24), "Error");
    EXPECT_EQ(GetCell(1, 0), "new");
    EXPECT_EQ(GetCell(1, 1), "Error");
    EXPECT_EQ(GetCell(5, 0), "Error");
    // The refused writes to rows 2 and -1 must not have added a row.
    EXPECT_EQ(Data("LVItemCount"), 2);
}

TEST_F(KexletListView, ColumnsComeAndGoWhileRowsKeepTheirCells)
{
    lib.SetFile("Name");
    lib.SetData(120);
    EXPECT_EQ(Run("LVAddCol"), "Done");
    AddColumns(2, 50);
    HWND header = reinterpret_cast<HWND>(SendMessageA(View(), LVM_GETHEADER, 0, 0));
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(View(), LVM_GETCOLUMNWIDTH, 0, 0), 120);
    AddRow("a,b,c");
    // The columns are 0 to 2, so 3 is the first number past the end.
    for (int bad : {3, -1}) {
        lib.SetData(bad);
        EXPECT_EQ(Run("LVDelCol"), "Error") << bad;
    }
    lib.SetData(0);
    EXPECT_EQ(Run("LVDelCol"), "Done");
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 2);
    // The row keeps its three cells though two columns are left. After column 0 goes, the list
    // shows "ab" and not "bc": the texts do not move along with the deleted column, and "c" has no
    // column to show in.
    EXPECT_EQ(GetCell(0, 0) + GetCell(0, 1) + GetCell(0, 2), "abc");
    // Column k still shows cell k.
    EXPECT_EQ(Shown(0, 0) + Shown(0, 1), "ab");
    // Clearing keeps the columns, and new rows fill them.
    lib.Command("LVClear");
    EXPECT_EQ(Data("LVItemCount"), 0);
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 2);
    AddRow("x,y");
    EXPECT_EQ(Shown(0, 1), "y");
}

// Each switch is driven on, given a bad text, driven off and given a bad text again, so a refusal
// is seen to keep both states. "TRUE" and "false" show that letter case does not matter, and "1"
// counts as true.
TEST_F(KexletListView, SwitchesSetTheirStyleAndABadTextChangesNothing)
{
    struct Switch {
        const char* command;
        DWORD bit;
        bool extended;
        bool setWhenTrue;
    } switches[] = {
        {"LVCheckB", LVS_EX_CHECKBOXES, true, true},      {"LVRowSel", LVS_EX_FULLROWSELECT, true, true},
        {"LVGridLines", LVS_EX_GRIDLINES, true, true},    {"LVMultiSel", LVS_SINGLESEL, false, false},
        {"LVShowHeaders", LVS_NOCOLUMNHEADER, false, false},
    };
    // Tells whether the switch is on, not whether the bit is set. LVMultiSel and LVShowHeaders
    // work through bits that mean the opposite: with LVMultiSel on, LVS_SINGLESEL is clear, and
    // false == false gives true.
    auto isSet = [this](const Switch& s) {
        DWORD bits = s.extended ? static_cast<DWORD>(SendMessageA(View(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0))
                                : static_cast<DWORD>(GetWindowLongA(View(), GWL_STYLE));
        return ((bits & s.bit) != 0) == s.setWhenTrue;
    };
    for (const Switch& s : switches) {
        for (const char* on : {"True", "1", "TRUE"}) {
            EXPECT_EQ(Cmd(s.command, on), "Done") << s.command;
            EXPECT_TRUE(isSet(s)) << s.command << " " << on;
        }
        EXPECT_EQ(Cmd(s.command, "yes"), "Error") << s.command;
        EXPECT_TRUE(isSet(s)) << s.command;
        EXPECT_EQ(Cmd(s.command, "false"), "Done") << s.command;
        EXPECT_FALSE(isSet(s)) << s.command;
        EXPECT_EQ(Cmd(s.command, ""), "Error") << s.command;
        EXPECT_FALSE(isSet(s)) << s.command;
    }
    // The loop leaves its switches off, so the header must be hidden at this point; the check
    // looks at the window itself as well as the style bit.
    HWND header = reinterpret_cast<HWND>(SendMessageA(View(), LVM_GETHEADER, 0, 0));
    EXPECT_FALSE(IsWindowVisible(header));
    Cmd("LVShowHeaders", "True");
    EXPECT_TRUE(IsWindowVisible(header));
}

TEST_F(KexletListView, AutoSortOrdersByCaptionWithTheLocaleAndKeepsDoingSo)
{
    AddColumns(2);
    for (const char* c : {"banana,1", "Apple,2", "cherry,3", "apple,4", "Banana,5"}) AddRow(c);
    EXPECT_EQ(ShownCaptions(), "banana,Apple,cherry,apple,Banana");
    // Row 2 is selected and ticked before any sorting, so that its state can be followed to its
    // new place.
    RowSwitch("LVSelectItem", 2, "True");  // cherry
    RowSwitch("LVSetCheckB", 2, "True");
    EXPECT_EQ(Cmd("LVAutoSort", "maybe"), "Error");
    EXPECT_EQ(ShownCaptions(), "banana,Apple,cherry,apple,Banana");
    // A false switch sorts too: by lstrcmpA, lower case before upper case, not by character codes.
    EXPECT_EQ(Cmd("LVAutoSort", "False"), "Done");
    EXPECT_EQ(ShownCaptions(), "apple,Apple,banana,Banana,cherry");
    // Row 2 is now "banana", added with "1": the sub-items moved together with their caption.
    EXPECT_EQ(GetCell(2, 1), "1");
    // The selected and ticked row moved with its state.
    EXPECT_EQ(Data("LVGetSelIndex"), 4);
    lib.SetData(4);
    EXPECT_EQ(Run("LVGetCheckB"), "True");
    // New rows and new captions go to their places.
    AddRow("avocado,6");
    EXPECT_EQ(ShownCaptions(), "apple,Apple,avocado,banana,Banana,cherry");
    // Row 0 is "apple,4"; renamed to "zebra" it moves to the end, so its "4" is then read from row
    // 5.
    SetCell(0, 0, "zebra");
    EXPECT_EQ(ShownCaptions(), "Apple,avocado,banana,Banana,cherry,zebra");
    EXPECT_EQ(GetCell(5, 1), "4");
    // A sub-item leaves the order alone.
    SetCell(0, 1, "zzz");
    EXPECT_EQ(ShownCaptions(), "Apple,avocado,banana,Banana,cherry,zebra");
    // "cherry" went from 4 to 5 when "avocado" came in before it, and back to 4 when "apple" left
    // the front. The selection followed both moves.
    EXPECT_EQ(Data("LVGetSelIndex"), 4);
}

TEST_F(KexletListView, CheckBoxesKeepTheirTicksWhileHidden)
{
    AddColumns(1);
    for (const char* c : {"a", "b", "c"}) AddRow(c);
    // The check boxes are not shown yet: the tick is taken while they are hidden and must appear
    // once LVCheckB turns them on.
    EXPECT_EQ(RowSwitch("LVSetCheckB", 1, "True"), "Done");
    EXPECT_EQ(RowSwitch("LVSetCheckB", 3, "True"), "Error");
    EXPECT_EQ(RowSwitch("LVSetCheckB", 0, "sure"), "Error");
    lib.SetData(1);
    EXPECT_EQ(Run("LVGetCheckB"), "True");
    Cmd("LVCheckB", "True");
    // State image 1 is an empty box and 2 a ticked one; wParam is the row. Row 1 must show its
    // earlier tick and row 0 none.
    EXPECT_EQ(SendMessageA(View(), LVM_GETITEMSTATE, 1, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(SendMessageA(View(), LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    Cmd("LVCheckB", "False");
    Cmd("LVCheckB", "True");
    EXPECT_EQ(SendMessageA(View(), LVM_GETITEMSTATE, 1, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    // Rows 0 and 2 exist without a tick and answer "False"; rows 3 and -1 do not exist and answer
    // "Error". Row 0 also shows that the refused "sure" ticked nothing.
    const struct {
        int row;
        const char* result;
    } reads[] = {{0, "False"}, {1, "True"}, {2, "False"}, {3, "Error"}, {-1, "Error"}};
    for (auto r : reads) {
        lib.SetData(r.row);
        EXPECT_EQ(Run("LVGetCheckB"), r.result) << r.row;
    }
}

TEST_F(KexletListView, DeletingRowsAndTheSelection)
{
    AddColumns(1);
    for (const char* c : {"r0", "r1", "r2", "r3", "r4", "r5"}) AddRow(c);
    MarkFileResult();
    EXPECT_EQ(Data("LVGetSelIndex"), -1);
    EXPECT_EQ(Run("LVDelSel"), "there is nothing selected");
    EXPECT_EQ(ShownCount(), 6);
    // The list starts with single selection, so this has to come before two rows can be selected
    // together.
    Cmd("LVMultiSel", "True");
    RowSwitch("LVSelectItem", 5, "True");
    RowSwitch("LVSelectItem", 2, "True");
    // Row 5 was selected first, yet the answer is 2: the lowest selected row counts, not the order
    // of selecting.
    EXPECT_EQ(Data("LVGetSelIndex"), 2);
    // One call removes just the first selected row, "r2". "r5" stays selected and moves up from
    // row 5 to row 4.
    EXPECT_EQ(Run("LVDelSel"), "Done");
    EXPECT_EQ(ShownCaptions(), "r0,r1,r3,r4,r5");
    EXPECT_TRUE(ShownSelected(4));
    EXPECT_EQ(Data("LVGetSelIndex"), 4);
    lib.SetData(0);
    EXPECT_EQ(Run("LVDelRow"), "Done");
    // Four rows are left after the two deletions, so 4 is one past the last.
    for (int bad : {4, -1}) {
        lib.SetData(bad);
        EXPECT_EQ(Run("LVDelRow"), "Error");
    }
    EXPECT_EQ(ShownCaptions(), "r1,r3,r4,r5");
    EXPECT_EQ(GetCell(2, 0), "r4");
    EXPECT_EQ(Data("LVItemCount"), 4);
}

TEST_F(KexletListView, ColourAndFontAreBuiltWholeBeforeTheyApply)
{
    AddColumns(1);
    AddRow("text");
    EXPECT_EQ(Cmd("LVBColor", "255,255,0"), "Done");
    EXPECT_EQ(SendMessageA(View(), LVM_GETBKCOLOR, 0, 0), RGB(255, 255, 0));
    EXPECT_EQ(Cmd("LVBColor", "0,0,-1"), "Error");
    EXPECT_EQ(SendMessageA(View(), LVM_GETBKCOLOR, 0, 0), RGB(255, 255, 0));
    HostWindows::Pump(50);
    RECT client{};
    GetClientRect(View(), &client);
    // One short row stands at the top, so a point near the lower right corner shows the painted
    // background. This checks the drawing as well as the colour the list reports.
    EXPECT_EQ(probe::PixelAt(View(), client.right - 5, client.bottom - 5), RGB(255, 255, 0));

    // The command takes its texts in the order face, style, colour, and the size in points as the
    // number.
    auto font = [this](const char* face, const char* style, const char* color, int points) {
        lib.SetFile(face);
        lib.SetFile(style);
        lib.SetFile(color);
        lib.SetData(points);
        return Run("LVFont");
    };
    // Asks the list for the font it is using, so a command that answers "Done" without applying
    // the font is noticed.
    auto current = [this] {
        LOGFONTA lf{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(View(), WM_GETFONT, 0, 0)), sizeof lf, &lf);
        return lf;
    };
    EXPECT_EQ(font("Tahoma", "BOLDITALIC", "0,0,255", 14), "Done");
    LOGFONTA lf = current();
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfItalic);
    HDC screen = GetDC(nullptr);
    // A negative height asks for the character height in pixels without the internal leading. At
    // 96 dots per inch, 14 points give 14 * 96 / 72 = 18.67, which MulDiv rounds to 19, so -19.
    EXPECT_EQ(lf.lfHeight, -MulDiv(14, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(SendMessageA(View(), LVM_GETTEXTCOLOR, 0, 0), RGB(0, 0, 255));
    // A colour that fails leaves the font as it was.
    EXPECT_EQ(font("Courier New", "BOLD", "0,0,-1", 20), "Error");
    EXPECT_STREQ(current().lfFaceName, "Tahoma");
    EXPECT_EQ(SendMessageA(View(), LVM_GETTEXTCOLOR, 0, 0), RGB(0, 0, 255));
    // A style word in other letter case is plain.
    EXPECT_EQ(font("Tahoma", "bold", "0,0,0", 9), "Done");
    EXPECT_EQ(current().lfWeight, FW_NORMAL);
    EXPECT_FALSE(current().lfItalic);
}

TEST_F(KexletListView, ImagesComeFromBitmapFilesOnly)
{
    AddColumns(1, 100);
    std::vector<std::string> bitmaps;
    // The red part carries the image number times 10, so a pixel tells which image was drawn: 140
    // means image 14.
    for (int i = 0; i < 20; ++i)
        bitmaps.push_back(BitmapFile("img" + std::to_string(i) + ".bmp", 16, 16, RGB(10 * i, 200, 40)));
    for (const std::string& b : bitmaps) ASSERT_EQ(Cmd("ImageListAdd", b.c_str()), "Done");
    EXPECT_EQ(ImageCount(), 20);
    AddRow("fourteen", ",", 14);
    // Image 15 exists, as 20 were added, yet its row is expected to show no picture, just like the
    // row with -1.
    AddRow("fifteen", ",", 15);
    AddRow("none", ",", -1);
    AddRow("zero", ",", 0);
    HostWindows::Pump(50);
    COLORREF background = SendMessageA(View(), LVM_GETBKCOLOR, 0, 0);
    EXPECT_EQ(ImagePixel(0), RGB(140, 200, 40));
    EXPECT_EQ(ImagePixel(1), background);
    EXPECT_EQ(ImagePixel(2), background);
    EXPECT_EQ(ImagePixel(3), RGB(0, 200, 40));

    // Clearing keeps the rows' numbers: the next image 0 shows in row 3 again.
    EXPECT_EQ(Run("ImageListClear"), "Done");
    EXPECT_EQ(ImageCount(), 0);
    HostWindows::Pump(50);
    EXPECT_EQ(ImagePixel(3), background);
    // A capital extension is a bitmap too, and a 32 x 32 picture becomes one 16 x 16 image.
    std::string big = BitmapFile("BIG.BMP", 32, 32, RGB(200, 0, 100));
    EXPECT_EQ(Cmd("ImageListAdd", big.c_str()), "Done");
    EXPECT_EQ(ImageCount(), 1);
    HostWindows::Pump(50);
    // The list was emptied, so the new picture takes number 0, and row 3 shows it without being
    // set again.
    EXPECT_EQ(ImagePixel(3), RGB(200, 0, 100));

    // An icon is read into the picture holder and then refused.
    std::string icon = IconFile("dot.ico", RGB(0, 0, 255));
    EXPECT_EQ(Cmd("ImageListAdd", icon.c_str()), "Error");
    EXPECT_EQ(ImageCount(), 1);
    // The refused icon must still be in the picture holder. WM_PRINTCLIENT has the control draw
    // into a memory bitmap, so the check does not depend on what is visible on the screen.
    HWND holder = Control(idImage1);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and a canvas compatible
    // with that would lose the blue.
    HBITMAP canvas = CreateCompatibleBitmap(screen, 65, 57);
    HGDIOBJ old = SelectObject(dc, canvas);
    SendMessageA(holder, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    EXPECT_EQ(GetPixel(dc, 8, 8), RGB(0, 0, 255));
    // The old bitmap goes back first, because a bitmap still selected into a DC cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // Unknown kinds and missing files fail before anything is read.
    std::string other = BitmapFile("picture.png", 16, 16, RGB(1, 2, 3));
    // picture.png is written by the same helper as the bitmaps, so it is the name that gets it
    // refused.
    for (const std::string& bad : {other, TempFile("missing.bmp"), std::string()})
        EXPECT_EQ(Cmd("ImageListAdd", bad.c_str()), "Error") << bad;
    EXPECT_EQ(ImageCount(), 1);
}

// Without a form every command returns and changes nothing; the guarded ones answer "Error".
class KexletListViewWithoutForm : public ListViewHost {};

TEST_F(KexletListViewWithoutForm, CommandsReturnAndChangeNothing)
{
    const char* guarded[] = {"LVAddCol", "LVDelCol", "LVGetCell", "LVSetCell", "LVCheckB", "LVDelRow",
                             "LVSetCheckB", "LVGetCheckB", "LVMultiSel", "LVRowSel", "LVShowHeaders",
                             "LVAutoSort", "LVBColor", "LVFont", "LVSelectItem", "LVGridLines",
                             "ImageListAdd", "ImageListClear"};
    for (const char* c : guarded) {
        // Marked anew for each command; otherwise the "Error" of the one before could pass for
        // this one's answer.
        MarkFileResult();
        lib.SetFile("True");
        EXPECT_EQ(Run(c), "Error") << c;
    }
    // These do not answer "Error" without a form; they leave the text result as it was, so the
    // mark must still be there.
    const char* unguarded[] = {"LVAddVal", "LVClear", "LVDelSel", "LVItemCount", "ListView"};
    for (const char* c : unguarded) {
        MarkFileResult();
        lib.SetData(7);
        EXPECT_EQ(Run(c), "mark") << c;
    }
    // Answers through the number, and gives the same -1 as a list with nothing selected.
    lib.Command("LVGetSelIndex");
    EXPECT_EQ(lib.GetData(), -1);
}

} // namespace
