// Screenshots of the stand-in host: a window's pixels as they are on the screen, saved as PNG.
#include "Screenshot.h"

#include "PngWriter.h"

#include <cstdint>
#include <vector>

// Copies screen pixels, so whatever covers the window is captured too. The save path blits the
// window's rectangle into a 32-bit DIB, repacks it as RGB and passes it to the PNG writer, giving
// false for a bad window, an empty rectangle or a failed copy or write. ScreenPixel reads a single
// point without a bitmap.
bool SaveWindowPng(HWND window, const std::string& path)
{
    RECT r{};
    if (!window || !GetWindowRect(window, &r)) return false;
    int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (dib && bits) {
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, dib);
        ok = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != FALSE;
        // GDI may batch drawing calls, so the blit has to be completed before the bits are read
        // directly.
        GdiFlush();
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    ReleaseDC(nullptr, screen);

    std::vector<uint8_t> rgb;
    if (ok) {
        auto pixels = static_cast<const uint8_t*>(bits);
        rgb.reserve(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
            // Each DIB pixel is four bytes in the order blue, green, red, unused, so red comes
            // from offset 2. Rows of 32-bit pixels need no padding, which lets one index run over
            // the whole image.
            rgb.push_back(pixels[i * 4 + 2]);
            rgb.push_back(pixels[i * 4 + 1]);
            rgb.push_back(pixels[i * 4]);
        }
    }
    // The pixel memory belongs to the bitmap, so it is freed only after the copy into rgb.
    if (dib) DeleteObject(dib);
    return ok && png::WriteFile(path, width, height, rgb);
}

COLORREF ScreenPixel(HWND window, int x, int y)
{
    POINT p{x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
}
