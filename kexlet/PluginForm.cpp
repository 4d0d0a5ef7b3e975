// The plug-in window's life as the host entry points see it: made by SetParentWindow, placed by Draw,
// freed after the host destroys its window, and ended on unload.
#include "PluginForm.h"

#include "Guard.h"
#include "MainForm.h"

#include <ole2.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace winkit;
using namespace kx;

namespace {

struct FormRegistry {
    // Every form whose window still exists, oldest first.
    std::vector<std::unique_ptr<TMainForm>> live;
    // Forms whose windows are gone, waiting to be freed.
    std::vector<std::unique_ptr<TMainForm>> retired;
    UINT_PTR sweepTimer = 0;
    // Whether this library's OleInitialize succeeded and is not yet balanced.
    bool oleStarted = false;
};

// Made once and never destroyed: at process exit the windows die with the process, and no form
// destructor may run after the host's windows are gone.
FormRegistry& Registry()
{
    static FormRegistry* registry = new FormRegistry;
    return *registry;
}

void StopSweep()
{
    FormRegistry& r = Registry();
    if (r.sweepTimer) KillTimer(nullptr, r.sweepTimer);
    r.sweepTimer = 0;
}

void CALLBACK SweepRetiredForms(HWND, UINT, UINT_PTR, DWORD)
{
    Guarded([] {
        FormRegistry& r = Registry();
        // A form whose handler is still on the stack (its script destroyed the host window) waits.
        auto idle = std::stable_partition(r.retired.begin(), r.retired.end(),
                                          [](const std::unique_ptr<TMainForm>& f) { return f->Busy(); });
        std::vector<std::unique_ptr<TMainForm>> done;
        std::move(idle, r.retired.end(), std::back_inserter(done));
        r.retired.erase(idle, r.retired.end());
        if (r.retired.empty()) StopSweep();
        done.clear();
        // With the last form gone, what this library started is released, on the thread that started it
        // and outside any message of ours (never in DllMain, where it must not run).
        if (r.live.empty() && r.retired.empty() && r.oleStarted) {
            r.oleStarted = false;
            OleUninitialize();
        }
    });
}

} // namespace

// The shell-folder list needs COM and OLE on the host's thread. They start with the first form, on
// that thread, rather than in DllMain, where COM must not be started.
static void EnsureOle()
{
    FormRegistry& r = Registry();
    // A thread that the host put in another apartment refuses; then there is nothing of ours to release.
    if (!r.oleStarted) r.oleStarted = SUCCEEDED(OleInitialize(nullptr));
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

void CreateMainForm(HWND host)
{
    EnsureOle();
    HWND parent = GetParent(host);
    auto form = std::make_unique<TMainForm>();
    if (!form->Create(parent ? parent : host)) return;
    TMainForm* made = form.get();
    Registry().live.push_back(std::move(form));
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

void RetireForm(TMainForm* form)
{
    FormRegistry& r = Registry();
    auto it = std::find_if(r.live.begin(), r.live.end(),
                           [form](const std::unique_ptr<TMainForm>& f) { return f.get() == form; });
    if (it == r.live.end()) return;
    if (MainForm == form) MainForm = nullptr;
    r.retired.push_back(std::move(*it));
    r.live.erase(it);
    // A thread timer reaches its callback from whatever message loop runs next, even a modal one.
    if (!r.sweepTimer) r.sweepTimer = SetTimer(nullptr, 0, 0, SweepRetiredForms);
}

void DestroyFormsOnUnload()
{
    FormRegistry& r = Registry();
    // Newest first; each window's destruction retires its form.
    while (!r.live.empty()) {
        TMainForm* form = r.live.back().get();
        if (form->Handle()) DestroyWindow(form->Handle());
        if (!r.live.empty() && r.live.back().get() == form) {
            r.retired.push_back(std::move(r.live.back()));
            r.live.pop_back();
        }
    }
    StopSweep();
    r.retired.clear();
    MainForm = nullptr;
}
