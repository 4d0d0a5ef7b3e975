// TMainForm: the plug-in window with all its components, the routine that hides the display controls,
// the event handlers and the handling of the window's destruction.
#include "MainForm.h"

#include "ColorTables.h"
#include "Command.h"
#include "ComponentIds.h"
#include "Fonts.h"
#include "GraphCommands.h"
#include "Guard.h"
#include "Plugin.h"
#include "PluginForm.h"
#include "RgbText.h"

#include <type_traits>

using namespace winkit;
using namespace kx;

TMainForm* MainForm = nullptr;

namespace {

constexpr int kDesignWidth = 532;
constexpr int kDesignHeight = 22;
constexpr RECT kDesignBounds{199, 465, 199 + kDesignWidth, 465 + kDesignHeight};
constexpr RECT kFourSides{0, 0, kDesignWidth, kDesignHeight};
constexpr RECT kWholeForm{0, 0, kDesignWidth, kDesignHeight};

constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);

RECT At(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

SYSTEMTIME Moment(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    return t;
}

void HideIf(Window* control)
{
    if (control) control->Show(false);
}

} // namespace

TMainForm::~TMainForm()
{
    if (MainForm == this) MainForm = nullptr;
}

template <class T>
void TMainForm::Created(std::unique_ptr<T>& component)
{
    if constexpr (std::is_base_of_v<Window, T>) {
        freeSteps_.push_back([this, &component] {
            if (!component) return;
            Children().Remove(*component);
            component->Destroy();
            // The object itself stays until the form goes: a handler of this very control may still be
            // on the stack below the message that destroyed the form.
            retired_.push_back(std::move(component));
        });
    } else {
        freeSteps_.push_back([&component] { component.reset(); });
    }
}

bool TMainForm::Create(HWND parent)
{
    if (!Form::Create(parent, kDesignBounds, kFormCaption)) return false;
    SetColor(static_cast<int32_t>(kSilver));
    // Where the system offers layered child windows white is drawn transparent; elsewhere it is not.
    SetTransparentColor(kWhite);
    font_ = PixelFont("MS Sans Serif", 11);
    CreateComponents();
    BindEvents();
    return componentsMade_;
}

template <class T, class... Args>
T& TMainForm::Make(std::unique_ptr<T>& component, HWND parent, const RECT& bounds, UINT id, Geometry geometry,
                   Args&&... args)
{
    component = std::make_unique<T>();
    // A component without its window would leave its commands nothing to work on: the form counts as
    // not made, and the host keeps its previous form.
    if (!component->Create(parent, bounds, id, std::forward<Args>(args)...)) componentsMade_ = false;
    if (geometry == Geometry::Fill) Children().AlignToClient(*component);
    if (geometry == Geometry::FourSides) Children().Anchor(*component, bounds, Anchors::AllSides());
    Created(component);
    return *component;
}

void TMainForm::CreateComponents()
{
    HWND form = Handle();
    constexpr auto Fixed = Geometry::Fixed, Fill = Geometry::Fill, FourSides = Geometry::FourSides;

    Label& label = Make(TheLabel, form, At(48, 64, 272, 33), idTheLabel, Fixed, "In The Name Of God");
    label.AdoptFont(PixelFont("Verdana", 28, true, false, HEBREW_CHARSET));
    label.SetTextColor(kMoneyGreen);
    label.SetTransparent(true);
    label.Show(true);

    // The carrier labels hold a font style each for the commands that copy it; they are never shown.
    struct CarrierLabel {
        std::unique_ptr<Label>& label;
        UINT id;
        const char* name;
        bool bold;
        bool italic;
    };
    for (const CarrierLabel& c : {CarrierLabel{Labelb, idLabelb, "Labelb", true, false},
                                  CarrierLabel{Labeli, idLabeli, "Labeli", false, true},
                                  CarrierLabel{Labelbi, idLabelbi, "Labelbi", true, true}}) {
        Make(c.label, form, At(0, 0, 40, 13), c.id, Fixed, c.name).AdoptFont(
            PixelFont("MS Sans Serif", 11, c.bold, c.italic));
    }
    Make(Labelnon, form, At(0, 0, 40, 13), idLabelnon, Fixed, "Labelnon").SetFont(font_.Get(), false);

    Image& loader = Make(Image1, form, At(56, -35, 65, 57), idImage1, Fixed);
    loader.SetTransparent(true);
    loader.Show(true);

    GradientProgressBar& bar = Make(KXPB, form, kWholeForm, idKXPB, Fill);
    bar.AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));
    bar.SetFontColor(kNavy);
    bar.SetBarColor(static_cast<int32_t>(kNavy));
    bar.SetBarColorStop(static_cast<int32_t>(kBlack));
    bar.SetBackColorStop(static_cast<int32_t>(kWhite));
    bar.SetPercent(35);

    Make(KXColorPicker, form, kWholeForm, idKXColorPicker, Fill)
        .AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));

    winkit::ComboBox& combo = Make(ComboBox1, form, kFourSides, idComboBox1, FourSides);
    combo.AdoptFont(PixelFont("Tahoma", 12, false, false, ARABIC_CHARSET));
    combo.SetItemHeight(14);

    ColorListBox& colors = Make(ColorBox1, form, kFourSides, idColorBox1, FourSides);
    colors.AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));
    colors.SetItemHeight(16);
    colors.SetSelected(kActiveBorderColor);

    Make(DateTimePicker1, form, kFourSides, idDateTimePicker1, FourSides, DateTimePicker::Kind::Date);
    DateTimePicker1->SetFont(font_.Get(), false);
    DateTimePicker1->SetValue(Moment(2008, 4, 14, 16, 16, 57));
    Make(DateTimePicker2, form, kFourSides, idDateTimePicker2, FourSides, DateTimePicker::Kind::Time);
    DateTimePicker2->SetFont(font_.Get(), false);
    DateTimePicker2->SetValue(Moment(2008, 4, 17, 11, 20, 18));

    CheckListBox& checks = Make(CheckListBox1, form, kWholeForm, idCheckListBox1, Fill);
    checks.SetFont(font_.Get(), false);
    checks.SetColumns(1);
    checks.SetItemHeight(13);

    winkit::ProgressBar& progress = Make(ProgressBar1, form, kWholeForm, idProgressBar1, Fill, false, true);
    progress.SetRange(0, 100);
    progress.SetPosition(65);
    // Its bar colour is set by a command, and a themed bar would ignore it.
    progress.SetThemed(false);

    RadioGroup& radios = Make(RadioGroup1, form, kWholeForm, idRadioGroup1, Fill);
    radios.AdoptFont(PixelFont("MS Sans Serif", 11));
    radios.SetFontColor(kBlack);
    radios.SetCaption("RadioPanel");
    radios.SetColor(static_cast<int32_t>(kSilver));
    radios.SetColumns(1);

    // The carrier bars hold the two orientations that the orientation commands copy.
    Make(pb2, form, At(0, 0, 17, 150), idpb2, Fixed, true, true);
    Make(pb1, form, At(0, 0, 150, 17), idpb1, Fixed, false, false);

    Make(ListView1, form, kWholeForm, idListView1, Fill, kx::ListView::Options{})
        .AdoptFont(PixelFont("MS Sans Serif", 11));

    kx::StringGrid& grid = Make(StringGrid1, form, kWholeForm, idStringGrid1, Fill);
    grid.SetFont(font_.Get(), false);
    grid.SetColCount(7);
    grid.SetRowCount(6);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetDefaultColWidth(65);
    grid.SetColWidth(2, 81);
    grid.SetDefaultRowHeight(25);
    grid.SetGridLineWidth(1);
    grid.SetOptions(kx::StringGrid::kSizingEditing);

    // The carrier grids hold the two option sets that the sizing-and-editing command copies.
    struct CarrierGrid {
        std::unique_ptr<kx::StringGrid>& grid;
        UINT id;
        unsigned options;
    };
    for (const CarrierGrid& c : {CarrierGrid{StringGridt, idStringGridt, kx::StringGrid::kSizingEditing},
                                 CarrierGrid{StringGridf, idStringGridf, kx::StringGrid::kRowSelectSet}}) {
        kx::StringGrid& carrier = Make(c.grid, form, At(0, 0, 64, 24), c.id, Fixed);
        carrier.SetFont(font_.Get(), false);
        carrier.SetColCount(1);
        carrier.SetRowCount(1);
        carrier.SetFixedCols(0);
        carrier.SetFixedRows(0);
        carrier.SetOptions(c.options);
    }

    // The graph's panel keeps its size and place whatever the form's size: it is not in the layout.
    Panel& panel = Make(Panel1, form, At(0, 0, 201, 103), idPanel1, Fixed);
    // The 5200 x 103 surface is a picture behind a window of the panel's size, not a window of its own size.
    Make(Image3, panel.Handle(), At(0, 0, 201, 103), idImage3, Fixed, 5200, 103).Show(true);

    FontComboBox& fonts = Make(KXFontComboBox, form, kWholeForm, idKXFontComboBox, Fill);
    fonts.AdoptFont(PixelFont("MS Sans Serif", 12));
    fonts.SetFontSize(10);
    fonts.SetItemHeight(16);

    Make(KXShellCombo, form, kWholeForm, idKXShellCombo, Fill)
        .AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));

    ImageList1 = std::make_unique<winkit::ImageList>();
    ImageList1->Create(16, 16);
    Created(ImageList1);
    ListView1->SetSmallImages(ImageList1->Handle());
}

void TMainForm::BindEvents()
{
    // Controls raise their events from inside their window procedures; nothing may fail through them.
    auto bind = [this](void (TMainForm::*handler)()) {
        return [this, handler] { Guarded([&] { (this->*handler)(); }); };
    };
    ComboBox1->OnSelect = bind(&TMainForm::ComboBox1Select);
    ColorBox1->OnSelect = bind(&TMainForm::ColorBox1Select);
    CheckListBox1->OnClickCheck = bind(&TMainForm::CheckListBox1ClickCheck);
    RadioGroup1->OnClick = bind(&TMainForm::RadioGroup1Click);
    ListView1->OnSelectItem = bind(&TMainForm::ListView1SelectItem);
    KXFontComboBox->OnSelect = bind(&TMainForm::KXFontComboBoxSelect);
    KXColorPicker->OnChange = bind(&TMainForm::KXColorPickerChange);
    KXShellCombo->OnChange = bind(&TMainForm::KXShellComboChange);
}

namespace {

// One event's shape: the result cell first, from the control on the newest form, then the control's line.
// The handlers read their control on the form that MainForm holds, not on the one that raised the event:
// with two forms an older form's event reports the newest form's value, as the host's scripts have always
// seen it. Nothing happens once that form has no such control.
template <class C, class Report>
void RaiseEvent(std::unique_ptr<C> TMainForm::*member, ScriptControl line, Report report)
{
    TMainForm* form = MainForm;
    if (!form || !(form->*member)) return;
    report(*(form->*member), Plugin().channels);
    SendControlScript(line);
}

} // namespace

void TMainForm::ComboBox1Select()
{
    RaiseEvent(&TMainForm::ComboBox1, ScriptControl::ComboBox,
               [](winkit::ComboBox& c, Channels& ch) { ch.FileResult = c.SelectedText(); });
}

void TMainForm::ColorBox1Select()
{
    // The value goes unchanged: a system colour reports its low bytes.
    RaiseEvent(&TMainForm::ColorBox1, ScriptControl::ColorBox,
               [](kx::ColorListBox& c, Channels& ch) { ch.FileResult = ColorToRgbText(c.Selected()); });
}

void TMainForm::CheckListBox1ClickCheck()
{
    RaiseEvent(&TMainForm::CheckListBox1, ScriptControl::CheckList,
               [](kx::CheckListBox& c, Channels& ch) { ch.DataResult = c.Count(); });
}

void TMainForm::RadioGroup1Click()
{
    RaiseEvent(&TMainForm::RadioGroup1, ScriptControl::RadioPanel,
               [](kx::RadioGroup& c, Channels& ch) { ch.DataResult = c.Count(); });
}

void TMainForm::KXFontComboBoxSelect()
{
    RaiseEvent(&TMainForm::KXFontComboBox, ScriptControl::FontComboBox,
               [](kx::FontComboBox& c, Channels& ch) { ch.FileResult = c.SelectedName(); });
}

void TMainForm::KXColorPickerChange()
{
    RaiseEvent(&TMainForm::KXColorPicker, ScriptControl::ColorPicker,
               [](kx::ColorPicker& c, Channels& ch) { ch.FileResult = ColorToRgbText(c.SelectedColor()); });
}

void TMainForm::KXShellComboChange()
{
    // Empty for a folder without a file-system path.
    RaiseEvent(&TMainForm::KXShellCombo, ScriptControl::ShellCombo,
               [](kx::ShellCombo& c, Channels& ch) { ch.FileResult = c.SelectedPath(); });
}

// The list view's handler also answers when no row is selected: "Error", and no line.
void TMainForm::ListView1SelectItem()
{
    auto& ch = Plugin().channels;
    TMainForm* form = MainForm;
    int row = form && form->ListView1 ? form->ListView1->FirstSelected() : -1;
    if (row < 0) {
        ch.FileResult = cmd::kError;
        return;
    }
    ch.DataResult = row;
    ch.FileResult = cmd::kDone;
    SendControlScript(ScriptControl::ListView);
}

void TMainForm::HandleNeeded()
{
    if (placed_ || !Handle()) return;
    placed_ = true;
    // A window that comes into being lands at its parent's top-left corner; a place set before is lost.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMainForm::ShowForm()
{
    HandleNeeded();
    if (Handle())
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TMainForm::HideForm() { Show(false); }

void TMainForm::HideDisplayControls()
{
    HideIf(KXShellCombo.get());
    HideIf(KXColorPicker.get());
    HideIf(KXFontComboBox.get());
    HideIf(KXPB.get());
    HideIf(ComboBox1.get());
    HideIf(TheLabel.get());
    HideIf(ColorBox1.get());
    HideIf(DateTimePicker1.get());
    HideIf(ProgressBar1.get());
    HideIf(RadioGroup1.get());
    HideIf(CheckListBox1.get());
    HideIf(DateTimePicker2.get());
    HideIf(ListView1.get());
    HideIf(StringGrid1.get());
    HideIf(Panel1.get());
}

void TMainForm::ShowDisplayControl(Window& control)
{
    if (!control.Handle()) return;
    // Above the label and the picture loader, which it covers.
    SetWindowPos(control.Handle(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TMainForm::OnDestroying() { HandleWindowDestroy(); }

void TMainForm::HandleWindowDestroy()
{
    // The graph's sampler stops here first, so nothing draws on Image3 from now on.
    StopGraphSampler();
    // The image list goes first; the list view that shows it must not keep drawing with it.
    if (ListView1) ListView1->SetSmallImages(nullptr);
    for (auto step = freeSteps_.rbegin(); step != freeSteps_.rend(); ++step) Guarded(*step);
    freeSteps_.clear();
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::OnWindowGone()
{
    // The window is gone, but this very object is still inside its last message: it is freed later.
    Form::OnWindowGone();
}
