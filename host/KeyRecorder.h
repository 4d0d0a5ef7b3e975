// Records every key event that reaches the system's input stream, in order, with a low-level keyboard
// hook on a thread of its own (so keybd_event, which waits for the hook, never waits for a test's pump).
#pragma once

#include <windows.h>

#include <mutex>
#include <vector>

struct RecordedKey {
    DWORD vk = 0;
    bool release = false;
    bool injected = false;
};

class KeyRecorder {
public:
    KeyRecorder();
    ~KeyRecorder();
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    bool Running() const { return hooked_; }
    std::vector<RecordedKey> Keys() const;
    void Clear();

private:
    static DWORD WINAPI Thread(LPVOID self);
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE ready_ = nullptr;
    bool hooked_ = false;
    mutable std::mutex mutex_;
    std::vector<RecordedKey> keys_;
};
