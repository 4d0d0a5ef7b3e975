// The eleven host entry points of the controls plug-in.
#include "Guard.h"
#include "Plugin.h"
#include "PluginForm.h"

#include <cstdint>

namespace {

// Gives the host a plain C surface over the state behind Plugin(). Numbers and texts are pushed
// into its channels and results read back from them, while the window calls pass on to the main
// form. Entries that touch this state run through Guarded or GuardedOr; the rest return constants.
const char kShortInfo[] = "Kexlet Plux Version 2.3";
const char kInfo[] = "Kexlet Plugin.\r\n"
                     "\r\n"
                     "Adds fourteen ready-made controls to your programs: lists, pickers, progress bars, a grid, "
                     "a list view and a live graph.\r\n"
                     "\r\n"
                     "Author: the Kexlet team\r\n"
                     "\r\n"
                     "E-mail: kexlet@example.org";
const char kCopyright[] = "Copyright (c) 2026 the Kexlet team";

} // namespace

extern "C" {

int32_t Kx_GetData() { return GuardedOr<int32_t>(0, [] { return Plugin().channels.DataResult; }); }

void Kx_SetData(int32_t value)
{
    Guarded([value] { Plugin().channels.PushData(value); });
}

const char* Kx_GetFile() { return GuardedOr<const char*>("", [] { return Plugin().channels.ResultText(); }); }

void Kx_SetFile(const char* text)
{
    Guarded([text] { Plugin().channels.PushFile(text); });
}

void Kx_Draw(int32_t, int32_t left, int32_t top, int32_t width, int32_t height)
{
    Guarded([=] { DrawMainForm(left, top, width, height); });
}

void Kx_SetParentWindow(HWND host)
{
    Guarded([host] {
        // Stored before the form is created, so code running during creation can already find the
        // host window.
        Plugin().HostWindow = host;
        CreateMainForm(host);
    });
}

void Kx_SetPath(const char* path)
{
    Guarded([path] { Plugin().SourcePath = path ? path : ""; });
}

int32_t Kx_GetType() { return 0; }
// Points at a static array, so it stays valid while the library is loaded and the caller must not
// free it.
const char* Kx_GetInfo() { return kInfo; }
const char* Kx_GetShortInfo() { return kShortInfo; }
const char* Kx_Copyright() { return kCopyright; }

} // extern "C"
