// Benchmark, not a test: quillpad's text commands with texts of a megabyte and more (SetContent,
// AddLine, SetFontSize after SetContent, SetPass, and LoadFromFile once the DLL has it) through
// quillpad.dll's exports, against the raw message each wraps (WM_SETTEXT, EM_SETSEL + EM_REPLACESEL,
// WM_SETFONT; reading the file and WM_SETTEXT) sent to a bare edit control of
// the same styles, size and font in the same host window. Prints both and their ratio, in one run.
// Arguments: the sizes in kilobytes (1024 10240), then "quick" to leave out the texts in one line
// with word wrap, whose cost grows with the square of the line's length.
#include "BenchSupport.h"
#include "HostWindows.h"
#include "PluginLibrary.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLeft = 10;
constexpr int kTop = 20;
constexpr int kWidth = 400;
constexpr int kHeight = 300;

enum class Shape { Lines, OneLine, Binary };

// 80-character lines as in a text file, one line without a break, or binary bytes with a line feed
// every 80 bytes or less.
std::string MakeText(Shape shape, size_t size)
{
    std::string text(size, 'x');
    for (size_t i = 0; i < size; ++i) {
        switch (shape) {
        case Shape::Lines:
            text[i] = i % 82 == 80 ? '\r' : i % 82 == 81 ? '\n' : static_cast<char>('a' + i % 26);
            break;
        case Shape::OneLine:
            text[i] = static_cast<char>('a' + i % 26);
            break;
        case Shape::Binary:
            text[i] = static_cast<char>(1 + (i * 2654435761u >> 7) % 255);
            if (i % 80 == 79) text[i] = '\n';
            break;
        }
    }
    return text;
}

const char* NameOf(Shape shape)
{
    return shape == Shape::Lines ? "80-char lines" : shape == Shape::OneLine ? "one line" : "binary";
}

HFONT TahomaPoints(int points)
{
    HDC screen = GetDC(nullptr);
    int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return CreateFontA(-MulDiv(points, ppi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
}

// A bare edit control styled as the memo (or the password box) is, in the host's window.
HWND BareEdit(HWND parent, bool memo, bool wrap, HFONT font)
{
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (memo) style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | (wrap ? 0 : ES_AUTOHSCROLL);
    else style |= ES_AUTOHSCROLL | ES_PASSWORD;
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", style, kLeft, kTop, kWidth, kHeight, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    HostWindows::Pump(0);
    return edit;
}

// Times one step, its pending paint included.
template <class F>
double Time(F step)
{
    double t0 = Now();
    step();
    HostWindows::Pump(0);
    return Now() - t0;
}

void Report(const char* what, const std::string& text, Shape shape, bool wrap, double ours, double raw,
            const char* rawName)
{
    std::printf("%-26s %6zu KB %-13s wrap %-3s  command %8.3f s   %-24s %8.3f s   ratio %5.2f\n", what,
                text.size() / 1024, NameOf(shape), wrap ? "on" : "off", ours, rawName, raw, raw > 0 ? ours / raw : 0.0);
    std::fflush(stdout);
}

class Bench {
public:
    bool Open()
    {
        if (!lib.Load()) return false;
        lib.SetParentWindow(windows.Top());
        lib.Draw(kLeft, kTop, kWidth, kHeight);
        lib.Command("Show");
        HostWindows::Pump(0);
        font12 = TahomaPoints(12);
        font10 = TahomaPoints(10);
        return true;
    }

    HWND Form() const { return FindWindowExA(windows.Top(), nullptr, "QuillpadForm", nullptr); }

    void Memo(const std::string& text, Shape shape, bool wrap)
    {
        lib.SetData(wrap ? 1 : 0);
        lib.Command("WordWrap");
        lib.Command("PassBoxHide");
        lib.Command("Clear");
        lib.SetData(10);
        lib.Command("SetFontSize");
        ShowWindow(Form(), SW_SHOWNA);
        HostWindows::Pump(0);

        double ours = Time([&] {
            lib.SetFile(text.c_str());
            lib.Command("SetContent");
        });
        double font = Time([&] {
            lib.SetData(12);
            lib.Command("SetFontSize");
        });
        lib.Command("Clear");
        HostWindows::Pump(0);
        double add = Time([&] {
            lib.SetFile(text.c_str());
            lib.Command("AddLine");
        });
        lib.Command("Clear");
        ShowWindow(Form(), SW_HIDE);

        HWND edit = BareEdit(windows.Top(), true, wrap, font10);
        double raw = Time([&] { SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); });
        double rawFont = Time([&] { SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font12), TRUE); });
        SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font10), TRUE);
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        HostWindows::Pump(0);
        double rawAdd = Time([&] {
            SendMessageA(edit, EM_SETSEL, 0, 0);
            SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
        });
        DestroyWindow(edit);
        HostWindows::Pump(0);
        if (lib.Has("LoadFromFile")) LoadFile(text, shape, wrap);
        Report("SetContent", text, shape, wrap, ours, raw, "WM_SETTEXT");
        Report("SetFontSize after it", text, shape, wrap, font, rawFont, "WM_SETFONT");
        Report("AddLine into an empty memo", text, shape, wrap, add, rawAdd, "EM_SETSEL+EM_REPLACESEL");
    }

    // LoadFromFile against reading the file and WM_SETTEXT, the file written once beforehand.
    void LoadFile(const std::string& text, Shape shape, bool wrap)
    {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        std::string path = std::string(folder) + "bench_largetext.txt";
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        lib.SetData(wrap ? 1 : 0);
        lib.Command("WordWrap");
        lib.Command("Clear");
        ShowWindow(Form(), SW_SHOWNA);
        HostWindows::Pump(0);
        double ours = Time([&] {
            lib.SetFile(path.c_str());
            lib.Command("LoadFromFile");
        });
        lib.Command("Clear");
        ShowWindow(Form(), SW_HIDE);
        HWND edit = BareEdit(windows.Top(), true, wrap, font10);
        double raw = Time([&] {
            std::string read(text.size(), '\0');
            FILE* in = std::fopen(path.c_str(), "rb");
            if (in) {
                read.resize(std::fread(read.data(), 1, read.size(), in));
                std::fclose(in);
            }
            SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(read.c_str()));
        });
        DestroyWindow(edit);
        DeleteFileA(path.c_str());
        HostWindows::Pump(0);
        Report("LoadFromFile", text, shape, wrap, ours, raw, "fread+WM_SETTEXT");
    }

    void PassBox(const std::string& text, Shape shape)
    {
        lib.Command("ClearPass");
        lib.Command("PassBox");
        ShowWindow(Form(), SW_SHOWNA);
        HostWindows::Pump(0);
        double ours = Time([&] {
            lib.SetFile(text.c_str());
            lib.Command("SetPass");
        });
        lib.Command("ClearPass");
        lib.Command("PassBoxHide");
        ShowWindow(Form(), SW_HIDE);
        HWND edit = BareEdit(windows.Top(), false, false, font10);
        double raw = Time([&] { SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); });
        DestroyWindow(edit);
        HostWindows::Pump(0);
        Report("SetPass", text, shape, false, ours, raw, "WM_SETTEXT (password)");
    }

    HostWindows windows{820, 640};
    PluginLibrary lib{"quillpad.dll"};
    HFONT font12 = nullptr;
    HFONT font10 = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<size_t> sizes;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "quick") == 0) quick = true;
        else sizes.push_back(std::strtoul(argv[i], nullptr, 10) * 1024);
    }
    if (sizes.empty()) sizes = {1024 * 1024, 10 * 1024 * 1024};

    Bench bench;
    if (!bench.Open()) {
        std::fprintf(stderr, "quillpad.dll not found beside the benchmark\n");
        return 1;
    }
    if (!bench.lib.Has("LoadFromFile")) std::printf("LoadFromFile is not in this build of quillpad.dll: not measured\n");
    for (size_t size : sizes) {
        for (Shape shape : {Shape::Lines, Shape::Binary, Shape::OneLine}) {
            // Binary text costs Wine's edit control about 30 times what letters cost: a megabyte is enough.
            if (shape == Shape::Binary && size > 1024 * 1024) continue;
            std::string text = MakeText(shape, size);
            bench.Memo(text, shape, false);
            if (shape != Shape::OneLine) bench.Memo(text, shape, true);
        }
        bench.PassBox(MakeText(Shape::OneLine, size), Shape::OneLine);
    }
    // A wrapped line costs the square of its length: a few sizes show the growth that puts a megabyte
    // in one line at minutes.
    if (!quick)
        for (size_t size : {8 * 1024, 16 * 1024, 32 * 1024}) bench.Memo(MakeText(Shape::OneLine, size), Shape::OneLine, true);
    for (const std::string& p : bench.lib.Problems()) std::fprintf(stderr, "problem: %s\n", p.c_str());
    bench.windows.DestroyTop();
    HostWindows::Pump(0);
    bench.lib.Unload();
    return 0;
}
