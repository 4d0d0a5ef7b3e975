// Benchmark, not a test: the list view's commands through kexlet.dll (as MMB calls them) against the
// raw messages they stand for, sent to the same shown list view in the same run. Prints both and their
// ratio.
//   LVAddVal of 24 fields: the row keeps its caption alone, so the raw side is one LVM_INSERTITEM.
//   LVAddVal of 13 fields: caption and 23 sub-items, so the raw side is LVM_INSERTITEM and 23
//   LVM_SETITEMTEXT.
//   LVGetCell (SetData, SetData, LVGetCell, GetFile) against LVM_GETITEMTEXT of rows stored raw.
// Both fills hold the list's redraw until the message loop runs (see AddRaw); each side's better of two
// rounds counts.
// Argument: the number of rows (10000).
#include "ComponentIds.h"
#include "BenchSupport.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kColumns = 24;

struct Rows {
    std::vector<std::string> texts;               // row texts with comma separators
    std::vector<std::vector<std::string>> cells;  // what each row shows: caption, then sub-items
};

// Captions out of order, so nothing is cheaper for arriving sorted.
Rows MakeRows(int count, int fields)
{
    Rows rows;
    for (int i = 0; i < count; ++i) {
        std::string text;
        std::vector<std::string> cells;
        for (int f = 0; f < fields; ++f) {
            std::string cell = "r" + std::to_string((i * 7919) % count) + "c" + std::to_string(f);
            text += (f ? "," : "") + cell;
            cells.push_back(cell);
        }
        // 14 fields or more keep the caption alone; fewer are filled up to 23 sub-items.
        if (fields >= 14) cells.resize(1);
        else cells.resize(kColumns);
        rows.texts.push_back(text);
        rows.cells.push_back(cells);
    }
    return rows;
}

// The pending paint is part of the cost on both sides: one pump after the last row.
double AddThroughCommands(PluginLibrary& lib, const Rows& rows)
{
    double t0 = Now();
    for (size_t i = 0; i < rows.texts.size(); ++i) {
        lib.SetFile(rows.texts[i].c_str());
        lib.SetFile(",");
        lib.SetData(static_cast<int32_t>(i % 15));
        lib.Command("LVAddVal");
    }
    HostWindows::Pump(0);
    return Now() - t0;
}

// The command holds the shown list's redraw for a whole fill, so the raw side does the same: without
// it every raw insert into a shown list view costs Wine some 40 ms of scroll-bar drawing.
double AddRaw(HWND view, const Rows& rows)
{
    double t0 = Now();
    SendMessageA(view, WM_SETREDRAW, FALSE, 0);
    for (size_t i = 0; i < rows.cells.size(); ++i) {
        const std::vector<std::string>& cells = rows.cells[i];
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = static_cast<int>(i);
        item.iImage = static_cast<int>(i % 15);
        item.pszText = const_cast<char*>(cells[0].c_str());
        int at = static_cast<int>(SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        for (size_t s = 1; s < cells.size(); ++s) {
            LVITEMA sub{};
            sub.iSubItem = static_cast<int>(s);
            sub.pszText = const_cast<char*>(cells[s].c_str());
            SendMessageA(view, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&sub));
        }
    }
    SendMessageA(view, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    HostWindows::Pump(0);
    return Now() - t0;
}

// Reads column (i % 24) of row i for every row.
double ReadThroughCommands(PluginLibrary& lib, int count, size_t& bytes)
{
    double t0 = Now();
    for (int i = 0; i < count; ++i) {
        lib.SetData(i);
        lib.SetData(i % kColumns);
        lib.Command("LVGetCell");
        bytes += lib.GetFile().size();
    }
    return Now() - t0;
}

double ReadRaw(HWND view, int count, size_t& bytes)
{
    char text[260];
    double t0 = Now();
    for (int i = 0; i < count; ++i) {
        LVITEMA item{};
        item.iSubItem = i % kColumns;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        bytes += static_cast<size_t>(SendMessageA(view, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item)));
    }
    return Now() - t0;
}

} // namespace

int main(int argc, char** argv)
{
    int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (count <= 0) count = 1;

    HostWindows windows;
    PluginLibrary lib("kexlet.dll");
    if (!ShowKexletControl(lib, windows, "ListView", kWidth, kHeight)) return 1;
    for (int c = 0; c < kColumns; ++c) {
        lib.SetFile(("Column " + std::to_string(c)).c_str());
        lib.SetData(60);
        lib.Command("LVAddCol");
    }
    HostWindows::Pump(50);
    HWND form = FindWindowExA(windows.Top(), nullptr, nullptr, kFormCaption);
    HWND view = form ? GetDlgItem(form, idListView1) : nullptr;
    if (!view) {
        std::fprintf(stderr, "no list view\n");
        return 1;
    }

    for (int fields : {24, 13}) {
        Rows rows = MakeRows(count, fields);
        // The better of two rounds on each side, taken in turn, so a busy moment of the machine does not
        // decide the ratio. The rows of the last round through the commands stay for the reads.
        double raw = 0, commands = 0;
        for (int round = 0; round < 2; ++round) {
            lib.Command("LVClear");
            HostWindows::Pump(0);
            double r = AddRaw(view, rows);
            SendMessageA(view, LVM_DELETEALLITEMS, 0, 0);
            HostWindows::Pump(0);
            double c = AddThroughCommands(lib, rows);
            raw = round ? std::min(raw, r) : r;
            commands = round ? std::min(commands, c) : c;
        }
        ReportRatio("LVAddVal of " + std::to_string(fields) + " fields", count, "row", commands,
                    fields >= 14 ? "LVM_INSERTITEM" : "INSERT+23 SETTEXT", raw);

        if (fields < 14) {
            size_t viaCommands = 0, viaRaw = 0;
            double read = ReadThroughCommands(lib, count, viaCommands);
            lib.Command("LVClear");
            AddRaw(view, rows);
            double readRaw = ReadRaw(view, count, viaRaw);
            SendMessageA(view, LVM_DELETEALLITEMS, 0, 0);
            ReportRatio("LVGetCell", count, "row", read, "LVM_GETITEMTEXT", readRaw);
            if (viaCommands != viaRaw) std::printf("  (the two reads differ: %zu and %zu bytes)\n", viaCommands, viaRaw);
        }
        lib.Command("LVClear");
        HostWindows::Pump(0);
    }
    int failures = lib.Problems().empty() ? 0 : 1;
    windows.DestroyTop();
    HostWindows::Pump(0);
    lib.Unload();
    return failures;
}
