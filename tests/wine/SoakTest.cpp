// Soak: every styling command of each control family repeated, and each list or text filled to a large
// size and cleared again and again, with the process's GDI objects, windows and private bytes taken
// after a first round and at the end. A family is one line of the table. The short form runs in the
// tests; scripts/soak.sh sets MMB_SOAK_REPEATS, MMB_SOAK_FILL_SCALE, MMB_SOAK_CYCLES and MMB_SOAK_UNLOADS for the
// long form.
#include "HostWindows.h"
#include "PluginLibrary.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Setting(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}

// Wine's GetGuiResources answers 0, so the GDI objects are counted in the handle table itself: every
// live entry answers GetObjectType by its index alone.
int GdiObjects()
{
    int count = 0;
    for (uintptr_t i = 1; i < 0x10000; ++i)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(i))) ++count;
    return count;
}

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM param)
{
    ++*reinterpret_cast<int*>(param);
    EnumChildWindows(hwnd, CountWindow, param);
    return TRUE;
}

int ThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Committed private memory, summed over the address space (Wine's process counters leave it 0).
size_t PrivateBytes()
{
    size_t total = 0;
    MEMORY_BASIC_INFORMATION info{};
    for (auto p = static_cast<const char*>(nullptr); VirtualQuery(p, &info, sizeof info) == sizeof info;
         p = static_cast<const char*>(info.BaseAddress) + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
        if (info.RegionSize == 0) break;
    }
    return total;
}

struct Resources {
    int gdi;
    int windows;
    size_t privateBytes;
};

Resources Take()
{
    HostWindows::Pump(0);
    return {GdiObjects(), ThreadWindows(), PrivateBytes()};
}

// One command with its arguments, two of each so that every round changes something.
struct Styling {
    const char* command;
    const char* text[2];
    int32_t number[2];
};

struct Family {
    const char* dll;
    const char* selector;           // shows the control (kexlet), empty for quillpad's memo
    std::vector<Styling> styling;   // each repeated
    Styling fill;                   // adds one item (or line) per call
    const char* clear;
    const char* count;              // gives the number of items in DataResult, or null
    int items;                      // items of one fill in the short form
};

// The styling commands pass a text and a number; those that read neither ignore them.
const Family kFamilies[] = {
    {"kexlet.dll", "ComboBox",
     {{"ComboBColor", {"10,20,30", "30,20,10"}, {0, 0}},
      {"ComboTColor", {"200,0,0", "0,0,200"}, {0, 0}},
      {"ComboEnabled", {"False", "True"}, {0, 0}},
      {"ComboListStyle", {"True", "False"}, {0, 0}}},
     {"ComboAdd", {"drop-down entry", "another entry"}, {0, 0}}, "ComboClear", "CItemCount", 200},
    {"kexlet.dll", "ColorBox", {{"ColorEnabled", {"False", "True"}, {0, 0}}}, {nullptr, {}, {}}, nullptr, nullptr, 0},
    {"kexlet.dll", "CheckList",
     {{"CheckColumns", {"", ""}, {2, 0}},
      {"CheckListEnabled", {"False", "True"}, {0, 0}},
      {"CheckEnabled", {"False", "True"}, {0, 0}},
      {"CheckSet", {"True", "False"}, {0, 0}}},
     {"CheckAdd", {"check entry", "another entry"}, {0, 0}}, "CheckClear", "CheckCount", 300},
    {"kexlet.dll", "RadioPanel",
     {{"RadioBColor", {"10,20,30", "30,20,10"}, {0, 0}},
      {"RadioPanelCaption", {"Caption", "Other caption"}, {0, 0}},
      {"RadioColumns", {"", ""}, {3, 1}},
      {"RadioEnabled", {"False", "True"}, {0, 0}},
      {"RadioPanelEnabled", {"False", "True"}, {0, 0}},
      {"RadioChecked", {"True", "False"}, {0, 0}}},
     {"RadioAdd", {"radio entry", "another entry"}, {0, 0}}, "RadioClear", "RadioCount", 40},
    {"kexlet.dll", "ListView",
     {{"LVBColor", {"10,20,30", "30,20,10"}, {0, 0}},
      {"LVGridLines", {"False", "True"}, {0, 0}},
      {"LVCheckB", {"True", "False"}, {0, 0}},
      {"LVShowHeaders", {"False", "True"}, {0, 0}},
      {"LVMultiSel", {"True", "False"}, {0, 0}}},
     {"LVAddVal", {"caption;cell;cell", ";"}, {0, 0}}, "LVClear", "LVItemCount", 300},
    // The grid is made 1,000 x 1,000 by its count command (two rounds give both counts), then filled ten
    // cells a row.
    {"kexlet.dll", "StringGrid",
     {{"SGRowColCount", {"", ""}, {1000, 1000}},
      {"SGBColor", {"10,20,30", "30,20,10"}, {0, 0}},
      {"SGSetFixColor", {"200,0,0", "0,0,200"}, {0, 0}},
      {"SGLineWidth", {"", ""}, {2, 1}},
      {"SGSizingEditingEnabled", {"False", "True"}, {0, 0}}},
     {"SGSetCell", {"grid cell", "another cell"}, {0, 0}}, "SGClear", nullptr, 500},
    {"quillpad.dll", "",
     {{"SetColor", {"10,20,30", "30,20,10"}, {0, 0}},
      {"SetFontColor", {"200,0,0", "0,0,200"}, {0, 0}},
      {"SetFont", {"Liberation Sans", "Tahoma"}, {0, 0}},
      {"SetFontSize", {"", ""}, {9, 11}},
      {"SetBorder", {"None", "Bevel"}, {0, 0}},
      {"ScrollStyle", {"Both", "None"}, {0, 0}},
      {"WordWrap", {"", ""}, {0, 1}}},
     {"AddLine", {"a line of the memo", "another line"}, {0, 0}}, "Clear", nullptr, 60},
    {"quillpad.dll", "",
     {{"PassBoxColor", {"10,20,30", "30,20,10"}, {0, 0}},
      {"PassFontColor", {"200,0,0", "0,0,200"}, {0, 0}},
      {"PassFont", {"Liberation Sans", "Tahoma"}, {0, 0}},
      {"PassFontSize", {"", ""}, {9, 11}},
      {"SetMaskChar", {"#", "*"}, {0, 0}}},
     {"SetPass", {"secret", "other secret"}, {0, 0}}, "ClearPass", nullptr, 50},
};

class Soak : public ::testing::TestWithParam<Family> {
protected:
    void TearDown() override
    {
        windows.DestroyTop();
        HostWindows::Pump(0);
        lib.reset();
    }

    void Call(const Styling& s, int i)
    {
        lib->SetData(s.number[i & 1]);
        lib->SetFile(s.text[i & 1]);
        lib->Command(s.command);
        if ((i & 255) == 0) HostWindows::Pump(0);
    }

    // One round of everything the family has: each styling command, then fills and clears.
    void Round(const Family& f, int repeats, int fill, int cycles)
    {
        for (const Styling& s : f.styling)
            if (lib->Has(s.command))
                for (int i = 0; i < repeats; ++i) Call(s, i);
        if (!f.fill.command || !lib->Has(f.fill.command)) return;
        for (int c = 0; c < cycles; ++c) {
            for (int i = 0; i < fill; ++i) {
                // Row and column for the commands that address a cell; the others take no number.
                lib->SetData(i / 10);
                lib->SetData(i % 10);
                lib->SetFile(f.fill.text[i & 1]);
                lib->Command(f.fill.command);
            }
            HostWindows::Pump(0);
            if (f.count) {
                lib->Command(f.count);
                EXPECT_EQ(lib->GetData(), fill) << f.fill.command;
            }
            lib->Command(f.clear);
            HostWindows::Pump(0);
        }
    }

    HostWindows windows;
    std::unique_ptr<PluginLibrary> lib;
};

TEST(SoakCounting, TheHandleTableCountsEveryObject)
{
    int before = GdiObjects();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(GdiObjects(), before + 1);
    DeleteObject(brush);
    EXPECT_EQ(GdiObjects(), before);
}

TEST_P(Soak, HandlesAndMemoryStayFlat)
{
    const Family& f = GetParam();
    const int repeats = Setting("MMB_SOAK_REPEATS", 50);
    const int fill = f.items * Setting("MMB_SOAK_FILL_SCALE", 1);
    const int cycles = Setting("MMB_SOAK_CYCLES", 2);
    ASSERT_NE(windows.Top(), nullptr) << "no display";
    lib = std::make_unique<PluginLibrary>(f.dll);
    ASSERT_TRUE(lib->Load());
    lib->SetParentWindow(windows.Top());
    lib->Draw(10, 10, 400, 300);
    if (*f.selector) lib->Command(f.selector);
    lib->Command("Show");
    HostWindows::Pump(0);

    // The first round makes what every later one replaces (a brush per colour, a font per face) and
    // lets Wine's own caches grow to their size for a fill this large (window DCs with their regions
    // for the radio buttons, the check boxes' bitmaps): those stay the same however long the soak runs.
    Round(f, 2, fill, 1);
    Resources start = Take();
    Round(f, repeats, fill, cycles);
    Resources end = Take();
    std::printf("[ soak    ] %s %s: %d repeats, %d x %d items: GDI %d -> %d, windows %d -> %d, private KB %zu -> %zu\n",
                f.dll, f.selector, repeats, cycles, fill, start.gdi, end.gdi, start.windows, end.windows,
                start.privateBytes / 1024, end.privateBytes / 1024);
    EXPECT_EQ(end.gdi, start.gdi);
    EXPECT_EQ(end.windows, start.windows);
    // The heap keeps what a fill once needed; growth beyond that would be a leak per call.
    EXPECT_LT(end.privateBytes, start.privateBytes + 8u * 1024 * 1024);
    for (const std::string& p : lib->Problems()) ADD_FAILURE() << p;
}

std::string NameOf(const ::testing::TestParamInfo<Family>& info)
{
    std::string name = std::string(info.param.dll).substr(0, 3) + "_" +
                       (*info.param.selector ? info.param.selector : info.param.fill.command);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Families, Soak, ::testing::ValuesIn(kFamilies), NameOf);

// Unloading under load: the library goes while its forms are shown and filled. What it made goes
// with it, so loading and unloading again and again leaves the process as it was.
class UnloadSoak : public ::testing::TestWithParam<const char*> {};

TEST_P(UnloadSoak, LoadingAndUnloadingLeavesNothingBehind)
{
    HostWindows windows;
    auto cycle = [&] {
        PluginLibrary lib(GetParam());
        ASSERT_TRUE(lib.Load());
        lib.SetParentWindow(windows.Top());
        lib.Draw(10, 10, 400, 300);
        // Every display control once (kexlet), each made to paint; quillpad's memo with text.
        for (const auto& e : lib.Exports()) {
            const Family* f = nullptr;
            for (const Family& family : kFamilies)
                if (e.first == family.selector) f = &family;
            if (!f) continue;
            lib.Command(e.first);
            lib.Command("Show");
            lib.SetFile("an item");
            if (f->fill.command) lib.Command(f->fill.command);
            HostWindows::Pump(0);
        }
        lib.SetFile("a line");
        if (lib.Has("AddLine")) lib.Command("AddLine");
        lib.Command("Show");
        HostWindows::Pump(0);
        lib.Unload();
        HostWindows::Pump(0);
    };
    cycle();
    cycle();
    Resources start = Take();
    const int cycles = Setting("MMB_SOAK_UNLOADS", 30);
    for (int i = 0; i < cycles; ++i) cycle();
    Resources end = Take();
    std::printf("[ soak    ] %s: %d loads and unloads: GDI %d -> %d, windows %d -> %d, private KB %zu -> %zu\n",
                GetParam(), cycles, start.gdi, end.gdi, start.windows, end.windows, start.privateBytes / 1024,
                end.privateBytes / 1024);
    EXPECT_EQ(end.gdi, start.gdi);
    EXPECT_EQ(end.windows, start.windows);
    // The heap may take one more block for itself, and the static thread library keeps under 400 bytes
    // per load, but no more: the C++ runtime's own buffer once left 19 KB at every unload.
    EXPECT_LT(end.privateBytes, start.privateBytes + 256u * 1024 + static_cast<size_t>(cycles) * 1024);
}

INSTANTIATE_TEST_SUITE_P(Dlls, UnloadSoak, ::testing::Values("kexlet.dll", "quillpad.dll"));

} // namespace
