// Filling the shown check list: its drawing waits for the message loop, so a big fill costs one scroll
// bar and one paint, and a repaint asked for at once still draws the new items. Also: a script run for
// an event line may rebuild or empty the very control that raised it.
#include "ChoiceHost.h"

namespace {

class KexletChoiceFill : public ChoiceHost {
protected:
    HWND List() const { return Inner(idCheckListBox1); }
    // Whether the check box of an item is drawn on the list's background.
    bool BoxDrawn(int index) const
    {
        RECT r{};
        SendMessageA(List(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        for (int x = r.left; x < r.left + 18; ++x)
            if (probe::PixelAt(List(), x, (r.top + r.bottom) / 2) != GetSysColor(COLOR_WINDOW)) return true;
        return false;
    }
    void ClickCheckBox(int index)
    {
        RECT r{};
        SendMessageA(List(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        input::ClickClient(List(), r.left + 7, (r.top + r.bottom) / 2);
        HostWindows::Pump(30);
    }
};

TEST_F(KexletChoiceFill, AFilledShownCheckListScrollsOverEveryItem)
{
    ShowForm("CheckList", 320, 200);
    Cmd("CheckColumns", nullptr, 0);
    constexpr int kItems = 400;
    for (int i = 0; i < kItems; ++i) {
        lib.SetFile(("item " + std::to_string(i)).c_str());
        lib.Command("CheckAdd");
    }
    HostWindows::Pump(50);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    ASSERT_TRUE(GetScrollInfo(List(), SB_VERT, &si));
    EXPECT_EQ(si.nMax, kItems - 1);
    EXPECT_GT(static_cast<int>(si.nPage), 0);
    EXPECT_TRUE(BoxDrawn(0));
    // Items deleted from the top: the list scrolls over what is left.
    for (int i = 0; i < kItems - 5; ++i) {
        lib.SetData(0);
        lib.Command("CheckDelete");
    }
    HostWindows::Pump(50);
    Cmd("CheckCount");
    EXPECT_EQ(lib.GetData(), 5);
    EXPECT_EQ(SendMessageA(List(), LB_GETCOUNT, 0, 0), 5);
}

// Counts the items that the check list draws, by a spy on the window that owns its list.
struct DrawSpy {
    static inline int drawn[4] = {};
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
    {
        if (msg == WM_DRAWITEM) {
            auto item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->itemID;
            if (item < 4) ++drawn[item];
        }
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
};

TEST_F(KexletChoiceFill, ARepaintAtOnceDrawsItemsAddedSinceTheLastPump)
{
    ShowForm("CheckList", 320, 200);
    Cmd("CheckColumns", nullptr, 0);
    Cmd("CheckAdd", "first");
    ASSERT_TRUE(BoxDrawn(0));
    ASSERT_TRUE(SetWindowSubclass(Control(idCheckListBox1), DrawSpy::Proc, 1, 0));
    // No pump from here: the failed insert repaints the list at once, with the new item.
    lib.SetFile("second");
    lib.Command("CheckAdd");
    lib.SetData(99);
    lib.SetFile("nowhere");
    lib.Command("CheckInsert");
    EXPECT_EQ(DrawSpy::drawn[1], 1);
    RemoveWindowSubclass(Control(idCheckListBox1), DrawSpy::Proc, 1);
}

TEST_F(KexletChoiceFill, AnEventsScriptMayRebuildOrEmptyItsOwnControl)
{
    struct Case {
        const char* selector;
        const char* add;
        std::vector<const char*> scriptCommands;  // each after SetFile "False"/"True" and SetData 0/2 in turn
    };
    const Case cases[] = {
        {"ComboBox", "ComboAdd", {"ComboSort", "ComboListStyle"}},
        {"ComboBox", "ComboAdd", {"ComboClear"}},
        {"CheckList", "CheckAdd", {"CheckColumns"}},
        {"CheckList", "CheckAdd", {"CheckClear"}},
        {"RadioPanel", "RadioAdd", {"RadioClear"}},
    };
    ShowForm("ComboBox", 320, 120);
    for (const Case& c : cases) {
        const std::string selector = c.selector;
        lib.Command(c.selector);
        lib.Command(selector == "ComboBox" ? "ComboClear" : selector == "CheckList" ? "CheckClear" : "RadioClear");
        int lines = 0;
        windows.onScript = [&](const ScriptLine&) {
            ++lines;
            for (const char* command : c.scriptCommands) {
                lib.SetData(lines & 1 ? 0 : 2);
                lib.SetFile(lines & 1 ? "False" : "True");
                lib.Command(command);
            }
        };
        for (int round = 0; round < 3; ++round) {
            for (const char* t : {"b", "a", "c"}) Cmd(c.add, t);
            if (selector == "ComboBox") PickEntry(Control(idComboBox1), round == 1 ? 2 : 1);
            if (selector == "CheckList") ClickCheckBox(1);
            if (selector == "RadioPanel") {
                input::ClickClient(Button(round), 6, 8);
                HostWindows::Pump(30);
            }
        }
        EXPECT_EQ(lines, 3) << c.selector << " " << c.scriptCommands[0];
        windows.onScript = nullptr;
    }
    EXPECT_TRUE(lib.Problems().empty());
}

} // namespace
