// quillpad's form: WM_CLOSE ignored, its end with the host's window, Show and Hide, and the memo's
// border, scroll bars and word wrap (which rebuild the memo's window).
#include "ModalDriver.h"
#include "QuillHost.h"

namespace {

// Sends commands to quillpad and reads their effect from the real windows: style bits, text, focus
// and placement. Arguments go into the value cell with SetFile or SetData before the command that
// reads them, and several tests read the cell afterwards to see that it kept its value. Border,
// scroll bar and wrap changes can replace the memo's window, so its handle is fetched again
// through Memo1() after such a command. Where a message box could come up, a ModalDriver is set up
// beforehand to press OK.
bool HasBorder(HWND memo) { return (GetWindowLongA(memo, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0; }
LONG Style(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE); }

TEST_F(QuillHost, CloseMessagesLeaveTheFormInPlace)
{
    OpenForm();
    HWND form = Form();
    // The sent message is handled before SendMessageA returns, the posted one only when Pump runs
    // the queue, so both routes are covered.
    SendMessageA(form, WM_CLOSE, 0, 0);
    PostMessageA(form, WM_CLOSE, 0, 0);
    HostWindows::Pump(50);
    EXPECT_TRUE(IsWindow(form));
    EXPECT_TRUE(IsWindowVisible(form));
    EXPECT_EQ(Form(), form);
}

TEST_F(QuillHost, HostDestroyingItsWindowEndsTheFormAndLaterCommandsFindNone)
{
    OpenForm();
    windows.DestroyTop();
    HostWindows::Pump(0);
    ModalDriver driver;
    // Answers a box should one appear, so that a failure shows up in Seen() instead of leaving the
    // test waiting.
    driver.Then(ModalDriver::Press(IDOK));
    // This is no SetBorder keyword, so a SetBorder that still found a form would bring up its
    // message box.
    lib.SetFile("wrong");
    for (const char* command : {"Show", "Hide", "SetBorder", "ScrollStyle", "WordWrap", "PressReturn"})
        lib.Command(command);
    lib.Draw(0, 0, 10, 10);
    HostWindows::Pump(0);
    EXPECT_TRUE(driver.Seen().empty()) << "no form, no message box";
    EXPECT_EQ(lib.GetFile(), "wrong");

    // The next SetParentWindow starts a new form from the resource values.
    HostWindows again;
    lib.SetParentWindow(again.Top());
    lib.Draw(5, 6, 200, 40);
    lib.Command("Show");
    // Form() searches under windows.Top(), which is destroyed by now, so the new form is looked up
    // under the second host.
    HWND form = FindWindowExA(again.Top(), nullptr, FormClass().c_str(), nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(IsWindowVisible(form));
    EXPECT_TRUE(HasBorder(GetDlgItem(form, kMemo1Id)));
}

TEST_F(QuillHost, UnloadEndsTheFormAndItsTimer)
{
    OpenForm();
    // Taken before the unload, because Form() builds the class name from the loaded module.
    HWND form = Form();
    lib.SetFile(",,,Q");
    lib.Command("SetHandler");
    lib.Command("KeyCaptureOn");
    SendMessageA(Memo1(), WM_CHAR, 'u', 0); // starts the 20 ms timer
    lib.Unload();
    EXPECT_FALSE(IsWindow(form));
    HostWindows::Pump(60); // a timer left behind would call into unloaded code here
    EXPECT_TRUE(IsWindow(windows.Top()));
}

TEST_F(QuillHost, AFormOrphanedByASecondParentStaysUntilItsWindowGoes)
{
    lib.SetParentWindow(windows.Page());
    // Form() looks only under the top window, so the form in the page has to be found directly.
    HWND first = FindWindowExA(windows.Page(), nullptr, FormClass().c_str(), nullptr);
    lib.SetParentWindow(windows.Top());
    lib.Command("Show");
    EXPECT_TRUE(IsWindow(first));
    EXPECT_FALSE(IsWindowVisible(first));
    // Destroying a window destroys its children too, which is how the first form ends here.
    windows.DestroyPage();
    HostWindows::Pump(0);
    EXPECT_FALSE(IsWindow(first));
    // frmMain still designates the second form.
    lib.Command("Hide");
    EXPECT_FALSE(IsWindowVisible(Form()));
}

TEST_F(QuillHost, ShowAndHideKeepTextAndShowRefitsTheEditBoxes)
{
    lib.SetParentWindow(windows.Top());
    lib.Draw(10, 20, 300, 50);
    EXPECT_FALSE(IsWindowVisible(Form()));
    // The style bit is read because IsWindowVisible also needs each parent to be visible, and the
    // form is still hidden here.
    EXPECT_TRUE(Style(Memo1()) & WS_VISIBLE);
    EXPECT_FALSE(Style(MaskEdit1()) & WS_VISIBLE);
    lib.Command("Show");
    EXPECT_TRUE(IsWindowVisible(Form()));
    SetWindowTextA(Memo1(), "kept");
    lib.Command("Hide");
    EXPECT_FALSE(IsWindowVisible(Form()));
    // Both edits get a wrong size while the form is hidden, so the 300 by 50 found below can only
    // come from Show. The second Show checks that repeating it on a visible form changes nothing.
    SetWindowPos(Memo1(), nullptr, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOMOVE);
    SetWindowPos(MaskEdit1(), nullptr, 0, 0, 11, 11, SWP_NOZORDER | SWP_NOMOVE);
    lib.Command("Show");
    lib.Command("Show");
    EXPECT_TRUE(IsWindowVisible(Form()));
    EXPECT_EQ(TextOf(Memo1()), "kept");
    for (HWND edit : {Memo1(), MaskEdit1()}) {
        RECT r = PlaceIn(edit, Form());
        EXPECT_EQ(r.right - r.left, 300);
        EXPECT_EQ(r.bottom - r.top, 50);
    }
    EXPECT_FALSE(Style(MaskEdit1()) & WS_VISIBLE) << "showing the form keeps the password box hidden";
}

TEST_F(QuillHost, SetBorderKeywordsAndTheMessageBoxForAnythingElse)
{
    OpenForm();
    struct Case {
        const char* keyword;
        bool borderBefore;
        bool borderAfter;
        bool messageBox;
    };
    // Keywords match in any letter case but not with extra spaces: "none " leaves the border as it
    // was and brings up the box, just as the empty text does.
    const Case cases[] = {
        {"none", true, false, false},   {"NONE", true, false, false},  {"None", false, false, false},
        {"bevel", false, true, false},  {"Bevel", false, true, false}, {"BEVEL", true, true, false},
        {"", true, true, true},         {" none", true, true, true},   {"none ", true, true, true},
        {"Single", false, false, true}, {"bevel ", false, false, true},
    };
    for (const Case& c : cases) {
        // Puts the memo into the state the case starts from. The assertion below stops the test if
        // that fails, since the case would then prove nothing.
        lib.SetFile(c.borderBefore ? "BEVEL" : "NONE");
        lib.Command("SetBorder");
        ASSERT_EQ(HasBorder(Memo1()), c.borderBefore);

        // A new driver for each case, so Seen() counts only the box of this one command.
        ModalDriver driver;
        driver.Then(ModalDriver::Press(IDOK));
        lib.SetFile(c.keyword);
        lib.Command("SetBorder");
        HostWindows::Pump(0);
        EXPECT_EQ(HasBorder(Memo1()), c.borderAfter) << '"' << c.keyword << '"';
        EXPECT_EQ(lib.GetFile(), c.keyword);
        ASSERT_EQ(driver.Seen().size(), c.messageBox ? 1u : 0u) << '"' << c.keyword << '"';
        if (c.messageBox) {
            const DialogSeen& box = driver.Seen()[0];
            ASSERT_EQ(box.texts.size(), 1u);
            EXPECT_EQ(box.texts[0], "Choose 'Bevel' or 'None' !");
            EXPECT_FALSE(box.hasIcon);
            EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
        }
    }
}

TEST_F(QuillHost, ScrollStyleKeywordsAndSilenceForAnythingElse)
{
    OpenForm();
    // One driver serves the whole loop, because no keyword here may bring up a box.
    ModalDriver driver;
    driver.Then(ModalDriver::Press(IDOK));
    struct Case {
        const char* keyword;
        LONG bars; // expected WS_HSCROLL | WS_VSCROLL bits after
    };
    // The order matters, as each case starts from the bars the one before left. "V" and "both "
    // are unknown and keep both bars; the empty text keeps the vertical bar set by "VERTICAL".
    const Case cases[] = {
        {"both", WS_HSCROLL | WS_VSCROLL}, {"V", WS_HSCROLL | WS_VSCROLL},    {"both ", WS_HSCROLL | WS_VSCROLL},
        {"Horizontal", WS_HSCROLL},         {"VERTICAL", WS_VSCROLL},          {"", WS_VSCROLL},
        {"NoNe", 0},                        {"vertical", WS_VSCROLL},
    };
    for (const Case& c : cases) {
        lib.SetFile(c.keyword);
        lib.Command("ScrollStyle");
        EXPECT_EQ(Style(Memo1()) & (WS_HSCROLL | WS_VSCROLL), c.bars) << '"' << c.keyword << '"';
        EXPECT_EQ(lib.GetFile(), c.keyword);
    }
    HostWindows::Pump(100);
    EXPECT_TRUE(driver.Seen().empty());
}

TEST_F(QuillHost, WordWrapFollowsDataValue)
{
    OpenForm();
    EXPECT_FALSE(Style(Memo1()) & ES_AUTOHSCROLL) << "word wrap is on at start";
    // The zeros between the other values turn wrapping off again, so 1, 2 and -1 each have to turn
    // it on by themselves.
    for (int32_t value : {0, 1, 0, 2, 0, -1}) {
        lib.SetData(value);
        lib.Command("WordWrap");
        // A multi-line edit wraps when ES_AUTOHSCROLL is absent, so the bit must be clear exactly
        // when the value is not zero.
        EXPECT_EQ((Style(Memo1()) & ES_AUTOHSCROLL) == 0, value != 0) << value;
        EXPECT_EQ(lib.GetData(), value);
    }
}

TEST_F(QuillHost, RebuildingTheMemoKeepsWhatItHeld)
{
    OpenForm();
    HWND memo = Memo1();
    // 23 characters to begin with; the loop adds 62 at a time, 645 times, and ends at 40013.
    std::string text = "first line\r\nsecond line";
    // Beyond the default limit of a multi-line edit.
    while (text.size() < 40000) text += "\r\n" + std::string(60, 'z');
    SetWindowTextA(memo, text.c_str());
    SendMessageA(memo, EM_SETREADONLY, TRUE, 0);
    // Selects characters 3 to 8, "st lin"; the end position 9 is exclusive.
    SendMessageA(memo, EM_SETSEL, 3, 9);
    SetFocus(memo);
    HFONT fontBefore = reinterpret_cast<HFONT>(SendMessageA(memo, WM_GETFONT, 0, 0));

    struct Step {
        const char* command;
        const char* keyword;
        int32_t value;
    };
    // Each command runs once in each direction, so wrap, bars and border all change and change
    // back. WordWrap reads value, the other two read keyword. The last step restores the border
    // that is checked after the loop.
    const Step steps[] = {{"WordWrap", "", 0}, {"ScrollStyle", "both", 0}, {"SetBorder", "none", 0},
                          {"WordWrap", "", 1}, {"ScrollStyle", "none", 0}, {"SetBorder", "bevel", 0}};
    for (const Step& s : steps) {
        lib.SetFile(s.keyword);
        lib.SetData(s.value);
        lib.Command(s.command);
        HWND now = Memo1();
        ASSERT_NE(now, nullptr) << s.command;
        EXPECT_EQ(TextOf(now).size(), text.size()) << s.command;
        EXPECT_EQ(static_cast<int>(SendMessageA(now, WM_GETTEXTLENGTH, 0, 0)), static_cast<int>(text.size()));
        EXPECT_TRUE(Style(now) & ES_READONLY) << s.command;
        DWORD from = 0, to = 0;
        // The positions are taken through the pointers, since the return value packs them into 16
        // bits each.
        SendMessageA(now, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        EXPECT_EQ(from, 3u);
        EXPECT_EQ(to, 9u);
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(now, WM_GETFONT, 0, 0)), fontBefore);
        EXPECT_EQ(GetFocus(), now) << s.command;
        EXPECT_TRUE(IsWindowVisible(now));
        // Tab order: the memo still comes right after the button.
        EXPECT_EQ(GetWindow(Button1(), GW_HWNDNEXT), now) << s.command;
        RECT r = PlaceIn(now, Form());
        EXPECT_EQ(r.right - r.left, 400);
    }
    EXPECT_TRUE(HasBorder(Memo1()));

    LOGFONTA lf{};
    // Also shows that the font outlived six rebuilds, as lf is filled only from a live font
    // object.
    GetObjectA(fontBefore, sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    EXPECT_EQ(lf.lfHeight, -13);

    // The rebuilt window is still subclassed: a typed character reaches key capture.
    lib.SetFile(",,,");
    lib.Command("SetHandler");
    lib.Command("KeyCaptureOn");
    // Replaces the handler text in the cell, so that the last check can tell whether the capture
    // wrote there.
    lib.SetFile("before");
    // The memo has been read-only since the start of the test, and the rebuilds kept it so.
    SendMessageA(Memo1(), EM_SETREADONLY, FALSE, 0);
    SendMessageA(Memo1(), WM_CHAR, 'k', 0);
    HostWindows::Pump(20);
    EXPECT_EQ(GetFocus(), Button1()) << "the capture moved the focus to the button";
    EXPECT_EQ(lib.GetFile(), "before") << "a handler without a key stores nothing";
}

TEST_F(QuillHost, StylingCommandsRepeatedMakeNoHandleLeak)
{
    OpenForm();
    SetWindowTextA(Memo1(), "text");
    // Wine's GDI table holds about 65,000 objects: a leak per call would show long before this ends.
    lib.SetFile("bevel");
    // Repeats the same keyword, so this loop covers the call that has no border to change.
    for (int i = 0; i < 70000; ++i) lib.Command("SetBorder");
    // A rebuild costs Wine 10 to 60 ms, so the changing path runs fewer times.
    for (int i = 0; i < 100; ++i) {
        // Odd rounds set both bars and even ones none, so the last round, 99, leaves both for the
        // check below.
        lib.SetFile(i & 1 ? "BOTH" : "NONE");
        lib.Command("ScrollStyle");
    }
    EXPECT_EQ(Style(Memo1()) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
    EXPECT_EQ(TextOf(Memo1()), "text");
    // A new brush needs a free GDI handle, so a full table would give null here.
    HGDIOBJ probe = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_NE(probe, nullptr);
    DeleteObject(probe);
}

} // namespace
