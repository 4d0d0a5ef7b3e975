// The plug-in window's life as the host entry points see it.
#include "PluginForm.h"

void CreateMainForm(HWND) {}

bool DrawMainForm(int, int, int, int) { return false; }

void DestroyFormsOnUnload() {}
