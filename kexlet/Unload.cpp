// What kexlet ends when the library is freed: the graph's sampler first (its timer window calls into
// this code), then every form.
#include "GraphCommands.h"
#include "PluginEntry.h"
#include "PluginForm.h"

void EndPluginOnUnload()
{
    EndGraphSamplerOnUnload();
    DestroyFormsOnUnload();
}
