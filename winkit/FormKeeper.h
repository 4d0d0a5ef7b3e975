// The forms a plug-in made and their end. A form whose window is gone is freed soon after, from a
// thread timer, never inside one of its own messages and never while a command of the plug-in runs
// (a command that runs a dialog or pumps messages may still hold the form, or a part of it).
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

namespace winkit {

class Form;

class FormKeeper {
public:
    // The one keeper of this library; made once and never destroyed, so no form destructor runs
    // after the host's windows died with the process.
    static FormKeeper& Instance();

    // Takes over a form whose window was made.
    template <class T>
    T* Keep(std::unique_ptr<T> form)
    {
        T* kept = form.get();
        live_.push_back(std::move(form));
        return kept;
    }

    // The form's window is gone: it is freed at the next sweep in which it is idle. A form that is not
    // kept here is left alone.
    void Retire(Form* form);

    // On unload: destroys every window that still exists, newest first, and frees every form now.
    void EndAll();

    // Whether no form is kept at all, live or retired.
    bool Empty() const { return live_.empty() && retired_.empty(); }

    // Runs after a sweep that freed the last form, outside any message of ours.
    void (*OnAllFreed)() = nullptr;

    // While one exists nothing is freed: the export driver makes one around every command.
    class Hold {
    public:
        Hold() { ++Instance().holds_; }
        ~Hold() { --Instance().holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

private:
    FormKeeper() = default;
    static void CALLBACK Sweep(HWND, UINT, UINT_PTR, DWORD);
    void SweepNow();
    void StopSweep();

    std::vector<std::unique_ptr<Form>> live_;
    std::vector<std::unique_ptr<Form>> retired_;
    UINT_PTR sweepTimer_ = 0;
    int holds_ = 0;
};

} // namespace winkit
