// Drives modal windows from a timer of the host's thread, which keeps firing inside a modal loop:
// each tick looks for a visible dialog window of the thread, records what it shows and hands it to
// the next queued step. Message boxes now; further dialogs only need further steps.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct DialogSeen {
    std::string caption;
    std::vector<std::string> texts; // the non-empty static texts, in child order
    std::vector<std::string> buttons;
    bool hasIcon = false;
};

class ModalDriver {
public:
    // A step acts on one open dialog, usually ending with a button press.
    using Step = std::function<void(HWND dialog)>;

    explicit ModalDriver(UINT intervalMs = 50);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    void Then(Step step) { steps_.push_back(std::move(step)); }
    const std::vector<DialogSeen>& Seen() const { return seen_; }
    bool Done() const { return steps_.empty(); }

    // Steps for common dialogs.
    static Step Press(int buttonId);

    static DialogSeen Describe(HWND dialog);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();

    UINT_PTR timer_ = 0;
    bool busy_ = false;
    std::deque<Step> steps_;
    std::vector<DialogSeen> seen_;
};
