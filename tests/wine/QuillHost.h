// Test fixture: a fresh quillpad.dll in the stand-in host, driven by export name as MMB drives it.
#pragma once

#include "ClassNames.h"
#include "ComponentIds.h"
#include "HostWindows.h"
#include "Input.h"
#include "PluginLibrary.h"

#include <gtest/gtest.h>

#include <string>

class QuillHost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lib.Load()) << "quillpad.dll not found beside the test"; }
    void TearDown() override
    {
        input::ReleaseModifiers();
        for (const std::string& p : lib.Problems()) ADD_FAILURE() << p;
        windows.DestroyTop();
        HostWindows::Pump(0);
        lib.Unload();
    }

    // The typical start of a project: the form in the top window, placed and shown.
    void OpenForm(int left = 10, int top = 20, int width = 400, int height = 60)
    {
        lib.SetParentWindow(windows.Top());
        lib.Draw(left, top, width, height);
        lib.Command("Show");
        HostWindows::Pump(0);
    }

    std::string Run(const std::string& command)
    {
        lib.Command(command);
        HostWindows::Pump(0);
        return lib.GetFile();
    }

    // Pumps until the condition holds (true) or the time is up (false), so a slow machine only waits longer.
    template <class Condition>
    static bool PumpUntil(Condition condition, int maxMilliseconds = 1000)
    {
        DWORD until = GetTickCount() + static_cast<DWORD>(maxMilliseconds);
        while (!condition()) {
            if (static_cast<LONG>(until - GetTickCount()) <= 0) return false;
            HostWindows::Pump(5);
        }
        return true;
    }
    bool FocusReturnsTo(HWND hwnd) { return PumpUntil([hwnd] { return GetFocus() == hwnd; }); }

    std::string FormClass() const { return ModuleClassName(kFormClass, lib.Module()); }
    HWND Form() const { return FindWindowExA(windows.Top(), nullptr, FormClass().c_str(), nullptr); }
    HWND Button1() const { return GetDlgItem(Form(), kButton1Id); }
    HWND Memo1() const { return GetDlgItem(Form(), kMemo1Id); }
    HWND MaskEdit1() const { return GetDlgItem(Form(), kMaskEdit1Id); }

    static std::string TextOf(HWND hwnd)
    {
        std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
        text.resize(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size())));
        return text;
    }
    // A rectangle in the form's client coordinates.
    static RECT PlaceIn(HWND hwnd, HWND parent)
    {
        RECT r{};
        GetWindowRect(hwnd, &r);
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    HostWindows windows;
    PluginLibrary lib{"quillpad.dll"};
};
