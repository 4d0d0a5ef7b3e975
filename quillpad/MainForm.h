// The plug-in's form TfrmMain: a memo, a password box in the same place, a zero-size button that holds
// the focus during key capture, the font and colour dialogs and the timer that gives the focus back.
#pragma once

#include "ColorDialog.h"
#include "FontDialog.h"
#include "Form.h"
#include "KeyPlan.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "PushButton.h"
#include "WindowTimer.h"

#include <cstdint>
#include <memory>
#include <string>

class TfrmMain : public winkit::Form {
public:
    // Hidden, borderless, as a child of parent (a top-level window when parent is nullptr).
    bool Create(HWND parent);

    // The six components, freed in HandleWindowDestroy; commands reach them through frmMain. A command
    // that runs a dialog checks frmMain again after Execute: the host may have ended the form meanwhile
    // (the object stays until the dialog returns, see Busy).
    std::unique_ptr<winkit::PushButton> Button1;
    std::unique_ptr<winkit::Memo> Memo1;
    std::unique_ptr<winkit::MaskEdit> MaskEdit1;
    std::unique_ptr<winkit::FontDialog> FontDialog1;
    std::unique_ptr<winkit::ColorDialog> ColorDialog1;
    std::unique_ptr<winkit::WindowTimer> Timer1;

    // Both edit boxes to the client area's size, memo first (Draw and Show).
    void FitEditsToClient();

    // Event handlers.
    void FontDialog1Apply();
    void FontDialog1Close();
    void Memo1KeyPress(char& key);
    void Timer1Timer();

    // Also while one of its dialogs is open: the dialog returns into a command that reads it.
    bool Busy() const override;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDestroying() override;
    void OnWindowGone() override;

private:
    void HandleWindowDestroy();
};

// The form the commands act on; nullptr before SetParentWindow and after its window was destroyed.
extern TfrmMain* frmMain;

// Which control the font dialog's Apply changes: 1 the password box, anything else the memo.
extern int32_t FontDialogTarget;

// Key capture and Enter injection settings; they work before the form exists.
extern std::string Handler;
extern int32_t AcceptEnterOn;
extern int32_t KeyCaptureActive;
// The latest captured key's parse of Handler.
extern HandlerParse LastHandlerParse;

// SetParentWindow: a new form, hidden, a child of the host window.
void CreateMainForm(HWND host);
// On unload: ends every form that still exists, so no window or timer outlives the code.
void DestroyFormsOnUnload();

// Gives the control the keyboard focus when it can take it (it and the form visible and enabled).
bool FocusControl(const winkit::Window* control);
// Replays planned key events into the system's input stream.
void SendKeyEvents(const std::vector<KeyEvent>& events);
