// The font list, colour palette and shell-folder list through the real DLL: their commands, and their
// events by real clicks with the host's script reading the result during the line.
#include "ChoiceHost.h"
#include "ModalDriver.h"

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Puts the font list, the colour palette and the shell-folder list on a live form, drives them
// with commands and mouse clicks, and compares what the host reads while a script line arrives
// with what the controls hold. Expected values come from the running system: combo entries are
// read by message and colours are copied off the screen. The event tests install the recorder with
// RecordDuringLines, clear seen before a pick or click, and then look at the records it left. The
// COM test runs on a thread of its own, because apartment state belongs to a thread.
class KexletFontColorShell : public ChoiceHost {
protected:
    // Positions in the result equal the combo's item indexes, so a number found with IndexOf can
    // be passed straight to PickEntry. An empty combo gives an empty vector.
    std::vector<std::string> Entries(HWND combo) const
    {
        std::vector<std::string> all;
        int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            // CB_GETLBTEXT is given no buffer size, so an entry has to fit in 511 characters and
            // its terminator.
            char text[512] = {};
            SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            all.emplace_back(text);
        }
        return all;
    }
    // Compares whole strings, case included, and gives the first match or -1.
    static int IndexOf(const std::vector<std::string>& entries, const std::string& text)
    {
        auto it = std::find(entries.begin(), entries.end(), text);
        return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
    }

    // The window's client area as the screen shows it, one colour per pixel, row by row.
    struct Picture {
        int width = 0, height = 0;
        std::vector<COLORREF> pixels;
        // In a picture 320 wide the point 5,2 is element 2 * 320 + 5 = 645. The caller keeps x and
        // y inside the picture.
        COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    };
    // Copies from the screen rather than from the window, so the window must be visible, uncovered
    // and already painted; whatever lies over it would be copied instead.
    static Picture Capture(HWND w)
    {
        Picture p;
        RECT r{};
        GetClientRect(w, &r);
        p.width = r.right;
        p.height = r.bottom;
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        HDC screen = GetDC(nullptr);
        HDC mem = CreateCompatibleDC(screen);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = p.width;
        // A negative height stores the top row first, which is the order At relies on.
        bi.bmiHeader.biHeight = -p.height;
        bi.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the rows need no padding, so the copy loop below can run straight
        // through width * height values.
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(mem, dib);
        BitBlt(mem, 0, 0, p.width, p.height, screen, origin.x, origin.y, SRCCOPY);
        // GDI may still hold the BitBlt in its batch; the bits may be read directly only after a
        // flush.
        GdiFlush();
        auto* px = static_cast<const uint32_t*>(bits);
        for (int i = 0; i < p.width * p.height; ++i) {
            uint32_t v = px[i];
            // A DIB pixel is 0x00RRGGBB, a COLORREF 0x00BBGGRR, so the bytes change places:
            // 0x00FF8000 becomes RGB(255, 128, 0).
            p.pixels.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        }
        // The DIB has to be out of the device context before it can be deleted.
        SelectObject(mem, old);
        DeleteObject(dib);
        DeleteDC(mem);
        ReleaseDC(nullptr, screen);
        return p;
    }
    static std::string RgbText(COLORREF c)
    {
        return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
    }
    // Whether the 7 x 7 square around a point is all one colour: the inside of a colour cell.
    static bool Uniform(const Picture& p, int x, int y)
    {
        // The point must lie at least 3 pixels inside every edge. The click test samples tenths of
        // the size, so in a 320 x 200 picture its points lie 32 to 288 across and 20 to 180 down.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (p.At(x + dx, y + dy) != p.At(x, y)) return false;
        return true;
    }
};

// A leading '@' marks the vertical-writing variant of a font, which is left out here. Returning
// nonzero keeps the enumeration going.
int CALLBACK CollectFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data)
{
    if (font->lfFaceName[0] != '@') reinterpret_cast<std::vector<std::string>*>(data)->push_back(font->lfFaceName);
    return 1;
}

TEST_F(KexletFontColorShell, TheFontListHoldsEachInstalledFamilyOnceSorted)
{
    ShowForm("FontComboBox", 320, 22);
    std::vector<std::string> fonts = Entries(Inner(idKXFontComboBox));
    ASSERT_FALSE(fonts.empty());
    // The order must be strict: equal neighbours, even ones that differ just in case, fail here,
    // so sorting and uniqueness are proved together.
    for (size_t i = 1; i < fonts.size(); ++i)
        EXPECT_EQ(CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, fonts[i - 1].c_str(), -1, fonts[i].c_str(), -1),
                  CSTR_LESS_THAN) << fonts[i - 1] << " / " << fonts[i];
    // The system lists a family once per character set: the list holds each family once.
    std::vector<std::string> families;
    LOGFONTA all{};
    // DEFAULT_CHARSET with an empty face name makes the system enumerate every family in every
    // character set it supports.
    all.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &all, CollectFamily, reinterpret_cast<LPARAM>(&families), 0);
    ReleaseDC(nullptr, screen);
    // The raw enumeration has to contain repeats, or the list holding each family once would prove
    // nothing.
    EXPECT_GT(families.size(), fonts.size());
    // Searching in both directions shows that the two hold the same names, whatever their order
    // and repeats.
    for (const std::string& f : families) EXPECT_NE(IndexOf(fonts, f), -1) << f;
    for (const std::string& f : fonts) EXPECT_NE(IndexOf(families, f), -1) << f;
}

TEST_F(KexletFontColorShell, FontComboSelItemChoosesWithoutAnEvent)
{
    ShowForm("FontComboBox", 320, 22);
    HWND combo = Inner(idKXFontComboBox);
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    RecordDuringLines();
    const struct {
        int index;
        // What CB_GETCURSEL gives afterwards; -1 means that no entry is selected.
        int chosen;
    } cases[] = {{2, 2}, {0, 0}, {-1, -1}, {1, 1}, {count, -1}, {count - 1, count - 1}, {1 << 30, -1},
                 {INT32_MIN, -1}};
    // The order matters: 0 is selected before -1 is tried and 1 before count, so those cases show
    // that an index out of range clears an existing selection instead of keeping it. With three
    // fonts, 3 clears and 2 selects the last.
    for (const auto& c : cases) {
        EXPECT_EQ(Cmd("FontComboSelItem", nullptr, c.index), "Done") << c.index;
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.chosen) << c.index;
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(windows.Lines().empty());

    // The two display styles write no result.
    MarkFileResult();
    EXPECT_EQ(Run("FontComboFontSample"), "mark");
    HostWindows::Pump(50);
    EXPECT_EQ(Run("FontComboFontName"), "mark");
}

TEST_F(KexletFontColorShell, PickingAFontReportsItsNameBeforeTheLine)
{
    ShowForm("FontComboBox", 320, 22);
    HWND combo = Inner(idKXFontComboBox);
    std::vector<std::string> fonts = Entries(combo);
    // A minimal system has three families (Wine's own fonts); the cases need no more.
    ASSERT_GE(fonts.size(), 3u);
    RecordDuringLines();
    const struct {
        const char* script;
        const char* style;
        int entry;
        const char* line;
    } cases[] = {
        {"", "FontComboFontName", 1, "RunScript(\"FontState\")"},
        {"Faces", "FontComboFontSample", 2, "RunScript(\"Faces\")"},
        {"", "FontComboFontName", 0, "RunScript(\"FontState\")"},
    };
    for (const auto& c : cases) {
        // An empty name brings back the default line: the third case follows one that had set
        // "Faces" and expects "FontState" again.
        Cmd("FontComboBoxScript", c.script);
        lib.Command(c.style);
        // Cleared after the two commands, so that the record counted below can come from the pick
        // alone.
        seen.clear();
        PickEntry(combo, c.entry);
        ASSERT_EQ(seen.size(), 1u) << c.entry;
        EXPECT_EQ(seen[0].line, c.line);
        // The file text was copied while the line was being handled, so a name stored after the
        // line would not match.
        EXPECT_EQ(seen[0].file, fonts[static_cast<size_t>(c.entry)]);
    }
}

TEST_F(KexletFontColorShell, ClickingACellReportsItsColourBeforeTheLine)
{
    ShowForm("ColorPicker", 320, 200);
    HWND palette = Control(idKXColorPicker);
    // One picture from before the first click supplies all the expected colours, so nothing a
    // click changes on the palette can affect them.
    Picture before = Capture(palette);
    RecordDuringLines();
    Cmd("ColorPickerScript", "Paint");
    int hits = 0;
    for (int fy : {1, 3, 5, 7, 9}) {
        for (int fx : {1, 4, 7, 9}) {
            int x = before.width * fx / 10, y = before.height * fy / 10;
            // The face colour is the palette's background, where no cell lies.
            if (!Uniform(before, x, y) || before.At(x, y) == GetSysColor(COLOR_BTNFACE)) continue;
            seen.clear();
            input::ClickClient(palette, x, y);
            HostWindows::Pump(30);
            ASSERT_EQ(seen.size(), 1u) << x << "," << y;
            EXPECT_EQ(seen[0].line, "RunScript(\"Paint\")");
            EXPECT_EQ(seen[0].file, RgbText(before.At(x, y))) << x << "," << y;
            // Points on the background or on a cell's edge are skipped, so the hits are counted:
            // at least 8 of the 20 sample points must have been clicked for the test to mean
            // anything.
            ++hits;
        }
    }
    EXPECT_GE(hits, 8);
    // The lowered border: dark above and left, light below and right.
    Picture now = Capture(palette);
    EXPECT_EQ(now.At(0, now.height / 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(now.At(now.width - 1, now.height / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(KexletFontColorShell, TheCustomEntryAsksForAColourAndReportsIt)
{
    ShowForm("ColorPicker", 320, 200);
    HWND palette = Control(idKXColorPicker);
    MarkFileResult();
    // A rejected argument must also leave the palette as it is. Had "yes" shown the entry, the two
    // pictures below would be equal and no changed pixel would be found.
    EXPECT_EQ(Cmd("ColorPickerShowCustom", "yes"), "Error");
    HostWindows::Pump(50);
    Picture without = Capture(palette);
    EXPECT_EQ(Cmd("ColorPickerShowCustom", "True"), "Done");
    HostWindows::Pump(50);
    Picture with = Capture(palette);
    // The custom entry is what the switch added: the middle of the pixels that changed.
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (with.At(x, y) != without.At(x, y)) sx += x, sy += y, ++n;
    // Also keeps the division below from having a zero divisor.
    ASSERT_GT(n, 50);
    // The average position of the changed pixels: columns 10 to 19, equally filled, give 145 / 10
    // = 14.
    int cx = static_cast<int>(sx / n), cy = static_cast<int>(sy / n);

    RecordDuringLines();
    const struct {
        int button;
        // Cancel must send no line, so rgb is compared just for the OK case.
        size_t lines;
        const char* rgb;
    } cases[] = {{IDCANCEL, 0, ""}, {IDOK, 1, "255,128,0"}};
    for (const auto& c : cases) {
        seen.clear();
        ModalDriver driver;
        // The dialog's answer is prepared before the click that opens it.
        driver.Then(ModalDriver::PickColor(255, 128, 0, c.button));
        input::ClickClient(palette, cx, cy);
        for (int i = 0; i < 40 && !driver.Done(); ++i) HostWindows::Pump(50);
        // Pumps on after the dialog is answered, so that the line can arrive after OK and an
        // unwanted one would show up after Cancel.
        HostWindows::Pump(100);
        EXPECT_TRUE(driver.Done());
        ASSERT_EQ(seen.size(), c.lines) << c.button;
        if (c.lines) {
            EXPECT_EQ(seen[0].line, "RunScript(\"ColorPState\")");
            EXPECT_EQ(seen[0].file, c.rgb);
        }
    }
    // Hidden again, the entry is gone: the palette looks as before.
    EXPECT_EQ(Cmd("ColorPickerShowCustom", "0"), "Done");
    HostWindows::Pump(50);
    Picture again = Capture(palette);
    EXPECT_EQ(again.At(cx, cy), without.At(cx, cy));
}

TEST_F(KexletFontColorShell, TheSwitchCommandsAnswerErrorWithoutAForm)
{
    EXPECT_EQ(Cmd("FontComboSelItem", nullptr, 1), "Error");
    EXPECT_EQ(Cmd("ColorPickerShowCustom", "True"), "Error");
    MarkFileResult();
    EXPECT_EQ(Run("FontComboFontSample"), "mark");
    EXPECT_EQ(Run("FontComboFontName"), "mark");
    EXPECT_TRUE(lib.Problems().empty());
}

TEST_F(KexletFontColorShell, TheShellListIsFilledWhenShownAndReportsPaths)
{
    // The steps are done one by one so that the combo can be examined between Show and its own
    // selector.
    lib.SetParentWindow(windows.Top());
    lib.Draw(10, 10, 320, 22);
    lib.Command("Show");
    HostWindows::Pump(0);
    form = probe::Form(windows.Top());
    HWND combo = Inner(idKXShellCombo);
    // Not yet shown: the shell has not been asked.
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
    lib.Command("ShellCombo");
    HostWindows::Pump(0);
    input::Activate(windows.Top());
    std::vector<std::string> entries = Entries(combo);
    ASSERT_GT(entries.size(), 2u);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);

    // Searches for part of an entry, where the rest of the text depends on the system; gives the
    // first hit or -1.
    auto find = [&](const char* part) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    int drive = find("(C:)"), computer = find("My Computer");
    ASSERT_NE(drive, -1);
    ASSERT_NE(computer, -1);
    // The CD-ROM drive is listed by its path: its label is not read.
    EXPECT_NE(IndexOf(entries, "D:\\"), -1);

    RecordDuringLines();
    const struct {
        const char* script;
        int entry;
        const char* line;
        const char* path;
    } cases[] = {
        {"", drive, "RunScript(\"ShellCState\")", "C:\\"},
        {"Folder", computer, "RunScript(\"Folder\")", ""},
        {"", IndexOf(entries, "D:\\"), "RunScript(\"ShellCState\")", "D:\\"},
    };
    for (const auto& c : cases) {
        Cmd("ShellComboScript", c.script);
        // My Computer has no file system path and reports an empty one. The mark tells a result
        // written as empty from one not written at all.
        MarkFileResult();
        seen.clear();
        PickEntry(combo, c.entry);
        ASSERT_EQ(seen.size(), 1u) << entries[static_cast<size_t>(c.entry)];
        EXPECT_EQ(seen[0].line, c.line);
        EXPECT_EQ(seen[0].file, c.path);
    }
}

} // namespace

namespace {

// COM's state on this thread, seen through whether a multithreaded apartment can start here now.
HRESULT TryMultithreaded()
{
    HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // S_FALSE counts as success too and must be balanced; RPC_E_CHANGED_MODE added nothing, so it
    // must not be.
    if (SUCCEEDED(hr)) CoUninitialize();
    return hr;
}

TEST_F(KexletFontColorShell, ComAndOleLastAsLongAsAFormAndOnlyWhatWasStartedIsReleased)
{
    // On a thread of its own, which no earlier form has touched; the host's windows live there too.
    std::vector<HRESULT> seen;
    std::thread host([&] {
        seen.push_back(TryMultithreaded());
        {
            HostWindows first;
            lib.SetParentWindow(first.Top());
            lib.Command("ShellCombo");
            HostWindows::Pump(0);
            // RPC_E_CHANGED_MODE is expected here: while the form lives, the thread is in a
            // single-threaded apartment.
            seen.push_back(TryMultithreaded());
            first.DestroyTop();
            HostWindows::Pump(50);
            seen.push_back(TryMultithreaded());
        }
        // A host thread already in another apartment keeps it: nothing is released that was not started.
        seen.push_back(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        HostWindows second;
        lib.SetParentWindow(second.Top());
        lib.Command("ShellCombo");
        HostWindows::Pump(0);
        second.DestroyTop();
        HostWindows::Pump(50);
        // S_FALSE shows that the thread is still in the multithreaded apartment. Had the form
        // released a reference it did not take, the apartment would have ended and this would give
        // S_OK.
        seen.push_back(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        // One call for each of the two direct CoInitializeEx calls above. The S_OK that follows
        // shows that the form left no reference of its own behind.
        CoUninitialize();
        CoUninitialize();
        seen.push_back(TryMultithreaded());
    });
    host.join();
    EXPECT_EQ(seen, (std::vector<HRESULT>{S_OK, RPC_E_CHANGED_MODE, S_OK, S_OK, S_FALSE, S_OK}));
}

} // namespace
