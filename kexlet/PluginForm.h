// The plug-in window's life as the host entry points see it.
#pragma once

#include <windows.h>

// SetParentWindow: makes a new form for the host window, hidden.
void CreateMainForm(HWND host);

// Draw: sets the newest form's bounds in one step; false when there is no form.
bool DrawMainForm(int left, int top, int width, int height);

// On unload: ends every form that still exists, so no window outlives the code.
void DestroyFormsOnUnload();
