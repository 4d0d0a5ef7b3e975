// The forms a plug-in made and their end.
#include "FormKeeper.h"

#include "Form.h"
#include "Guard.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace winkit {

FormKeeper& FormKeeper::Instance()
{
    // In static storage, so that the first use allocates nothing and cannot fail.
    alignas(FormKeeper) static unsigned char storage[sizeof(FormKeeper)];
    static FormKeeper* keeper = new (storage) FormKeeper;
    return *keeper;
}

void FormKeeper::Retire(Form* form)
{
    auto it = std::find_if(live_.begin(), live_.end(), [form](const std::unique_ptr<Form>& f) { return f.get() == form; });
    if (it == live_.end()) return;
    retired_.push_back(std::move(*it));
    live_.erase(it);
    // A thread timer reaches its callback from whatever message loop runs next, even a modal one;
    // the sweep itself checks that nothing still uses the form.
    if (!sweepTimer_) sweepTimer_ = SetTimer(nullptr, 0, 0, Sweep);
}

void CALLBACK FormKeeper::Sweep(HWND, UINT, UINT_PTR, DWORD)
{
    Guarded([] { Instance().SweepNow(); }, "form sweep");
}

void FormKeeper::SweepNow()
{
    if (holds_ > 0) return;
    auto idle = std::stable_partition(retired_.begin(), retired_.end(),
                                      [](const std::unique_ptr<Form>& f) { return f->Busy(); });
    std::vector<std::unique_ptr<Form>> done;
    std::move(idle, retired_.end(), std::back_inserter(done));
    retired_.erase(idle, retired_.end());
    if (retired_.empty()) StopSweep();
    bool freedAny = !done.empty();
    done.clear();
    if (freedAny && Empty() && OnAllFreed) OnAllFreed();
}

void FormKeeper::StopSweep()
{
    if (sweepTimer_) KillTimer(nullptr, sweepTimer_);
    sweepTimer_ = 0;
}

void FormKeeper::EndAll()
{
    // Newest first; each window's destruction retires its form.
    while (!live_.empty()) {
        Form* form = live_.back().get();
        if (form->Handle()) DestroyWindow(form->Handle());
        if (!live_.empty() && live_.back().get() == form) {
            retired_.push_back(std::move(live_.back()));
            live_.pop_back();
        }
    }
    StopSweep();
    retired_.clear();
}

} // namespace winkit
