// Screenshots of the stand-in host: a window's pixels as they are on the screen, saved as PNG.
#pragma once

#include <windows.h>

#include <string>

// Copies the window's rectangle from the screen (children and plug-in windows included) and writes it.
bool SaveWindowPng(HWND window, const std::string& path);

// The colour of one point of a window's client area as the screen shows it.
COLORREF ScreenPixel(HWND window, int x, int y);
