// Fixture for the list view and image list: the shown list view in the host, its commands with their
// arguments in one call, what the control shows, and picture files written for the test.
#pragma once

#include "ChoiceHost.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Sends list view commands to the library and reads the outcome straight from the control with
// window messages, so a test can hold one against the other. The command helpers set their text
// and number arguments first and run the command last, since it works on what was set before it.
// The picture helpers build the bytes in memory with Put, take a path from TempFile and store them
// with Write. TempFile notes each path in files_, from which TearDown deletes the files.
class ListViewHost : public ChoiceHost {
protected:
    void TearDown() override
    {
        for (const std::string& f : files_) DeleteFileA(f.c_str());
        ChoiceHost::TearDown();
    }

    HWND View() const { return Control(idListView1); }

    void AddColumns(int n, int width = 60)
    {
        for (int i = 0; i < n; ++i) {
            lib.SetFile(("C" + std::to_string(i)).c_str());
            lib.SetData(width);
            lib.Command("LVAddCol");
        }
    }
    std::string AddRow(const std::string& text, const std::string& separator = ",", int image = -1)
    {
        // The separator is set last and so is the newest text argument; swapped, the two would
        // change roles.
        lib.SetFile(text.c_str());
        lib.SetFile(separator.c_str());
        lib.SetData(image);
        return Run("LVAddVal");
    }
    std::string GetCell(int row, int column)
    {
        lib.SetData(row);
        lib.SetData(column);
        return Run("LVGetCell");
    }
    std::string SetCell(int row, int column, const std::string& text)
    {
        lib.SetFile(text.c_str());
        lib.SetData(row);
        lib.SetData(column);
        return Run("LVSetCell");
    }
    // The commands that take a switch text and a row.
    std::string RowSwitch(const char* command, int row, const char* text)
    {
        lib.SetFile(text);
        lib.SetData(row);
        return Run(command);
    }
    int32_t Data(const char* command)
    {
        lib.Command(command);
        return lib.GetData();
    }

    // What the control itself shows in a cell (through its text callback).
    std::string Shown(int row, int column) const
    {
        // The control copies at most 511 characters and a null; if it copies nothing, the zeroed
        // buffer reads as an empty string.
        char text[512] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(View(), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    std::string ShownCaptions() const
    {
        std::string all;
        int n = static_cast<int>(SendMessageA(View(), LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) all += (i ? "," : "") + Shown(i, 0);
        return all;
    }
    int ShownCount() const { return static_cast<int>(SendMessageA(View(), LVM_GETITEMCOUNT, 0, 0)); }
    bool ShownSelected(int row) const
    {
        return (SendMessageA(View(), LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    }
    int ImageCount() const
    {
        auto list = reinterpret_cast<HIMAGELIST>(SendMessageA(View(), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
        // -1 means that no small image list is attached, 0 that the attached one is empty.
        return list ? ImageList_GetImageCount(list) : -1;
    }
    RECT RowRect(int row, int part = LVIR_BOUNDS) const
    {
        RECT r{};
        // LVM_GETITEMRECT reads the wanted part from left on entry, then writes the rectangle over
        // it.
        r.left = part;
        SendMessageA(View(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // The colour in the middle of a row's image place, on the screen.
    COLORREF ImagePixel(int row) const
    {
        RECT r = RowRect(row, LVIR_ICON);
        return probe::PixelAt(View(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void ClickRow(int row)
    {
        // The label lies right of the check box and the image, so a click there selects the row
        // instead of ticking it.
        RECT r = RowRect(row, LVIR_LABEL);
        input::ClickClient(View(), r.left + 8, (r.top + r.bottom) / 2);
        HostWindows::Pump(40);
    }

    // A file in the temp folder, removed after the test.
    std::string TempFile(const std::string& name)
    {
        char dir[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, dir);
        // The process id keeps two runs at the same time apart; GetTempPathA already ends the
        // folder with a backslash.
        std::string path = std::string(dir) + "kexlet-lv-" + std::to_string(GetCurrentProcessId()) + "-" + name;
        files_.push_back(path);
        return path;
    }
    static void Write(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static void Put(std::vector<uint8_t>& b, uint32_t v, int size)
    {
        // Low byte first: 54 in four bytes becomes 54, 0, 0, 0. The size must not pass 4, the
        // width of v.
        for (int i = 0; i < size; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // A 24-bit Windows bitmap of one colour.
    std::string BitmapFile(const std::string& name, int width, int height, COLORREF color)
    {
        // Bitmap rows end on a four-byte boundary: width 5 needs 15 bytes, (15 + 3) & ~3 gives 16,
        // so one padding byte follows.
        int stride = (width * 3 + 3) & ~3;
        std::vector<uint8_t> b;
        Put(b, 0x4D42, 2);
        // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40.
        Put(b, 54 + stride * height, 4);
        Put(b, 0, 4);
        Put(b, 54, 4);
        Put(b, 40, 4);
        Put(b, width, 4);
        Put(b, height, 4);
        Put(b, 1, 2);
        Put(b, 24, 2);
        for (int i = 0; i < 6; ++i) Put(b, 0, 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                b.push_back(GetBValue(color));
                b.push_back(GetGValue(color));
                b.push_back(GetRValue(color));
            }
            for (int p = width * 3; p < stride; ++p) b.push_back(0);
        }
        std::string path = TempFile(name);
        Write(path, b);
        return path;
    }
    // A 16 x 16 icon of one colour, fully opaque.
    std::string IconFile(const std::string& name, COLORREF color)
    {
        constexpr int size = 16;
        // The mask has one bit per pixel, 2 bytes a row padded to 4, so 64 bytes in all; the
        // pixels take 1024.
        constexpr int pixels = size * size * 4, mask = size * 4;
        std::vector<uint8_t> b;
        Put(b, 0, 2);
        Put(b, 1, 2);
        Put(b, 1, 2);
        b.push_back(size);
        b.push_back(size);
        b.push_back(0);
        b.push_back(0);
        Put(b, 1, 2);
        Put(b, 32, 2);
        // The image takes 40 + 1024 + 64 = 1128 bytes and starts at 22, after the 6-byte header
        // and one 16-byte entry.
        Put(b, 40 + pixels + mask, 4);
        Put(b, 22, 4);
        Put(b, 40, 4);
        Put(b, size, 4);
        // An icon's height counts the colour rows and the mask rows together, so 32 here.
        Put(b, size * 2, 4);
        Put(b, 1, 2);
        Put(b, 32, 2);
        for (int i = 0; i < 6; ++i) Put(b, 0, 4);
        for (int i = 0; i < size * size; ++i) {
            b.push_back(GetBValue(color));
            b.push_back(GetGValue(color));
            b.push_back(GetRValue(color));
            b.push_back(255);
        }
        for (int i = 0; i < mask; ++i) b.push_back(0);
        std::string path = TempFile(name);
        Write(path, b);
        return path;
    }

private:
    std::vector<std::string> files_;
};
