// Fixture for the string grid: the grid shown in the host, its two-integer commands in push order, the
// cells read back, the saved file's bytes, and where the cells of the start layout lie.
#pragma once

#include "ChoiceHost.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

class GridHost : public ChoiceHost {
protected:
    void SetUp() override
    {
        ChoiceHost::SetUp();
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        dir = std::string(temp) + "kexlet-grid-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(GetTickCount()) + "\\";
        CreateDirectoryA(dir.c_str(), nullptr);
    }
    void TearDown() override
    {
        WIN32_FIND_DATAA found{};
        HANDLE find = FindFirstFileA((dir + "*").c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::string path = dir + found.cFileName;
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            } while (FindNextFileA(find, &found));
            FindClose(find);
        }
        RemoveDirectoryA(dir.c_str());
        input::ReleaseModifiers();
        ChoiceHost::TearDown();
    }

    HWND ShowGrid(int width = 400, int height = 300)
    {
        ShowForm("StringGrid", width, height);
        grid = Control(idStringGrid1);
        return grid;
    }

    // SetData(first), SetData(second), as the project pushes a row and then a column; the text first.
    std::string Cmd2(const std::string& command, int32_t first, int32_t second, const char* file = nullptr)
    {
        if (file) lib.SetFile(file);
        lib.SetData(first);
        lib.SetData(second);
        return Run(command);
    }
    void SetCell(int row, int col, const char* text) { Cmd2("SGSetCell", row, col, text); }
    std::string GetCell(int row, int col) { return Cmd2("SGGetCell", row, col); }
    int32_t Count(const char* command)
    {
        lib.Command(command);
        return lib.GetData();
    }

    // The file's bytes; "(none)" when it does not exist.
    static std::string FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "(none)";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Saves the grid into the test's folder and gives the file's bytes ("Error" when the save failed).
    std::string Saved()
    {
        std::string path = dir + "grid.txt";
        if (Cmd("SGSaveToFile", path.c_str()) != "Done") return "Error";
        return FileBytes(path);
    }
    // Every file in the test's folder, joined by commas.
    std::string FolderFiles() const
    {
        std::string names;
        WIN32_FIND_DATAA found{};
        HANDLE find = FindFirstFileA((dir + "*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) return names;
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..") names += (names.empty() ? "" : ",") + name;
        } while (FindNextFileA(find, &found));
        FindClose(find);
        return names;
    }

    // The middle of a cell in the start layout (widths 65, 65, 81, 65 ..., heights 25, lines of 1), in
    // the grid's client area, with the view at its start.
    static POINT CellCenter(int row, int col)
    {
        int x = 0;
        for (int c = 0; c < col; ++c) x += (c == 2 ? 81 : 65) + 1;
        return POINT{x + (col == 2 ? 40 : 32), row * 26 + 12};
    }
    void ClickCell(int row, int col)
    {
        POINT p = CellCenter(row, col);
        input::ClickClient(grid, p.x, p.y);
    }
    // Types a text into the current cell and ends the edit with Enter.
    void TypeIntoCell(const std::string& text)
    {
        input::Type(text);
        input::Key(VK_RETURN);
    }

    // The in-place editor while it is shown, else null.
    HWND Editor() const
    {
        HWND e = FindWindowExA(grid, nullptr, "Edit", nullptr);
        return e && IsWindowVisible(e) ? e : nullptr;
    }
    static std::string TextOf(HWND w)
    {
        char text[256] = {};
        GetWindowTextA(w, text, sizeof text);
        return text;
    }
    bool HasBar(LONG bar) const { return (GetWindowLongA(grid, GWL_STYLE) & bar) != 0; }

    HWND grid = nullptr;
    std::string dir;
};
