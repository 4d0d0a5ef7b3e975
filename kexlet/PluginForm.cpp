// The plug-in window's life as the host entry points see it: made by SetParentWindow, placed by Draw,
// freed after the host destroys its window (FormKeeper), and ended on unload.
#include "PluginForm.h"

#include "FormKeeper.h"
#include "MainForm.h"

#include <ole2.h>

#include <memory>

using namespace winkit;

namespace {

// Whether this library's OleInitialize succeeded and is not yet balanced.
bool oleStarted = false;

// With the last form gone, what this library started is released, on the thread that started it and
// outside any message of ours (never in DllMain, where it must not run).
void ReleaseOle()
{
    if (!oleStarted) return;
    oleStarted = false;
    OleUninitialize();
}

// The shell-folder list needs COM and OLE on the host's thread. They start with the first form, on
// that thread, rather than in DllMain, where COM must not be started.
void EnsureOle()
{
    // A thread that the host put in another apartment refuses; then there is nothing of ours to release.
    if (!oleStarted) oleStarted = SUCCEEDED(OleInitialize(nullptr));
    FormKeeper::Instance().OnAllFreed = ReleaseOle;
    // The shell keeps process-wide objects (its system image lists, which the shell-folder list fills)
    // that it does not free when it is unloaded while the process goes on. When this library is the
    // shell's only user, every unload and load again would leave six GDI objects behind; so once the
    // shell is in use it stays loaded for the life of the process.
    static const bool pinned = [] {
        HMODULE shell = nullptr;
        return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, "shell32.dll", &shell) != FALSE;
    }();
    (void)pinned;
}

} // namespace

void CreateMainForm(HWND host)
{
    EnsureOle();
    HWND parent = GetParent(host);
    auto form = std::make_unique<TMainForm>();
    if (!form->Create(parent ? parent : host)) return;
    TMainForm* made = FormKeeper::Instance().Keep(std::move(form));
    MainForm = made;
    if (parent) {
        // With a parent above the host window the form's window comes into being now, under that
        // parent, and then moves into the host window.
        made->HandleNeeded();
        SetParent(made->Handle(), host);
    }
}

bool DrawMainForm(int left, int top, int width, int height)
{
    if (!MainForm) return false;
    MainForm->SetBounds(left, top, width, height);
    return true;
}

TMainForm* FormWithWindow()
{
    if (MainForm) MainForm->HandleNeeded();
    return MainForm;
}

void DestroyFormsOnUnload()
{
    FormKeeper::Instance().EndAll();
    MainForm = nullptr;
}
