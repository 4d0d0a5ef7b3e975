// Large texts: each text, font and layout command lays the edit box's text out once. Laying out is what
// a megabyte costs (seconds under Wine, minutes for a long wrapped line), so a second pass in one command
// would double what the host waits for.
#include "QuillEditProbe.h"

#include <string>

namespace {

// Counts the messages that make an edit control lay out the text it holds (or is given): a new text, a
// replaced selection, a new font or a new size of a box that holds text.
class LayoutSpy {
public:
    LayoutSpy()
    {
        gSpy = this;
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
    }
    ~LayoutSpy()
    {
        UnhookWindowsHookEx(hook_);
        gSpy = nullptr;
    }
    int Layouts() const { return layouts_; }

private:
    static bool IsEdit(HWND hwnd)
    {
        char cls[16] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        return lstrcmpiA(cls, "Edit") == 0;
    }
    static bool NonEmpty(LPARAM text) { return text && *reinterpret_cast<const char*>(text); }

    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        auto* m = reinterpret_cast<CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && gSpy && IsEdit(m->hwnd)) {
            bool holdsText = GetWindowTextLengthA(m->hwnd) > 0;
            switch (m->message) {
            case WM_SETTEXT:
            case EM_REPLACESEL:
                if (NonEmpty(m->lParam)) ++gSpy->layouts_;
                break;
            case WM_SETFONT:
                if (holdsText) ++gSpy->layouts_;
                break;
            case WM_WINDOWPOSCHANGED: {
                auto* pos = reinterpret_cast<WINDOWPOS*>(m->lParam);
                if (holdsText && !(pos->flags & SWP_NOSIZE)) ++gSpy->layouts_;
                break;
            }
            default:
                break;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LayoutSpy* gSpy;
    HHOOK hook_ = nullptr;
    int layouts_ = 0;
};

LayoutSpy* LayoutSpy::gSpy = nullptr;

class QuillLargeText : public QuillEdits {
protected:
    // 64 KB in 80-character lines, in both boxes: large enough that a second layout would show in time,
    // small enough for the test.
    void SetUp() override
    {
        QuillEdits::SetUp();
        for (size_t i = 0; i < 64 * 1024; ++i) text += i % 82 == 80 ? '\r' : i % 82 == 81 ? '\n' : 'a' + i % 26;
        Cmd("SetContent", text);
        Cmd("SetPass", std::string(8 * 1024, 'p'));
    }
    std::string text;
};

TEST_F(QuillLargeText, EachCommandLaysTheTextOutOnce)
{
    struct {
        const char* command;
        const char* file;
        int32_t data;
    } cases[] = {
        {"SetContent", nullptr, 0},   {"AddLine", nullptr, 0},     {"SetFontSize", "", 14},
        {"SetFont", "Liberation Sans", 0}, {"WordWrap", "", 0},    {"WordWrap", "", 1},
        {"SetBorder", "None", 0},     {"SetBorder", "Bevel", 0},   {"ScrollStyle", "Both", 0},
        {"SetPass", nullptr, 0},      {"PassFontSize", "", 14},    {"PassFont", "Liberation Sans", 0},
    };
    for (const auto& c : cases) {
        lib.SetFile(c.file ? c.file : text.c_str());
        lib.SetData(c.data);
        LayoutSpy spy;
        lib.Command(c.command);
        HostWindows::Pump(0);
        EXPECT_EQ(spy.Layouts(), 1) << c.command << " " << (c.file ? c.file : "(the text)") << " " << c.data;
    }
}

TEST_F(QuillLargeText, DrawLaysEachBoxOutOnceAndShowNotAgain)
{
    {
        LayoutSpy spy;
        lib.Draw(10, 20, 300, 200);
        HostWindows::Pump(0);
        EXPECT_EQ(spy.Layouts(), 2) << "the memo and the password box, once each";
    }
    LayoutSpy spy;
    lib.Command("Show");
    lib.Draw(10, 20, 300, 200);
    HostWindows::Pump(0);
    EXPECT_EQ(spy.Layouts(), 0) << "the same size lays nothing out again";
}

// A font tens of thousands of pixels tall hung the host's thread in the fuzzer (SetFontSize 32767 after
// texts of any kind): sizes pass on up to a font 2048 pixels tall, and stop there.
TEST_F(QuillEdits, FontSizesStayBetweenEightAndTwoThousandPixelsTall)
{
    const LONG tallest = 2048;
    struct {
        const char* command;
        bool passBox;
        int32_t points;
        LONG height;
    } cases[] = {
        {"SetFontSize", false, 72, quillprobe::HeightOfPoints(72)},
        {"SetFontSize", false, 1000, quillprobe::HeightOfPoints(1000)},
        {"SetFontSize", false, 32767, -tallest},
        {"SetFontSize", false, -32768, tallest},
        {"PassFontSize", true, 32767, -tallest},
        // A font of a few pixels made the edit control divide by zero; so did the overflowing size below,
        // whose height in pixels cannot be written and comes out as one.
        {"SetFontSize", false, 1, -8},
        {"SetFontSize", false, -1, 8},
        {"SetFontSize", false, -1746465589, 8},
        {"SetFontSize", false, 6, quillprobe::HeightOfPoints(6)},
        {"PassFontSize", true, 2, -8},
    };
    ASSERT_GT(quillprobe::HeightOfPoints(1000), -tallest) << "1000 points stay below the bound here";
    for (const auto& c : cases) {
        CmdN(c.command, c.points);
        EXPECT_EQ(quillprobe::FontOf(c.passBox ? MaskEdit1() : Memo1()).lfHeight, c.height) << c.command << " " << c.points;
    }
}

} // namespace
