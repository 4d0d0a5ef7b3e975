// Benchmark, not a test: the string grid through kexlet.dll's exports against the raw Win32 work it wraps,
// each pair measured in one run and printed with its ratio.
//   paint:  a full repaint of a 100,000 x 20 grid scrolled to the middle (and of a 1,000-row grid), against
//           a bare window whose WM_PAINT draws the same visible cells with ExtTextOut from a dense store;
//   set:    SGSetCell (SetFile, SetData, SetData, command) against a store write plus InvalidateRect and
//           UpdateWindow of that cell, for cells in view and for a fill that is mostly out of view;
//   save:   SGSaveToFile of 10^6 short cells against one WriteFile of the same bytes (and with a flush);
//   delrow: 1,000 SGDelRow on a 10,000 x 10 grid against erasing rows of a row-major store.
// Arguments: the number of paints (200), then the parts to run (any of paint, set, save, delrow; all).
#include "BenchSupport.h"
#include "ComponentIds.h"
#include "HostWindows.h"
#include "PluginLibrary.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kColWidth = 65;
constexpr int kRowHeight = 25;
constexpr int kLine = 1;

void Report(const char* what, int count, double viaExports, const char* rawName, double raw)
{
    std::printf("%s: %d\n", what, count);
    std::printf("  through the exports: %10.2f us each\n", viaExports / count * 1e6);
    std::printf("  %-19s %10.2f us each\n", (std::string(rawName) + ":").c_str(), raw / count * 1e6);
    std::printf("  ratio:               %10.2f\n", raw > 0 ? viaExports / raw : 0.0);
}

// The bare window: a dense store, the same cell sizes, one fixed row and column, drawn cell by cell with
// ExtTextOut (background, text and the two lines of each cell).
struct RawGrid {
    int rows = 0, cols = 0, firstRow = 1;
    std::vector<std::string> cells;
    HFONT font = nullptr;
    HWND hwnd = nullptr;

    std::string& At(int r, int c) { return cells[static_cast<size_t>(r) * cols + c]; }
    RECT CellRect(int r, int c) const
    {
        int x = c * (kColWidth + kLine);
        int y = r == 0 ? 0 : (r < firstRow ? -1000 : (r - firstRow + 1) * (kRowHeight + kLine));
        return RECT{x, y, x + kColWidth, y + kRowHeight};
    }
    void Paint(HDC dc, const RECT& area)
    {
        RECT client{};
        GetClientRect(hwnd, &client);
        HGDIOBJ old = SelectObject(dc, font);
        COLORREF window = GetSysColor(COLOR_WINDOW), face = GetSysColor(COLOR_BTNFACE),
                 line = GetSysColor(COLOR_BTNSHADOW);
        auto fill = [dc](const RECT& r, COLORREF color) {
            SetBkColor(dc, color);
            ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        };
        for (int i = 0; i < rows; ++i) {
            int r = i == 0 ? 0 : firstRow + i - 1;
            if (r >= rows) break;
            RECT first = CellRect(r, 0);
            if (first.top >= client.bottom) break;
            if (first.top >= area.bottom || first.bottom + kLine <= area.top) continue;
            for (int c = 0; c < cols; ++c) {
                RECT cell = CellRect(r, c);
                if (cell.left >= client.right) break;
                bool fixed = r == 0 || c == 0;
                SetBkColor(dc, fixed ? face : window);
                const std::string& s = At(r, c);
                ExtTextOutA(dc, cell.left + 2, cell.top + 2, ETO_OPAQUE | ETO_CLIPPED, &cell, s.data(),
                            static_cast<UINT>(s.size()), nullptr);
                fill(RECT{cell.right, cell.top, cell.right + kLine, cell.bottom + kLine}, line);
                fill(RECT{cell.left, cell.bottom, cell.right, cell.bottom + kLine}, line);
            }
        }
        SelectObject(dc, old);
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<RawGrid*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (msg == WM_ERASEBKGND) return 1;
        if (msg == WM_PAINT && self) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            self->Paint(dc, ps.rcPaint);
            EndPaint(hwnd, &ps);
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    bool Create(HWND parent, int r, int c, HFONT f)
    {
        rows = r;
        cols = c;
        font = f;
        cells.assign(static_cast<size_t>(r) * c, std::string());
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "GridBenchRaw";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, "GridBenchRaw", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                               10, 10, kWidth, kHeight, parent, nullptr, wc.hInstance, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return hwnd != nullptr;
    }
};

std::string CellText(int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); }

class Bench {
public:
    bool Start()
    {
        if (!lib.Load()) return false;
        lib.SetParentWindow(windows.Top());
        lib.Draw(10, 10, kWidth, kHeight);
        lib.Command("StringGrid");
        lib.Command("Show");
        // The raw window's cell sizes and lines.
        Sized(kRowHeight, kColWidth);
        HostWindows::Pump(50);
        HWND form = FindWindowExA(windows.Top(), nullptr, nullptr, kFormCaption);
        grid = GetDlgItem(form, idStringGrid1);
        return grid != nullptr;
    }
    void Push2(int first, int second)
    {
        lib.SetData(first);
        lib.SetData(second);
    }
    void Sized(int rowHeight, int colWidth)
    {
        Push2(rowHeight, colWidth);
        lib.Command("SGSetCellsHeightWidth");
    }
    void Resize(int rows, int cols)
    {
        Push2(rows, cols);
        lib.Command("SGRowColCount");
    }
    void SetCell(int r, int c, const std::string& text)
    {
        lib.SetFile(text.c_str());
        Push2(r, c);
        lib.Command("SGSetCell");
    }
    // The view's first scrolling row, as a released thumb sets it.
    void ScrollTo(HWND hwnd, int firstRow)
    {
        SetScrollPos(hwnd, SB_VERT, firstRow - 1, FALSE);
        SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    }
    static double TimePaints(HWND hwnd, int paints)
    {
        double t0 = Now();
        for (int i = 0; i < paints; ++i) {
            InvalidateRect(hwnd, nullptr, FALSE);
            UpdateWindow(hwnd);
        }
        return Now() - t0;
    }

    HostWindows windows;
    PluginLibrary lib{"kexlet.dll"};
    HWND grid = nullptr;
};

void PaintBench(Bench& b, int rows, int paints)
{
    const int cols = 20;
    b.Resize(rows, cols);
    RawGrid raw;
    raw.Create(b.windows.Top(), rows, cols, reinterpret_cast<HFONT>(SendMessageA(b.grid, WM_GETFONT, 0, 0)));
    ShowWindow(raw.hwnd, SW_HIDE);
    // Only the cells near the view hold texts; a grid that paints only what shows needs no more.
    int middle = rows / 2;
    for (int r = 0; r < rows; r += (r > middle - 30 && r < middle + 30) ? 1 : 97)
        for (int c = 0; c < cols; ++c) {
            b.SetCell(r, c, CellText(r, c));
            raw.At(r, c) = CellText(r, c);
        }
    b.ScrollTo(b.grid, middle);
    raw.firstRow = middle;
    HostWindows::Pump(20);
    double viaGrid = Bench::TimePaints(b.grid, paints);
    // The same place on the screen, in turn.
    ShowWindow(raw.hwnd, SW_SHOW);
    SetWindowPos(raw.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HostWindows::Pump(20);
    double rawPaint = Bench::TimePaints(raw.hwnd, paints);
    DestroyWindow(raw.hwnd);
    std::string what = "paint of a " + std::to_string(rows) + " x 20 grid in the middle (paints)";
    Report(what.c_str(), paints, viaGrid, "raw ExtTextOut", rawPaint);
    HostWindows::Pump(20);
}

void SetCellBench(Bench& b, bool inView)
{
    const int rows = 5000, cols = 20, count = 100000;
    b.Resize(rows, cols);
    b.lib.Command("SGClear");
    b.ScrollTo(b.grid, 1);
    RawGrid raw;
    raw.Create(b.windows.Top(), rows, cols, reinterpret_cast<HFONT>(SendMessageA(b.grid, WM_GETFONT, 0, 0)));
    ShowWindow(raw.hwnd, SW_HIDE);
    HostWindows::Pump(20);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) texts.push_back("v" + std::to_string(i));
    // In view: the visible 8 x 16 cells over and over; a fill: row by row, most of it below the view.
    auto cell = [&](int i, int& r, int& c) {
        if (inView) {
            r = 1 + (i / 8) % 16;
            c = 1 + i % 8;
        } else {
            r = i / cols;
            c = i % cols;
        }
    };
    double t0 = Now();
    for (int i = 0; i < count; ++i) {
        int r, c;
        cell(i, r, c);
        b.SetCell(r, c, texts[static_cast<size_t>(i)]);
    }
    double viaGrid = Now() - t0;
    ShowWindow(raw.hwnd, SW_SHOW);
    SetWindowPos(raw.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HostWindows::Pump(20);
    t0 = Now();
    for (int i = 0; i < count; ++i) {
        int r, c;
        cell(i, r, c);
        raw.At(r, c) = texts[static_cast<size_t>(i)];
        RECT rect = raw.CellRect(r, c);
        InvalidateRect(raw.hwnd, &rect, FALSE);
        UpdateWindow(raw.hwnd);
    }
    double rawSet = Now() - t0;
    DestroyWindow(raw.hwnd);
    Report(inView ? "SGSetCell of cells in view (cells)" : "SGSetCell filling 5,000 x 20 row by row (cells)", count,
           viaGrid, "raw store+Invalidate", rawSet);
    HostWindows::Pump(20);
}

void SaveBench(Bench& b)
{
    const int rows = 50000, cols = 20;
    b.Resize(rows, cols);
    // Hidden while it fills: a million repaints of one cell would only measure the fill.
    b.lib.Command("Hide");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) b.SetCell(r, c, "cell" + std::to_string((r * cols + c) % 100000));
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string viaPath = std::string(temp) + "kexlet-bench-grid.txt", rawPath = std::string(temp) + "kexlet-bench-raw.txt";
    // The best of a few runs on each side, so the file system's first-write costs count for neither.
    constexpr int kRuns = 5;
    double viaGrid = 1e9;
    std::string saved;
    for (int run = 0; run < kRuns; ++run) {
        b.lib.SetFile(viaPath.c_str());
        double t0 = Now();
        b.lib.Command("SGSaveToFile");
        viaGrid = std::min(viaGrid, Now() - t0);
        saved = b.lib.GetFile();
    }

    // The same bytes, built the same way outside the plug-in, then one WriteFile.
    std::string bytes;
    for (int r = 0; r < rows; ++r) {
        if (r) bytes += "/\r\n";
        for (int c = 0; c < cols; ++c) bytes += "cell" + std::to_string((r * cols + c) % 100000) + "\r\n";
    }
    bytes += "\r\n";
    auto writeRaw = [&](bool flush) {
        double start = Now();
        HANDLE f = CreateFileA(rawPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        if (flush) FlushFileBuffers(f);
        CloseHandle(f);
        return Now() - start;
    };
    // The steps of a save that keeps the old file: a new file beside it, the write, a flush, the rename.
    auto replaceRaw = [&] {
        double start = Now();
        std::string tmp = rawPath + ".tmp";
        HANDLE f = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        FlushFileBuffers(f);
        CloseHandle(f);
        MoveFileExA(tmp.c_str(), rawPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return Now() - start;
    };
    double raw = 1e9, rawFlushed = 1e9, rawReplaced = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        raw = std::min(raw, writeRaw(false));
        rawFlushed = std::min(rawFlushed, writeRaw(true));
        rawReplaced = std::min(rawReplaced, replaceRaw());
    }
    std::printf("SGSaveToFile answered %s; %u bytes\n", saved.c_str(), static_cast<unsigned>(bytes.size()));
    Report("SGSaveToFile of 10^6 cells (saves)", 1, viaGrid, "one WriteFile", raw);
    Report("SGSaveToFile of 10^6 cells (saves)", 1, viaGrid, "WriteFile+flush", rawFlushed);
    Report("SGSaveToFile of 10^6 cells (saves)", 1, viaGrid, "raw replace steps", rawReplaced);
    DeleteFileA(viaPath.c_str());
    DeleteFileA(rawPath.c_str());
    b.lib.Command("Show");
}

void DelRowBench(Bench& b)
{
    const int rows = 10000, cols = 10, deletes = 1000;
    b.lib.Command("SGClear");
    b.Resize(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; c += 3) b.SetCell(r, c, CellText(r, c));
    std::vector<std::vector<std::string>> store(rows, std::vector<std::string>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; c += 3) store[static_cast<size_t>(r)][static_cast<size_t>(c)] = CellText(r, c);
    HostWindows::Pump(20);
    double t0 = Now();
    for (int i = 0; i < deletes; ++i) {
        b.lib.SetData(1 + (i * 7) % (rows - i - 1));
        b.lib.Command("SGDelRow");
    }
    HostWindows::Pump(0);
    double viaGrid = Now() - t0;
    t0 = Now();
    for (int i = 0; i < deletes; ++i) {
        store.erase(store.begin() + (1 + (i * 7) % (rows - i - 1)));
        InvalidateRect(b.grid, nullptr, FALSE);
    }
    HostWindows::Pump(0);
    double raw = Now() - t0;
    Report("SGDelRow on 10,000 x 10 (deletes)", deletes, viaGrid, "raw erase+Invalidate", raw);
}

} // namespace

int main(int argc, char** argv)
{
    int paints = argc > 1 ? std::atoi(argv[1]) : 200;
    if (paints < 1) paints = 1;
    Bench b;
    if (!b.Start()) {
        std::fprintf(stderr, "kexlet.dll not found or no grid\n");
        return 1;
    }
    std::string parts = argc > 2 ? argv[2] : "paint,set,save,delrow";
    auto wanted = [&](const char* part) { return parts.find(part) != std::string::npos; };
    if (wanted("paint")) {
        PaintBench(b, 100000, paints);
        PaintBench(b, 1000, paints);
    }
    if (wanted("set")) {
        SetCellBench(b, true);
        SetCellBench(b, false);
    }
    if (wanted("save")) SaveBench(b);
    if (wanted("delrow")) DelRowBench(b);
    int problems = static_cast<int>(b.lib.Problems().size());
    b.windows.DestroyTop();
    HostWindows::Pump(0);
    b.lib.Unload();
    return problems;
}
