// Key capture and Enter injection end to end: real typing into the memo, a low-level hook that sees
// every key event in order, and the host's shortcut that runs a script reading GetFile.
#include "KeyRecorder.h"
#include "QuillHost.h"
#include "ShortcutBinding.h"

#include <vector>

namespace {

// "+X" press, "-X" release; C, S, A are Ctrl, Shift, Alt, R Return, B Backspace, others the key code.
std::string Describe(const std::vector<RecordedKey>& keys)
{
    std::string out;
    for (const RecordedKey& k : keys) {
        if (!out.empty()) out += ' ';
        out += k.release ? '-' : '+';
        switch (k.vk) {
        case VK_CONTROL: case VK_LCONTROL: out += 'C'; break;
        case VK_SHIFT: case VK_LSHIFT: out += 'S'; break;
        case VK_MENU: case VK_LMENU: out += 'A'; break;
        case VK_RETURN: out += 'R'; break;
        case VK_BACK: out += 'B'; break;
        default: out += static_cast<char>(k.vk);
        }
    }
    return out;
}

class QuillKeys : public QuillHost {
protected:
    void SetUp() override
    {
        QuillHost::SetUp();
        ASSERT_TRUE(recorder.Running());
    }

    // The project's side: the handler and capture, set before the form exists.
    void CaptureWith(const char* handler)
    {
        lib.SetFile(handler);
        lib.Command("SetHandler");
        lib.Command("KeyCaptureOn");
    }

    // The form shown and the memo holding the focus, as after the user clicked it.
    void ClickMemo()
    {
        input::Activate(windows.Top());
        input::ClickCenter(Memo1());
        ASSERT_EQ(GetFocus(), Memo1());
        recorder.Clear();
    }

    // MMB binds the project's shortcut to a script; the script reads the captured character.
    void BindScript(Shortcut keys)
    {
        binding = std::make_unique<ShortcutBinding>(windows.Top(), keys, [this] {
            scriptRead.push_back(lib.GetFile());
            focusDuringScript = GetFocus();
            if (onScript) onScript();
        });
    }

    std::string Keys() const { return Describe(recorder.Keys()); }

    KeyRecorder recorder;
    std::unique_ptr<ShortcutBinding> binding;
    std::vector<std::string> scriptRead;
    HWND focusDuringScript = nullptr;
    std::function<void()> onScript;
};

const Shortcut kCtrlShiftAltD{true, true, true, 'D'};

TEST_F(QuillKeys, TypedLetterReachesTheHostsScriptAndTheMemo)
{
    CaptureWith("SHIFT,CTRL,ALT,D");
    OpenForm();
    BindScript(kCtrlShiftAltD);
    ClickMemo();

    input::Type("x");
    EXPECT_TRUE(FocusReturnsTo(Memo1())) << "the timer gives the focus back";
    HostWindows::Pump(20);
    EXPECT_EQ(Keys(), "+X -X +C +S +A +D -D -C -A -S");
    EXPECT_EQ(scriptRead, std::vector<std::string>{"x"});
    EXPECT_EQ(focusDuringScript, Button1());
    EXPECT_EQ(TextOf(Memo1()), "x");
    EXPECT_EQ(lib.GetFile(), "x");
}

TEST_F(QuillKeys, CaptureOffAndOnAgainKeepsTheHandler)
{
    CaptureWith("ctrl,shift,alt,d");
    OpenForm();
    BindScript(kCtrlShiftAltD);
    ClickMemo();

    // Between a capture and the timer's tick the focus rests on the button: type at a human pace.
    input::Type("a");
    ASSERT_TRUE(FocusReturnsTo(Memo1()));
    input::Type("b");
    ASSERT_TRUE(FocusReturnsTo(Memo1()));
    input::Key(VK_BACK); // control characters are captured like letters
    ASSERT_TRUE(FocusReturnsTo(Memo1()));
    EXPECT_EQ(scriptRead, (std::vector<std::string>{"a", "b", "\b"}));
    EXPECT_EQ(TextOf(Memo1()), "a");

    lib.Command("KeyCaptureOff");
    recorder.Clear();
    input::Type("c");
    HostWindows::Pump(60);
    EXPECT_EQ(Keys(), "+C -C");
    EXPECT_EQ(scriptRead.size(), 3u);
    EXPECT_EQ(lib.GetFile(), "\b");

    lib.Command("KeyCaptureOn");
    input::Type("d");
    ASSERT_TRUE(FocusReturnsTo(Memo1()));
    EXPECT_EQ(scriptRead.back(), "d");
    EXPECT_EQ(TextOf(Memo1()), "acd");
    EXPECT_EQ(GetFocus(), Memo1());
}

TEST_F(QuillKeys, HandlerWithoutAKeyPressesModifiersOnlyAndLeavesTheFocusOnTheButton)
{
    CaptureWith("CTRL,");
    OpenForm();
    ClickMemo();
    lib.SetFile("kept");

    input::Type("q");
    HostWindows::Pump(100);
    EXPECT_EQ(Keys(), "+Q -Q +C -C -A -S");
    EXPECT_EQ(lib.GetFile(), "kept");
    EXPECT_EQ(GetFocus(), Button1());
    EXPECT_EQ(TextOf(Memo1()), "q");
}

TEST_F(QuillKeys, EnterIsNeverCapturedAndWithAcceptEnterGetsCtrlEnter)
{
    CaptureWith("SHIFT,CTRL,ALT,D");
    OpenForm();
    BindScript(kCtrlShiftAltD);
    ClickMemo();
    input::Type("\n");
    HostWindows::Pump(60);
    EXPECT_EQ(Keys(), "+R -R");
    EXPECT_TRUE(scriptRead.empty());
    EXPECT_EQ(TextOf(Memo1()), "\r\n");

    lib.Command("KeyCaptureOff");
    lib.Command("AcceptEnter");
    recorder.Clear();
    input::Type("\n");
    HostWindows::Pump(60);
    EXPECT_EQ(Keys(), "+R -R +C +R -R -C");
    EXPECT_EQ(GetFocus(), Memo1());
}

TEST_F(QuillKeys, PressReturnSendsCtrlEnterOnlyWhenTheMemoCanTakeTheFocus)
{
    OpenForm();
    ClickMemo();
    SetFocus(Button1());
    lib.Command("PressReturn");
    HostWindows::Pump(40);
    EXPECT_EQ(Keys(), "+C +R -R -C");
    EXPECT_EQ(GetFocus(), Memo1());

    // The password box showing in the memo's place (as the password-box commands swap them).
    recorder.Clear();
    ShowWindow(Memo1(), SW_HIDE);
    ShowWindow(MaskEdit1(), SW_SHOWNA);
    lib.Command("PressReturn");
    HostWindows::Pump(40);
    EXPECT_EQ(Keys(), "");

    ShowWindow(MaskEdit1(), SW_HIDE);
    ShowWindow(Memo1(), SW_SHOWNA);
    lib.Command("Hide");
    lib.Command("PressReturn");
    HostWindows::Pump(40);
    EXPECT_EQ(Keys(), "");
}

TEST_F(QuillKeys, TypingIntoThePasswordBoxIsNeverCaptured)
{
    CaptureWith("SHIFT,CTRL,ALT,D");
    lib.Command("AcceptEnter");
    OpenForm();
    BindScript(kCtrlShiftAltD);
    ShowWindow(Memo1(), SW_HIDE);
    ShowWindow(MaskEdit1(), SW_SHOWNA);
    input::Activate(windows.Top());
    input::ClickCenter(MaskEdit1());
    ASSERT_EQ(GetFocus(), MaskEdit1());
    recorder.Clear();
    lib.SetFile("kept");

    input::Type("p\n");
    HostWindows::Pump(60);
    EXPECT_EQ(Keys(), "+P -P +R -R");
    EXPECT_TRUE(scriptRead.empty());
    EXPECT_EQ(lib.GetFile(), "kept");
    EXPECT_EQ(TextOf(MaskEdit1()), "p");
}

TEST_F(QuillKeys, TimerWaitsWhileTheScriptHidesTheFormAndStopsAfterShow)
{
    CaptureWith("SHIFT,CTRL,ALT,D");
    OpenForm();
    BindScript(kCtrlShiftAltD);
    onScript = [this] { lib.Command("Hide"); };
    ClickMemo();

    input::Type("h");
    HostWindows::Pump(120);
    EXPECT_EQ(scriptRead, std::vector<std::string>{"h"});
    EXPECT_FALSE(IsWindowVisible(Form()));
    EXPECT_NE(GetFocus(), Memo1());

    onScript = nullptr;
    lib.Command("Show");
    EXPECT_TRUE(FocusReturnsTo(Memo1())) << "the next tick after Show gives the memo the focus";
    SetFocus(Button1());
    HostWindows::Pump(80);
    EXPECT_EQ(GetFocus(), Button1()) << "and the timer has stopped";
}

TEST_F(QuillKeys, NoShortcutWhenTheButtonCannotTakeTheFocus)
{
    CaptureWith("SHIFT,CTRL,ALT,D");
    OpenForm();
    BindScript(kCtrlShiftAltD);
    ClickMemo();
    EnableWindow(Button1(), FALSE);
    lib.SetFile("kept");

    input::Type("m");
    HostWindows::Pump(80);
    EXPECT_EQ(Keys(), "+M -M") << "the character goes through uncaptured";
    EXPECT_TRUE(scriptRead.empty());
    EXPECT_EQ(lib.GetFile(), "kept");
    EXPECT_EQ(TextOf(Memo1()), "m");
    EXPECT_EQ(GetFocus(), Memo1());
}

} // namespace
