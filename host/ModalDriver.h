// Drives modal windows from a timer of the host's thread, which keeps firing inside a modal loop:
// each tick looks for a visible dialog window of the thread, records what it shows and hands it to
// the next queued step: message boxes, the colour dialog and the font dialog.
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
    // Answers every dialog for which no step is queued (a fuzzing host answers whatever opens).
    void Otherwise(Step step) { fallback_ = std::move(step); }
    int Answered() const { return answered_; }
    const std::vector<DialogSeen>& Seen() const { return seen_; }
    bool Done() const { return steps_.empty(); }

    // Steps for common dialogs.
    static Step Press(int buttonId);
    // Colour dialog: types red, green and blue into its edits, then presses the button.
    static Step PickColor(int red, int green, int blue, int buttonId = IDOK);
    // Font dialog: selects a face (the last of its list when face is empty) and a size in points in its
    // lists, as clicks would; gives the face selected, or an empty text when the face is not listed.
    static std::string SelectFont(HWND dialog, const std::string& face, int points);
    // Font dialog: presses Apply and returns once the dialog has handled it.
    static void Apply(HWND dialog);

    static DialogSeen Describe(HWND dialog);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();

    UINT_PTR timer_ = 0;
    bool busy_ = false;
    std::deque<Step> steps_;
    Step fallback_;
    int answered_ = 0;
    std::vector<DialogSeen> seen_;
};
