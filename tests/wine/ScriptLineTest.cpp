// Script lines that kexlet.dll sends to the host window, and the commands that name scripts.
#include "KexletHost.h"

namespace {

// The newest of two texts is sent, quotes and all, to the window given by SetParentWindow.
TEST_F(KexletHost, RunScrSendsTheNewestTextUnchanged)
{
    lib.SetParentWindow(windows.Top());
    lib.SetFile("older");
    lib.SetFile("Message(\"a\",\"b\")");
    lib.Command("RunScr");
    // Checked before the index below, which would otherwise reach into an empty list.
    ASSERT_EQ(windows.Lines().size(), 1u);
    const ScriptLine& line = windows.Lines()[0];
    EXPECT_EQ(line.target, windows.Top());
    EXPECT_EQ(line.wParam, 0u);
    EXPECT_FALSE(line.isNull);
    EXPECT_EQ(line.text, "Message(\"a\",\"b\")");
}

TEST_F(KexletHost, AnEmptyLineGoesWithANullPointer)
{
    // The page this time, to show that the line follows whichever window was given.
    lib.SetParentWindow(windows.Page());
    lib.SetFile("");
    lib.Command("RunScr");
    ASSERT_EQ(windows.Lines().size(), 1u);
    EXPECT_TRUE(windows.Lines()[0].isNull);
    EXPECT_EQ(windows.Lines()[0].target, windows.Page());
}

TEST_F(KexletHost, LinesBeforeSetParentWindowReachNoWindow)
{
    lib.SetFile("RunScript(\"x\")");
    lib.Command("RunScr");
    lib.Command("Author");
    EXPECT_TRUE(windows.Lines().empty());
}

TEST_F(KexletHost, AuthorSendsTheSameMessageLineEveryTime)
{
    lib.SetParentWindow(windows.Top());
    lib.Command("Author");
    lib.Command("Author");
    ASSERT_EQ(windows.Lines().size(), 2u);
    const std::string& text = windows.Lines()[0].text;
    // Searching backwards from position 0 can match only there, so this asks whether the text
    // starts so.
    EXPECT_EQ(text.rfind("Message(\"", 0), 0u) << text;
    // The last five characters close the first argument and add an empty second one.
    EXPECT_EQ(text.substr(text.size() - 5), "\",\"\")");
    EXPECT_EQ(windows.Lines()[1].text, text);
}

TEST_F(KexletHost, TheHostsScriptCanCallBackDuringTheLine)
{
    lib.SetParentWindow(windows.Top());
    lib.SetFile("abc");
    lib.Command("ReverseString");
    std::string seen;
    // Runs inside RunScr, before Command returns. GetFile still gives the result of ReverseString,
    // because a text from SetFile doesn't replace the last result. The three new texts must not
    // disturb the line being sent.
    windows.onScript = [&](const ScriptLine&) {
        seen = lib.GetFile();
        lib.SetFile("pushed meanwhile");
        lib.SetFile("and again");
        lib.SetFile("and a third time");
    };
    lib.SetFile("RunScript(\"Nested\")");
    lib.Command("RunScr");
    EXPECT_EQ(seen, "cba");
    ASSERT_EQ(windows.Lines().size(), 1u);
    EXPECT_EQ(windows.Lines()[0].text, "RunScript(\"Nested\")");
}

TEST_F(KexletHost, NamingAndAcceptedCommandsChangeNoResult)
{
    lib.SetFile("abc");
    lib.Command("ReverseString");
    // The address is kept as well as the text, so a result rewritten elsewhere with the same
    // letters would be noticed.
    const char* before = lib.GetFilePointer();
    for (const char* command : {"ComboBoxScript", "ColorBoxScript", "CheckListScript", "RadioPanelScript",
                                "FontComboBoxScript", "ColorPickerScript", "LVScript", "ShellComboScript", "Events",
                                "EventHandler"}) {
        lib.SetFile("Name");
        // An argument only: GetData reports the result, which stays 0.
        lib.SetData(1);
        lib.Command(command);
        EXPECT_EQ(lib.GetFilePointer(), before) << command;
        EXPECT_STREQ(lib.GetFilePointer(), "cba") << command;
        EXPECT_EQ(lib.GetData(), 0) << command;
    }
}

TEST_F(KexletHost, HostWindowThatIsGoneSwallowsTheLine)
{
    lib.SetParentWindow(windows.Page());
    // Destroyed after SetParentWindow, so the library holds a handle to a window that no longer
    // exists.
    windows.DestroyPage();
    lib.SetFile("RunScript(\"x\")");
    lib.Command("RunScr");
    EXPECT_TRUE(windows.Lines().empty());
}

} // namespace
