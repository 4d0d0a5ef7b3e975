// A visible top-level window on the test's own thread to hold widgets, with a message pump and a picture grab.
#pragma once

#include "HostWindows.h"
#include "Module.h"
#include "Screenshot.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Gives each test a fresh 640 by 480 popup window in parent_ to create widgets in. SetUp registers
// the class, shows the parent and pumps messages before the test body runs; TearDown destroys the
// parent. In between, a test pumps messages so that its widgets paint, then reads pixels or saves
// the client area.
class WidgetFixture : public ::testing::Test {
protected:
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

    void SetUp() override
    {
        winkit::SetModuleInstance(GetModuleHandleA(nullptr));
        WNDCLASSA wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = "WidgetTestParent";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // From the second test in one process on, this call fails because the class is already
        // registered; the window is then created from the earlier registration.
        RegisterClassA(&wc);
        parent_ = CreateWindowExA(0, "WidgetTestParent", "widgets", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 640,
                                  480, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(parent_, nullptr);
        SetForegroundWindow(parent_);
        Pump(50);
    }

    void TearDown() override
    {
        // A test may have destroyed the parent itself, so the handle is checked first.
        if (IsWindow(parent_)) DestroyWindow(parent_);
        Pump(10);
    }

    static void Pump(DWORD ms) { HostWindows::Pump(static_cast<int>(ms)); }

    static RECT Area(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

    // The colour of one pixel of a window, as the screen shows it.
    static COLORREF PixelOf(HWND hwnd, int x, int y) { return ScreenPixel(hwnd, x, y); }

    // A 24-bit bitmap file of the parent window, for looking at the widgets by eye.
    void SaveBitmap(const std::string& path)
    {
        RECT r{};
        GetClientRect(parent_, &r);
        HDC screen = GetDC(parent_);
        HDC mem = CreateCompatibleDC(screen);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = r.right;
        // A positive height stores the rows bottom-up, as a bitmap file does, so the bits are
        // written unchanged.
        bi.bmiHeader.biHeight = r.bottom;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
        // A bitmap can't be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(mem, old);
        // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16, while
        // 640 takes 1920 exactly.
        int stride = (r.right * 3 + 3) & ~3;
        BITMAPFILEHEADER fh{};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
        fh.bfSize = fh.bfOffBits + static_cast<DWORD>(stride * r.bottom);
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(&fh, sizeof fh, 1, f);
            std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
            std::fwrite(bits, 1, static_cast<size_t>(stride * r.bottom), f);
            std::fclose(f);
        }
        DeleteObject(bmp);
        DeleteDC(mem);
        ReleaseDC(parent_, screen);
    }

    HWND parent_ = nullptr;
};
