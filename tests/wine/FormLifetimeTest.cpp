// The plug-in window's lifetime: destroyed with the host window, a second form, unload and reload,
// and handle hygiene over many colour changes.
#include "FormProbe.h"
#include "KexletHost.h"

#include <algorithm>
#include <string>

namespace {

using probe::Visible;

// Ends plug-in forms in different ways and checks what commands do afterwards: the host window is
// destroyed, a newer form takes over, or the library is unloaded and loaded again. Commands act on
// the form made last, so tests with two forms keep both handles and check each one separately.
// Whether a form is gone is read from its window handle, and results that must not change are
// compared with a known text left in the cell. DestroySpy watches the order in which the
// components go.
class KexletFormLife : public KexletHost {
};

TEST_F(KexletFormLife, DestroyingTheHostWindowEndsTheFormAndLaterCommandsChangeNothing)
{
    lib.SetParentWindow(windows.Page());
    lib.Command("ComboBox");
    lib.Command("Show");
    HWND form = probe::Form(windows.Page());
    ASSERT_NE(form, nullptr);
    HWND combo = GetDlgItem(form, idComboBox1);
    windows.DestroyPage();
    HostWindows::Pump(50);
    EXPECT_FALSE(IsWindow(form));
    EXPECT_FALSE(IsWindow(combo));

    lib.SetFile("kept");
    // Leaves "tpek" in the result cell, a text no form command would write, so that any result
    // written by the commands below would show.
    lib.Command("ReverseString");
    for (const probe::Display& d : probe::kDisplays) {
        // GraphDraw writes a result even without a form, so it would replace the text; it is
        // checked at the end.
        if (std::string(d.selector) == "GraphDraw") continue;
        EXPECT_EQ(Run(d.selector), "tpek") << d.selector;
    }
    lib.Draw(0, 0, 100, 100);
    for (const char* command : {"Show", "Hide", "Color"}) EXPECT_EQ(Run(command), "tpek");
    EXPECT_EQ(Run("GraphDraw"), "Error");
    EXPECT_EQ(probe::Form(windows.Top()), nullptr);

    // Script names and channels survive; a new SetParentWindow makes a working form.
    lib.SetParentWindow(windows.Top());
    lib.Command("ListView");
    lib.Command("Show");
    HWND again = probe::Form(windows.Top());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Visible(again));
    EXPECT_TRUE(Visible(GetDlgItem(again, idListView1)));
}

// Records, in order, the ids of the form's components as their windows receive WM_DESTROY.
struct DestroySpy {
    // A hook procedure gets no pointer to user data, so its state is static. The handles have to
    // be set before the hook is installed.
    static inline HWND form = nullptr;
    static inline HWND panel = nullptr;
    static inline std::vector<int> ids;
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        // For this kind of hook lParam points to a CWPSTRUCT, and the call comes before the window
        // itself handles the message.
        auto msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && msg->message == WM_DESTROY) {
            HWND parent = GetParent(msg->hwnd);
            // 0 stands for the form itself. Windows nested deeper than the form's or the panel's
            // direct children, such as parts of a compound control, are not recorded.
            if (msg->hwnd == form) ids.push_back(0);
            else if (parent == form || parent == panel) ids.push_back(GetDlgCtrlID(msg->hwnd));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

TEST_F(KexletFormLife, TheComponentsGoLastCreatedFirstWhenTheFormsWindowIsDestroyed)
{
    lib.SetParentWindow(windows.Page());
    DestroySpy::form = probe::Form(windows.Page());
    ASSERT_NE(DestroySpy::form, nullptr);
    DestroySpy::panel = GetDlgItem(DestroySpy::form, idPanel1);
    // The list is static and would keep the entries of an earlier run.
    DestroySpy::ids.clear();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, DestroySpy::Hook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    // The windows are destroyed before this returns, so the hook can be removed without pumping.
    windows.DestroyPage();
    UnhookWindowsHookEx(hook);
    // The form's own WM_DESTROY first; inside it the components, from the last created (the ids count
    // up in creation order) to TheLabel.
    std::vector<int> expected{0};
    // If the ids ran from 3 to 5, the expected list would be 0, 5, 4, 3.
    for (int id = idKXShellCombo; id >= static_cast<int>(idTheLabel); --id) expected.push_back(id);
    EXPECT_EQ(DestroySpy::ids, expected);
}

TEST_F(KexletFormLife, ASecondFormTakesOverAndHideHidesOnlyIt)
{
    lib.SetParentWindow(windows.Top());
    lib.Command("Show");
    HWND first = probe::Form(windows.Top());
    ASSERT_NE(first, nullptr);
    lib.SetParentWindow(windows.Top());
    std::vector<HWND> forms = probe::Forms(windows.Top());
    ASSERT_EQ(forms.size(), 2u);
    // Picks out the new form by its handle instead of relying on where z-order puts it.
    HWND second = forms[0] == first ? forms[1] : forms[0];
    EXPECT_FALSE(Visible(second));
    lib.Command("Show");
    // Show and Hide both reach the second form; the first stays visible from its own Show.
    lib.Command("Hide");
    EXPECT_TRUE(Visible(first));
    EXPECT_FALSE(Visible(second));
    lib.Command("ProgressBar");
    EXPECT_TRUE(Visible(GetDlgItem(second, idProgressBar1)));
    EXPECT_FALSE(Visible(GetDlgItem(first, idProgressBar1)));
    // The selector was not applied to the first form, which still has its starting label.
    EXPECT_TRUE(Visible(GetDlgItem(first, idTheLabel)));
}

TEST_F(KexletFormLife, DestroyingTheOlderFormsWindowLeavesTheNewerFormInCharge)
{
    lib.SetParentWindow(windows.Page());
    HWND older = probe::Form(windows.Page());
    lib.SetParentWindow(windows.Top());
    HWND newer = probe::Form(windows.Top());
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    windows.DestroyPage();
    HostWindows::Pump(50);
    EXPECT_FALSE(IsWindow(older));
    lib.Command("StringGrid");
    lib.Command("Show");
    EXPECT_TRUE(Visible(newer));
    EXPECT_TRUE(Visible(GetDlgItem(newer, idStringGrid1)));
    // An empty result instead of "Error" shows that a form is still in charge.
    EXPECT_EQ(Run("GraphDraw"), "");
}

TEST_F(KexletFormLife, UnloadingEndsTheFormsAndAReloadedLibraryMakesNewOnes)
{
    for (int round = 0; round < 3; ++round) {
        // One form in each host window. The second call makes the first form the older one, so
        // Unload must also end a form that commands no longer reach.
        lib.SetParentWindow(windows.Page());
        lib.SetParentWindow(windows.Top());
        lib.Command("ComboBox");
        lib.Command("Show");
        HWND top = probe::Form(windows.Top());
        HWND page = probe::Form(windows.Page());
        ASSERT_NE(top, nullptr) << round;
        ASSERT_NE(page, nullptr) << round;
        HostWindows::Pump(20);
        lib.Unload();
        EXPECT_FALSE(IsWindow(top)) << round;
        EXPECT_FALSE(IsWindow(page)) << round;
        // Nothing of the unloaded code may be called any more: pending messages and timers included.
        InvalidateRect(windows.Top(), nullptr, TRUE);
        // Delivers the repaint and whatever was still queued; a window or timer left pointing into
        // the unloaded library would fail here.
        HostWindows::Pump(50);
        ASSERT_TRUE(IsWindow(windows.Top()));
        // Loads the library for the next round, and after the last round leaves it loaded.
        ASSERT_TRUE(lib.Load()) << round;
    }
}

TEST_F(KexletFormLife, UnloadAfterTheHostDestroyedTheFormBeforeItWasFreed)
{
    lib.SetParentWindow(windows.Page());
    windows.DestroyPage();
    // No pump: the form object still waits to be freed when the library goes.
    lib.Unload();
    HostWindows::Pump(50);
    ASSERT_TRUE(lib.Load());
    lib.SetParentWindow(windows.Top());
    lib.Command("Show");
    EXPECT_TRUE(Visible(probe::Form(windows.Top())));
}

TEST_F(KexletFormLife, SetParentWindowWithNoWindowMakesNoFormAndBreaksNothing)
{
    lib.SetParentWindow(windows.Top());
    HWND form = probe::Form(windows.Top());
    // Three kinds of unusable parent: none at all, a number that is no window, and a window that
    // has just been destroyed.
    for (HWND bad : {static_cast<HWND>(nullptr), reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x1234560)),
                     windows.Top()}) {
        // The window is destroyed just before its turn; bad still holds the old handle value.
        if (bad == windows.Top()) windows.DestroyTop();
        lib.SetParentWindow(bad);
        lib.Command("ComboBox");
        lib.Command("Show");
        lib.Draw(0, 0, 10, 10);
        HostWindows::Pump(20);
    }
    EXPECT_FALSE(IsWindow(form));
    lib.SetFile("RunScript(\"x\")");
    // The host window is gone by now, so the script line has nowhere to go; the command just has
    // to return.
    lib.Command("RunScr");
}

TEST_F(KexletFormLife, ColorSeventyThousandTimesStillChangesTheColour)
{
    lib.SetParentWindow(windows.Top());
    lib.Draw(0, 0, 300, 100);
    HWND form = probe::Form(windows.Top());
    const char* const colors[] = {"10,20,30", "200,100,50"};
    // The colours alternate so that every call is a real change. One handle leaked per call would
    // use up the 65536 handles GDI can give out before the loop ends.
    for (int i = 0; i < 70000; ++i) {
        lib.SetFile(colors[i & 1]);
        lib.Command("Color");
    }
    // A third colour, so that a form stuck on either of the two earlier ones fails.
    lib.SetFile("40,160,80");
    lib.Command("Color");
    lib.Command("Show");
    HostWindows::Pump(100);
    EXPECT_EQ(probe::PixelAt(form, 250, 10), RGB(40, 160, 80));
}

} // namespace
