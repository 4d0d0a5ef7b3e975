// quillpad's caret, editing and clipboard commands through the stand-in host: SetCaretPos with its
// reading of line and column and the 16-bit values, the focus rules, the message pump that leaves the
// host's quit request in place, and clipboard round trips read back with the clipboard API.
#include "QuillEditProbe.h"

#include <string>

namespace {

// The clipboard, opened for one scope; another program may hold it a moment, so opening is retried.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner)
    {
        for (int attempt = 0; attempt < 20 && !open_; ++attempt) {
            open_ = OpenClipboard(owner) != FALSE;
            if (!open_) Sleep(20);
        }
    }
    ~OpenedClipboard()
    {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool Open() const { return open_; }

private:
    bool open_ = false;
};

std::string ClipboardText(HWND owner)
{
    OpenedClipboard clipboard(owner);
    if (!clipboard.Open()) return "<not opened>";
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data) return "<no text>";
    auto text = static_cast<const char*>(GlobalLock(data));
    std::string copy = text ? text : "<unlocked>";
    GlobalUnlock(data);
    return copy;
}

bool PutOnClipboard(HWND owner, const std::string& text)
{
    OpenedClipboard clipboard(owner);
    if (!clipboard.Open() || !EmptyClipboard()) return false;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return false;
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_TEXT, memory)) return true;
    GlobalFree(memory);
    return false;
}

class QuillCaret : public QuillEdits {
protected:
    DWORD Caret(DWORD* end = nullptr)
    {
        DWORD start = 0, stop = 0;
        SendMessageA(Memo1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
        if (end) *end = stop;
        return start;
    }
};

TEST_F(QuillCaret, LineAndColumnAreReadAndConsumed)
{
    // Lines start at 0, 7, 15 and 23; the text is 28 characters long.
    Cmd("SetContent", "line1\r\nline22\r\nline33\r\nline4");
    struct Case {
        const char* text;
        DWORD caret;
        const char* left;
    } cases[] = {
        {"3,4", 15 + 4, "4"},
        {"1,0", 0, "0"},
        {"2,3", 7 + 3, "3"},
        {"3", 0, "3"},
        {"x,4", 0, "x,4"},
        {"3,x", 0, "x"},
        {"2, 1", 8, " 1"},
        {"$2,0x2", 9, "0x2"},
        // Line number 0 is line index 65535, which this memo has not: -1 + 5.
        {"0,5", 4, "5"},
        // A column beyond its line goes on into the next line; beyond the text it stops at the end.
        {"1,9", 9, "9"},
        {"4,100", 28, "100"},
    };
    for (const Case& c : cases) {
        SendMessageA(Memo1(), EM_SETSEL, 2, 5);
        lib.SetData(-9);
        EXPECT_EQ(Cmd("SetCaretPos", c.text), c.left) << c.text;
        DWORD end = 0;
        EXPECT_EQ(Caret(&end), c.caret) << c.text;
        EXPECT_EQ(end, c.caret) << c.text << ": an empty selection";
        EXPECT_EQ(GetFocus(), Memo1()) << c.text;
        EXPECT_EQ(lib.GetData(), -9);
    }
}

// The line index goes to the memo as a 16-bit value: in a memo of 65,537 lines, line 65537 is line 1
// again, while line 65536 is the memo's own line index 65535.
TEST_F(QuillCaret, LineIndexWrapsAt65536Lines)
{
    std::string text;
    text.reserve(65537 * 3);
    for (int i = 0; i < 65536; ++i) text += "x\r\n";
    text += "end";
    lib.SetFile(text.c_str());
    lib.Command("SetContent");
    ASSERT_EQ(SendMessageA(Memo1(), EM_GETLINECOUNT, 0, 0), 65537);
    EXPECT_EQ(Cmd("SetCaretPos", "65537,1"), "1");
    EXPECT_EQ(Caret(), 1u);
    Cmd("SetCaretPos", "65536,1");
    EXPECT_EQ(Caret(), 65535u * 3 + 1);
    Cmd("SetCaretPos", "65535,0");
    EXPECT_EQ(Caret(), 65534u * 3);
    // Column -1 is column 65535, counted on from the start of line 2.
    Cmd("SetCaretPos", "2,-1");
    EXPECT_EQ(Caret(), 3u + 65535);
    // The caret was scrolled into view: the first visible line is near it.
    LRESULT first = SendMessageA(Memo1(), EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GT(first, 20000);
    EXPECT_LE(first, 21846);
}

TEST_F(QuillCaret, NoFocusNoCaretMove)
{
    Cmd("SetContent", "abc\r\ndef");
    HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 300, 100, 20, windows.Top(), nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    auto expectNoMove = [&](const char* state) {
        SetFocus(other);
        SendMessageA(Memo1(), EM_SETSEL, 1, 2);
        EXPECT_EQ(Cmd("SetCaretPos", "2,1"), "1") << state << ": the text is consumed all the same";
        DWORD end = 0;
        EXPECT_EQ(Caret(&end), 1u) << state;
        EXPECT_EQ(end, 2u) << state;
        Run("FocusQuillpad");
        EXPECT_EQ(GetFocus(), other) << state;
    };
    Run("Hide");
    expectNoMove("form hidden");
    Run("Show");
    Run("PassBox");
    expectNoMove("password box showing");
    Run("PassBoxHide");
    EnableWindow(Memo1(), FALSE);
    expectNoMove("memo disabled");
    EnableWindow(Memo1(), TRUE);

    SetFocus(other);
    Run("FocusQuillpad");
    EXPECT_EQ(GetFocus(), Memo1());
    DestroyWindow(other);
}

// SetCaretPos runs the thread's waiting messages before it returns, and a quit request among them is
// left for the host's own loop.
TEST_F(QuillCaret, PumpRunsWaitingMessagesAndKeepsTheQuitRequest)
{
    HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 300, 100, 20, windows.Top(), nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    PostMessageA(other, WM_CHAR, 'q', 0);
    PostQuitMessage(7);
    lib.SetFile("1,1");
    lib.Command("SetCaretPos");
    EXPECT_EQ(TextOf(other), "q");
    DestroyWindow(other);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit request is gone";
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(QuillCaret, ClipboardRoundTrips)
{
    HWND owner = windows.Top();
    Cmd("SetContent", "hello world");
    Run("SelectAll");
    DWORD end = 0;
    EXPECT_EQ(Caret(&end), 0u);
    EXPECT_EQ(end, 11u);
    Run("ClipCopy");
    EXPECT_EQ(ClipboardText(owner), "hello world");
    EXPECT_EQ(TextOf(Memo1()), "hello world");

    SendMessageA(Memo1(), EM_SETSEL, 0, 6);
    Run("ClipCut");
    EXPECT_EQ(ClipboardText(owner), "hello ");
    EXPECT_EQ(TextOf(Memo1()), "world");

    // A fresh text, so that Undo takes back the paste alone (the edit control joins neighbouring edits).
    Cmd("SetContent", "world");
    ASSERT_TRUE(PutOnClipboard(owner, "big\r\nnew "));
    SendMessageA(Memo1(), EM_SETSEL, 0, 0);
    Run("ClipPaste");
    EXPECT_EQ(TextOf(Memo1()), "big\r\nnew world");
    Run("Undo");
    EXPECT_EQ(TextOf(Memo1()), "world");
    EXPECT_EQ(ClipboardText(owner), "big\r\nnew ") << "the clipboard keeps its text";

    // The commands leave the clipboard closed: the host can open it at once.
    EXPECT_TRUE(OpenClipboard(owner));
    CloseClipboard();
}

// While the password box shows, the editing commands act on the hidden memo, never on the password box.
TEST_F(QuillCaret, EditingCommandsActOnTheHiddenMemo)
{
    HWND owner = windows.Top();
    Cmd("SetContent", "memo text");
    Run("PassBox");
    Cmd("SetPass", "secret");
    HWND focus = GetFocus();
    Run("SelectAll");
    EXPECT_EQ(GetFocus(), focus) << "SelectAll does not move the focus";
    Run("ClipCopy");
    EXPECT_EQ(ClipboardText(owner), "memo text");

    ASSERT_TRUE(PutOnClipboard(owner, "pasted"));
    Run("ClipPaste");
    EXPECT_EQ(TextOf(Memo1()), "pasted");
    EXPECT_EQ(TextOf(MaskEdit1()), "secret");
    Run("Undo");
    EXPECT_EQ(TextOf(Memo1()), "memo text");
    Run("SelectAll");
    Run("ClipCut");
    EXPECT_EQ(TextOf(Memo1()), "");
    EXPECT_EQ(ClipboardText(owner), "memo text");
    EXPECT_EQ(TextOf(MaskEdit1()), "secret");
}

// Before SetParentWindow, and after the host destroyed the form, the commands find nothing to act on.
TEST_F(QuillHost, EditingCommandsWithoutAForm)
{
    for (int round = 0; round < 2; ++round) {
        for (const char* command : {"SetCaretPos", "FocusQuillpad", "Undo", "SelectAll", "ClipCopy", "ClipCut",
                                    "ClipPaste"}) {
            lib.SetFile("2,3");
            lib.Command(command);
        }
        lib.SetParentWindow(windows.Page());
        windows.DestroyPage();
        HostWindows::Pump(0);
    }
}

} // namespace
