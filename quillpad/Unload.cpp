// What quillpad ends when the library is freed.
#include "MainForm.h"
#include "PluginEntry.h"

using namespace winkit;

void EndPluginOnUnload() { DestroyFormsOnUnload(); }
