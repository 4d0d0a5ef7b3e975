// The plug-in's form TfrmMain, its message handling and end, and its event handlers.
#include "MainForm.h"

#include "ComponentIds.h"
#include "FormKeeper.h"
#include "PluginApi.h"

#include <cstring>

using namespace winkit;

TfrmMain* frmMain = nullptr;
int32_t FontDialogTarget = 0;
std::string Handler;
int32_t AcceptEnterOn = 0;
int32_t KeyCaptureActive = 0;
HandlerParse LastHandlerParse;

namespace {

constexpr UINT_PTR kTimer1Id = 1;
constexpr UINT kTimer1Interval = 20;

LOGFONTA FormFont()
{
    LOGFONTA lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

} // namespace

bool TfrmMain::Create(HWND parent)
{
    SetColor(0xFFFFFF);
    DWORD style = (parent ? WS_CHILD : WS_POPUP) | WS_CLIPCHILDREN;
    if (!CreateWithClass(kFormClass, CS_DBLCLKS, style, parent, RECT{194, 122, 194 + 300, 122 + 24}, "Quillpad PlugIn"))
        return false;

    // Without any of its three windows the form is not made, and the host keeps its previous form.
    Button1 = std::make_unique<PushButton>();
    if (!Button1->Create(Handle(), RECT{104, 184, 104, 184}, kButton1Id, "Button1")) return false;
    Memo1 = std::make_unique<Memo>();
    if (!Memo1->Create(Handle(), RECT{0, 0, 300, 24}, kMemo1Id)) return false;
    Memo1->OnKeyPress = [this](char& key) { Memo1KeyPress(key); };
    MaskEdit1 = std::make_unique<MaskEdit>();
    if (!MaskEdit1->Create(Handle(), RECT{0, 0, 305, 24}, kMaskEdit1Id, '*')) return false;
    LOGFONTA font = FormFont();
    Memo1->AssignFont(font, kSystemColorFlag | COLOR_WINDOWTEXT);
    MaskEdit1->AssignFont(font, kSystemColorFlag | COLOR_WINDOWTEXT);

    FontDialog1 = std::make_unique<FontDialog>();
    FontDialog1->OnApply = [this] { FontDialog1Apply(); };
    FontDialog1->OnClose = [this] { FontDialog1Close(); };
    ColorDialog1 = std::make_unique<ColorDialog>();
    Timer1 = std::make_unique<WindowTimer>(*this, kTimer1Id, kTimer1Interval);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    return true;
}

void TfrmMain::FitEditsToClient()
{
    RECT client{};
    GetClientRect(Handle(), &client);
    for (Window* edit : {static_cast<Window*>(Memo1.get()), static_cast<Window*>(MaskEdit1.get())})
        if (edit && edit->Exists())
            SetWindowPos(edit->Handle(), nullptr, 0, 0, client.right, client.bottom,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TfrmMain::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Only the destruction of the host's window ends the form.
    if (msg == WM_CLOSE) return 0;
    return Form::HandleMessage(msg, wParam, lParam);
}

void TfrmMain::OnDestroying() { HandleWindowDestroy(); }

bool TfrmMain::Busy() const
{
    return Form::Busy() || (ColorDialog1 && ColorDialog1->Open()) || (FontDialog1 && FontDialog1->Open());
}

void TfrmMain::HandleWindowDestroy()
{
    Button1.reset();
    // A dialog still open (its owner is going away) returns from its Execute afterwards; it is freed
    // with the form object, which outlives its window.
    if (ColorDialog1 && !ColorDialog1->Open()) ColorDialog1.reset();
    if (FontDialog1 && !FontDialog1->Open()) FontDialog1.reset();
    MaskEdit1.reset();
    Memo1.reset();
    Timer1.reset();
}

void TfrmMain::OnWindowGone()
{
    if (frmMain == this) frmMain = nullptr;
    Form::OnWindowGone();
}

void TfrmMain::FontDialog1Apply()
{
    if (!FontDialog1) return;
    EditBase* target = FontDialogTarget == 1 ? static_cast<EditBase*>(MaskEdit1.get()) : Memo1.get();
    if (target) target->AssignFont(FontDialog1->Font, FontDialog1->Color);
}

void TfrmMain::FontDialog1Close() { FontDialogTarget = 0; }

void TfrmMain::Memo1KeyPress(char& key)
{
    if (key == '\r' && AcceptEnterOn == 1) {
        if (!FocusControl(Memo1.get())) return;
        SendKeyEvents(PlanCtrlReturn());
    }
    if (KeyCaptureActive != 1 || key == '\r') return;

    CapturePlan plan = PlanCapture(Handler);
    // The shortcut goes only when the zero-size button really holds the focus: were it left in the
    // memo, the synthesised key would be typed into the memo and captured again, without end.
    if (!FocusControl(Button1.get()) || GetFocus() != Button1->Handle()) return;
    LastHandlerParse = plan.parse;
    HWND host = Api().HostWindow;
    if (host && IsWindow(host)) SetActiveWindow(host);
    if (plan.hasKey) Api().FileValue = std::string(1, key);
    SendKeyEvents(plan.events);
    if (plan.hasKey && Timer1) Timer1->SetEnabled(true);
}

void TfrmMain::Timer1Timer()
{
    // While the memo cannot take the focus the timer stays on and tries again at the next tick.
    if (!FocusControl(Memo1.get())) return;
    if (Timer1) Timer1->SetEnabled(false);
}

bool FocusControl(const Window* control)
{
    if (!control || !control->Exists()) return false;
    HWND hwnd = control->Handle();
    HWND form = GetParent(hwnd);
    if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd) || (form && !IsWindowEnabled(form))) return false;
    SetFocus(hwnd);
    return true;
}

void SendKeyEvents(const std::vector<KeyEvent>& events)
{
    for (const KeyEvent& e : events) keybd_event(e.vk, 0, e.release ? KEYEVENTF_KEYUP : 0, 0);
}

void CreateMainForm(HWND host)
{
    HWND outer = host ? GetParent(host) : nullptr;
    auto form = std::make_unique<TfrmMain>();
    if (!form->Create(outer ? outer : host)) return;
    if (outer) SetParent(form->Handle(), host);
    frmMain = FormKeeper::Instance().Keep(std::move(form));
}

void DestroyFormsOnUnload()
{
    FormKeeper::Instance().EndAll();
    frmMain = nullptr;
}
