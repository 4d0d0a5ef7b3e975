// TMainForm: the plug-in window with all its components, the routine that hides the display controls,
// the event handlers and the handling of the window's destruction.
#include "MainForm.h"

#include "ColorTables.h"
#include "ComponentIds.h"
#include "Fonts.h"
#include "Guard.h"
#include "Plugin.h"
#include "PluginForm.h"

#include <type_traits>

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
    return true;
}

void TMainForm::CreateComponents()
{
    HWND form = Handle();

    TheLabel = std::make_unique<Label>();
    TheLabel->Create(form, At(48, 64, 272, 33), idTheLabel, "In The Name Of God");
    TheLabel->AdoptFont(PixelFont("Verdana", 28, true, false, HEBREW_CHARSET));
    TheLabel->SetTextColor(kMoneyGreen);
    TheLabel->SetTransparent(true);
    TheLabel->Show(true);
    Created(TheLabel);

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
        c.label = std::make_unique<Label>();
        c.label->Create(form, At(0, 0, 40, 13), c.id, c.name);
        c.label->AdoptFont(PixelFont("MS Sans Serif", 11, c.bold, c.italic));
        c.label->SetTextColor(kBlack);
        Created(c.label);
    }
    Labelnon = std::make_unique<Label>();
    Labelnon->Create(form, At(0, 0, 40, 13), idLabelnon, "Labelnon");
    Labelnon->SetFont(font_.Get(), false);
    Created(Labelnon);

    Image1 = std::make_unique<Image>();
    Image1->Create(form, At(56, -35, 65, 57), idImage1);
    Image1->SetTransparent(true);
    Image1->Show(true);
    Created(Image1);

    KXPB = std::make_unique<GradientProgressBar>();
    KXPB->Create(form, kWholeForm, idKXPB);
    KXPB->AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));
    KXPB->SetFontColor(kNavy);
    KXPB->SetBarColor(static_cast<int32_t>(kNavy));
    KXPB->SetBarColorStop(static_cast<int32_t>(kBlack));
    KXPB->SetBackColorStop(static_cast<int32_t>(kWhite));
    KXPB->SetPercent(35);
    Children().AlignToClient(*KXPB);
    Created(KXPB);

    KXColorPicker = std::make_unique<::ColorPicker>();
    KXColorPicker->Create(form, kWholeForm, idKXColorPicker);
    KXColorPicker->AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));
    Children().AlignToClient(*KXColorPicker);
    Created(KXColorPicker);

    ComboBox1 = std::make_unique<::ComboBox>();
    ComboBox1->Create(form, kFourSides, idComboBox1);
    ComboBox1->AdoptFont(PixelFont("Tahoma", 12, false, false, ARABIC_CHARSET));
    ComboBox1->SetItemHeight(14);
    Children().Anchor(*ComboBox1, kFourSides, Anchors::AllSides());
    Created(ComboBox1);

    ColorBox1 = std::make_unique<ColorListBox>();
    ColorBox1->Create(form, kFourSides, idColorBox1);
    ColorBox1->AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));
    ColorBox1->SetItemHeight(16);
    ColorBox1->SetSelected(kActiveBorderColor);
    Children().Anchor(*ColorBox1, kFourSides, Anchors::AllSides());
    Created(ColorBox1);

    DateTimePicker1 = std::make_unique<DateTimePicker>();
    DateTimePicker1->Create(form, kFourSides, idDateTimePicker1, DateTimePicker::Kind::Date);
    DateTimePicker1->SetFont(font_.Get(), false);
    DateTimePicker1->SetValue(Moment(2008, 4, 14, 16, 16, 57));
    Children().Anchor(*DateTimePicker1, kFourSides, Anchors::AllSides());
    Created(DateTimePicker1);

    DateTimePicker2 = std::make_unique<DateTimePicker>();
    DateTimePicker2->Create(form, kFourSides, idDateTimePicker2, DateTimePicker::Kind::Time);
    DateTimePicker2->SetFont(font_.Get(), false);
    DateTimePicker2->SetValue(Moment(2008, 4, 17, 11, 20, 18));
    Children().Anchor(*DateTimePicker2, kFourSides, Anchors::AllSides());
    Created(DateTimePicker2);

    CheckListBox1 = std::make_unique<CheckListBox>();
    CheckListBox1->Create(form, kWholeForm, idCheckListBox1);
    CheckListBox1->SetFont(font_.Get(), false);
    CheckListBox1->SetColumns(1);
    CheckListBox1->SetItemHeight(13);
    Children().AlignToClient(*CheckListBox1);
    Created(CheckListBox1);

    ProgressBar1 = std::make_unique<::ProgressBar>();
    ProgressBar1->Create(form, kWholeForm, idProgressBar1, false, true);
    ProgressBar1->SetFont(font_.Get(), false);
    ProgressBar1->SetRange(0, 100);
    ProgressBar1->SetPosition(65);
    Children().AlignToClient(*ProgressBar1);
    Created(ProgressBar1);

    RadioGroup1 = std::make_unique<RadioGroup>();
    RadioGroup1->Create(form, kWholeForm, idRadioGroup1);
    RadioGroup1->AdoptFont(PixelFont("MS Sans Serif", 11));
    RadioGroup1->SetFontColor(kBlack);
    RadioGroup1->SetCaption("RadioPanel");
    RadioGroup1->SetColor(static_cast<int32_t>(kSilver));
    RadioGroup1->SetColumns(1);
    Children().AlignToClient(*RadioGroup1);
    Created(RadioGroup1);

    // The carrier bars hold the two orientations that the orientation commands copy.
    pb2 = std::make_unique<::ProgressBar>();
    pb2->Create(form, At(0, 0, 17, 150), idpb2, true, true);
    Created(pb2);
    pb1 = std::make_unique<::ProgressBar>();
    pb1->Create(form, At(0, 0, 150, 17), idpb1, false, false);
    Created(pb1);

    ListView1 = std::make_unique<::ListView>();
    ListView1->Create(form, kWholeForm, idListView1, ::ListView::Options{});
    ListView1->AdoptFont(PixelFont("MS Sans Serif", 11));
    Children().AlignToClient(*ListView1);
    Created(ListView1);

    StringGrid1 = std::make_unique<::StringGrid>();
    StringGrid1->Create(form, kWholeForm, idStringGrid1);
    StringGrid1->SetFont(font_.Get(), false);
    StringGrid1->SetColCount(7);
    StringGrid1->SetRowCount(6);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetDefaultColWidth(65);
    StringGrid1->SetColWidth(2, 81);
    StringGrid1->SetDefaultRowHeight(25);
    StringGrid1->SetGridLineWidth(1);
    StringGrid1->SetOptions(::StringGrid::kSizingEditing);
    Children().AlignToClient(*StringGrid1);
    Created(StringGrid1);

    // The carrier grids hold the two option sets that the sizing-and-editing command copies.
    struct CarrierGrid {
        std::unique_ptr<::StringGrid>& grid;
        UINT id;
        unsigned options;
    };
    for (const CarrierGrid& c : {CarrierGrid{StringGridt, idStringGridt, ::StringGrid::kSizingEditing},
                                 CarrierGrid{StringGridf, idStringGridf, ::StringGrid::kRowSelectSet}}) {
        c.grid = std::make_unique<::StringGrid>();
        c.grid->Create(form, At(0, 0, 64, 24), c.id);
        c.grid->SetFont(font_.Get(), false);
        c.grid->SetColCount(1);
        c.grid->SetRowCount(1);
        c.grid->SetFixedCols(0);
        c.grid->SetFixedRows(0);
        c.grid->SetOptions(c.options);
        Created(c.grid);
    }

    // The graph's panel keeps its size and place whatever the form's size: it is not in the layout.
    Panel1 = std::make_unique<Panel>();
    Panel1->Create(form, At(0, 0, 201, 103), idPanel1);
    Created(Panel1);

    Image3 = std::make_unique<Image>();
    Image3->Create(Panel1->Handle(), At(0, 0, 5200, 103), idImage3);
    Image3->SetStretch(true);
    Image3->SetProportional(true);
    Image3->Show(true);
    Created(Image3);

    KXFontComboBox = std::make_unique<FontComboBox>();
    KXFontComboBox->Create(form, kWholeForm, idKXFontComboBox);
    KXFontComboBox->AdoptFont(PixelFont("MS Sans Serif", 12));
    KXFontComboBox->SetFontSize(10);
    KXFontComboBox->SetItemHeight(16);
    Children().AlignToClient(*KXFontComboBox);
    Created(KXFontComboBox);

    KXShellCombo = std::make_unique<::ShellCombo>();
    KXShellCombo->Create(form, kWholeForm, idKXShellCombo);
    KXShellCombo->AdoptFont(PixelFont("Tahoma", 11, false, false, ARABIC_CHARSET));
    Children().AlignToClient(*KXShellCombo);
    Created(KXShellCombo);

    ImageList1 = std::make_unique<::ImageList>();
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
    ListView1->OnSelectItem = bind(&TMainForm::ListView1SelectItem);
}

void TMainForm::ComboBox1Select()
{
    TMainForm* form = MainForm;
    if (!form || !form->ComboBox1) return;
    Plugin().channels.FileResult = form->ComboBox1->SelectedText();
    SendControlScript(ScriptControl::ComboBox);
}

void TMainForm::ListView1SelectItem()
{
    auto& ch = Plugin().channels;
    int row = -1;
    try {
        TMainForm* form = MainForm;
        if (form && form->ListView1) row = form->ListView1->FirstSelected();
    } catch (...) {
        row = -1;
    }
    if (row < 0) {
        ch.FileResult = "Error";
        return;
    }
    ch.DataResult = row;
    ch.FileResult = "Done";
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

LRESULT TMainForm::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    ++busy_;
    LRESULT result = 0;
    try {
        result = Form::HandleMessage(msg, wParam, lParam);
    } catch (...) {
        --busy_;
        throw;
    }
    --busy_;
    return result;
}

void TMainForm::OnDestroying() { HandleWindowDestroy(); }

void TMainForm::HandleWindowDestroy()
{
    // The graph's sampler, once it exists, stops here first, so nothing draws on Image3 from now on.
    // The image list goes first; the list view that shows it must not keep drawing with it.
    if (ListView1) ListView1->SetSmallImages(nullptr);
    for (auto step = freeSteps_.rbegin(); step != freeSteps_.rend(); ++step) Guarded(*step);
    freeSteps_.clear();
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::OnWindowGone()
{
    // The window is gone, but this very object is still inside its last message: it is freed later.
    RetireForm(this);
}
