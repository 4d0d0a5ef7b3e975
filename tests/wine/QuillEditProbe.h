// Looks at quillpad's two edit boxes from outside: the colours the form gives them to draw with, their
// font, their pixels on the screen.
#pragma once

#include "QuillHost.h"
#include "Screenshot.h"

#include <windows.h>

#include <string>
#include <vector>

namespace quillprobe {

struct EditColors {
    COLORREF text = 0;
    COLORREF back = 0;
    COLORREF brush = 0;
    HBRUSH brushHandle = nullptr;
};

// Asks the form as the edit itself asks before it paints; a read-only edit asks as a static.
inline EditColors ColorsOf(HWND edit)
{
    EditColors colors;
    HDC dc = CreateCompatibleDC(nullptr);
    UINT msg = (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(GetParent(edit), msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    colors.text = GetTextColor(dc);
    colors.back = GetBkColor(dc);
    LOGBRUSH lb{};
    if (brush && GetObjectA(brush, sizeof lb, &lb)) colors.brush = lb.lbColor;
    colors.brushHandle = brush;
    DeleteDC(dc);
    return colors;
}

inline LOGFONTA FontOf(HWND edit)
{
    LOGFONTA lf{};
    auto font = reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0));
    if (font) GetObjectA(font, sizeof lf, &lf);
    return lf;
}

inline LONG HeightOfPoints(int points)
{
    HDC screen = GetDC(nullptr);
    int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -MulDiv(points, ppi, 72);
}

// The colour on the screen a few pixels inside the client area's bottom right corner, clear of any text.
inline COLORREF CornerPixel(HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return ScreenPixel(hwnd, client.right - 3, client.bottom - 3);
}

// The window's client pixels as they are on the screen, row by row, top row first.
inline std::vector<COLORREF> PixelsOf(HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    int w = client.right, h = client.bottom;
    std::vector<COLORREF> pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0));
    if (pixels.empty()) return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, origin.x, origin.y, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The DIB holds blue in the lowest byte; turn each into a COLORREF.
    for (COLORREF& p : pixels) p = RGB(GetBValue(p), GetGValue(p), GetRValue(p));
    return pixels;
}

} // namespace quillprobe

// The fixture of the memo and password-box tests: a shown form and one-line command calls.
class QuillEdits : public QuillHost {
protected:
    void SetUp() override
    {
        QuillHost::SetUp();
        OpenForm();
    }

    // SetFile, the command, then what GetFile returns.
    std::string Cmd(const std::string& command, const std::string& text)
    {
        lib.SetFile(text.c_str());
        return Run(command);
    }
    // The user clicks the box and types.
    void TypeInto(HWND box, const std::string& text)
    {
        input::Activate(windows.Top());
        input::ClickCenter(box);
        input::Type(text);
        HostWindows::Pump(50);
    }
    // SetData, the command.
    void CmdN(const std::string& command, int32_t value)
    {
        lib.SetData(value);
        lib.Command(command);
        HostWindows::Pump(0);
    }
};
