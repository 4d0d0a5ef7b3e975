// The plug-in window's life as the host entry points see it: made by SetParentWindow, placed by Draw,
// freed after the host destroys its window, and ended on unload.
#pragma once

#include <windows.h>

class TMainForm;

// SetParentWindow: makes a new form for the host window, hidden; MainForm holds it from then on.
void CreateMainForm(HWND host);

// Draw: sets the newest form's bounds in one step; false when there is no form.
bool DrawMainForm(int left, int top, int width, int height);

// For commands that need the window of one of the form's controls: the form's window comes into being
// for the project now (it is placed at 0,0 then). None when there is no form.
TMainForm* FormWithWindow();

// On unload: ends every form that still exists and frees them, so no window or timer outlives the code.
void DestroyFormsOnUnload();
