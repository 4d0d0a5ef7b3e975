// TMainForm: the plug-in window with all its components, the routine that hides the display controls,
// the event handlers and the handling of the window's destruction.
#pragma once

#include "CheckListBox.h"
#include "ColorListBox.h"
#include "ColorPicker.h"
#include "ComboBox.h"
#include "DateTimePicker.h"
#include "FontComboBox.h"
#include "Form.h"
#include "GradientProgressBar.h"
#include "Image.h"
#include "ImageList.h"
#include "Label.h"
#include "ListView.h"
#include "Panel.h"
#include "ProgressBar.h"
#include "RadioGroup.h"
#include "ScrollingImage.h"
#include "ShellCombo.h"
#include "StringGrid.h"

#include <functional>
#include <memory>
#include <vector>

class TMainForm : public Form {
public:
    TMainForm() = default;
    ~TMainForm() override;

    // Makes the form's window (hidden, a child of parent) and every component with its start values.
    bool Create(HWND parent);

    // The form's window comes into being for the project: it is placed at the parent's top-left
    // corner with its current size. Later calls do nothing.
    void HandleNeeded();

    // Show and Hide of the whole form.
    void ShowForm();
    void HideForm();

    // Hides the fourteen display controls and the label, one by one in a fixed order; the carriers,
    // Image1 and the form's own visibility stay as they are.
    void HideDisplayControls();
    // Shows one display control above the form's other children.
    void ShowDisplayControl(Window& control);

    // Event handlers. Each reads its control on the form that MainForm holds, writes the result cell,
    // then sends the control's script line; all are bound in BindEvents.
    void ComboBox1Select();
    void ColorBox1Select();
    void CheckListBox1ClickCheck();
    void RadioGroup1Click();
    void KXFontComboBoxSelect();
    void KXColorPickerChange();
    void ListView1SelectItem();
    void KXShellComboChange();

    // True while one of the form's messages is being handled; the form is not freed then.
    bool Busy() const { return busy_ > 0; }

    // The components, in the form's field order. All of them belong to the form; after the form's
    // window is destroyed they are null.
    std::unique_ptr<Label> TheLabel;
    std::unique_ptr<::ComboBox> ComboBox1;
    std::unique_ptr<ColorListBox> ColorBox1;
    std::unique_ptr<DateTimePicker> DateTimePicker1;
    std::unique_ptr<::ProgressBar> ProgressBar1;
    std::unique_ptr<RadioGroup> RadioGroup1;
    std::unique_ptr<CheckListBox> CheckListBox1;
    std::unique_ptr<DateTimePicker> DateTimePicker2;
    std::unique_ptr<::ProgressBar> pb2;
    std::unique_ptr<::ProgressBar> pb1;
    std::unique_ptr<::ListView> ListView1;
    std::unique_ptr<Label> Labelb;
    std::unique_ptr<Label> Labeli;
    std::unique_ptr<Label> Labelbi;
    std::unique_ptr<Label> Labelnon;
    std::unique_ptr<::StringGrid> StringGrid1;
    std::unique_ptr<::StringGrid> StringGridt;
    std::unique_ptr<::StringGrid> StringGridf;
    std::unique_ptr<Panel> Panel1;
    std::unique_ptr<ScrollingImage> Image3;
    std::unique_ptr<Image> Image1;
    std::unique_ptr<::ImageList> ImageList1;
    std::unique_ptr<GradientProgressBar> KXPB;
    std::unique_ptr<FontComboBox> KXFontComboBox;
    std::unique_ptr<::ColorPicker> KXColorPicker;
    std::unique_ptr<::ShellCombo> KXShellCombo;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // HandleWindowDestroy: WM_DESTROY of the form's window.
    void OnDestroying() override;
    void OnWindowGone() override;

private:
    // How a component follows the form's size: not at all, filling it, or anchored on all four sides.
    enum class Geometry { Fixed, Fill, FourSides };
    template <class T, class... Args>
    T& Make(std::unique_ptr<T>& component, HWND parent, const RECT& bounds, UINT id, Geometry geometry,
            Args&&... args);
    void CreateComponents();
    void BindEvents();
    // Remembers how to free a component, so the form frees them last-created first.
    template <class T>
    void Created(std::unique_ptr<T>& component);
    void HandleWindowDestroy();

    Font font_;
    bool placed_ = false;
    bool componentsMade_ = true;
    int busy_ = 0;
    std::vector<std::function<void()>> freeSteps_;
    // Components whose windows are gone; their objects go with the form, after its last message.
    std::vector<std::unique_ptr<Window>> retired_;
};

// The newest form, or none. Never a form whose window has been destroyed.
extern TMainForm* MainForm;
