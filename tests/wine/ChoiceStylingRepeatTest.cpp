// Handle hygiene: the colour commands of the drop-down list and the radio panel repeated past the size
// of Wine's GDI handle table still work; the commands that make a control's window anew leave no window.
#include "ChoiceHost.h"

namespace {

class KexletChoiceRepeat : public ChoiceHost {
protected:
    // Every window of this thread, top-level (the lists that drop down are top-level) and child.
    static int WindowCount()
    {
        int count = 0;
        EnumThreadWindows(GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    static BOOL CALLBACK CountChild(HWND, LPARAM p)
    {
        ++*reinterpret_cast<int*>(p);
        return TRUE;
    }
    static BOOL CALLBACK CountTop(HWND top, LPARAM p)
    {
        ++*reinterpret_cast<int*>(p);
        EnumChildWindows(top, CountChild, p);
        return TRUE;
    }
};

constexpr int kRepeats = 70000;

TEST_F(KexletChoiceRepeat, ColourCommandsLeakNoHandle)
{
    struct {
        const char* selector;
        const char* command;
    } cases[] = {{"ComboBox", "ComboBColor"}, {"ComboBox", "ComboTColor"}, {"RadioPanel", "RadioBColor"}};
    for (const auto& c : cases) {
        ShowForm(c.selector);
        for (int i = 0; i < kRepeats; ++i) {
            lib.SetFile(i & 1 ? "10,20,30" : "30,20,10");
            lib.Command(c.command);
            if ((i & 1023) == 0) HostWindows::Pump(0);
        }
        EXPECT_TRUE(lib.Problems().empty()) << c.command;
    }
    // Still working: the panel takes a new colour and paints it; the list takes one too.
    Cmd("RadioBColor", "0,128,255");
    HostWindows::Pump(50);
    RECT client{};
    GetClientRect(Control(idRadioGroup1), &client);
    EXPECT_EQ(probe::PixelAt(Control(idRadioGroup1), client.right - 5, client.bottom - 5), RGB(0, 128, 255));
    lib.Command("ComboBox");
    Cmd("ComboListStyle", "False");
    Cmd("ComboBColor", "0,128,255");
    Cmd("ComboText", "          ");
    HostWindows::Pump(50);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(Control(idComboBox1), &info));
    RECT field{};
    GetClientRect(info.hwndItem, &field);
    EXPECT_EQ(probe::PixelAt(info.hwndItem, field.right - 4, field.bottom / 2), RGB(0, 128, 255));
}

// A new combo box costs Wine about 13 ms (its list is a top-level window), so these run a few hundred
// times and count windows instead of exhausting a table.
TEST_F(KexletChoiceRepeat, RebuildingCommandsLeaveNoWindowBehind)
{
    ShowForm("ComboBox");
    for (const char* t : {"b", "a", "c"}) Cmd("ComboAdd", t);
    struct {
        const char* command;
        const char* on;
        const char* off;
    } cases[] = {{"ComboSort", "True", "False"}, {"ComboListStyle", "False", "True"}};
    int before = WindowCount();
    for (const auto& c : cases) {
        for (int i = 0; i < 150; ++i) Cmd(c.command, i & 1 ? c.off : c.on);
        HostWindows::Pump(0);
        EXPECT_EQ(WindowCount(), before) << c.command;
    }
    for (int i = 0; i < 300; ++i) Cmd("CheckColumns", nullptr, i & 1);
    EXPECT_EQ(WindowCount(), before);
    // Unsorting keeps the sorted order.
    EXPECT_EQ(ComboItems(Control(idComboBox1)), "a,b,c");
    EXPECT_TRUE(probe::Visible(Control(idComboBox1)));
}

} // namespace
