// Records every key event in order with a low-level keyboard hook on its own thread.
#include "KeyRecorder.h"

namespace {
// The hook procedure has no context argument; one recorder runs at a time.
std::mutex* gRecorderMutex = nullptr;
std::vector<RecordedKey>* gRecorderKeys = nullptr;
} // namespace

KeyRecorder::KeyRecorder()
{
    gRecorderMutex = &mutex_;
    gRecorderKeys = &keys_;
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Thread, this, 0, &threadId_);
    if (thread_) WaitForSingleObject(ready_, 5000);
}

KeyRecorder::~KeyRecorder()
{
    if (thread_) {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, 5000);
        CloseHandle(thread_);
    }
    if (ready_) CloseHandle(ready_);
    gRecorderMutex = nullptr;
    gRecorderKeys = nullptr;
}

std::vector<RecordedKey> KeyRecorder::Keys() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return keys_;
}

void KeyRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    keys_.clear();
}

DWORD WINAPI KeyRecorder::Thread(LPVOID param)
{
    auto self = static_cast<KeyRecorder*>(param);
    MSG msg;
    // Make the message queue before the hook, so the quit message cannot be lost.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, Hook, GetModuleHandleA(nullptr), 0);
    self->hooked_ = hook != nullptr;
    SetEvent(self->ready_);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    if (hook) UnhookWindowsHookEx(hook);
    return 0;
}

LRESULT CALLBACK KeyRecorder::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    // Kept trivial: the sender of the key waits for this to return.
    if (code == HC_ACTION && gRecorderMutex) {
        auto k = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        std::lock_guard<std::mutex> lock(*gRecorderMutex);
        gRecorderKeys->push_back({k->vkCode, (k->flags & LLKHF_UP) != 0, (k->flags & LLKHF_INJECTED) != 0});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
