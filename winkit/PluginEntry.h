// What each plug-in ends when the host frees the library while its process goes on.
#pragma once

// Defined by each plug-in: ends its forms, timers and anything else that would call into unloaded code.
// Runs inside DllMain, so it may only destroy what this thread owns.
void EndPluginOnUnload();
