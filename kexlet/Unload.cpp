// What kexlet ends when the library is freed.
#include "PluginEntry.h"
#include "PluginForm.h"

void EndPluginOnUnload() { DestroyFormsOnUnload(); }
