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

class TMainForm : public winkit::Form {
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
    void ShowDisplayControl(winkit::Window& control);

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

    // The components, in the form's field order. All of them belong to the form; after the form's
    // window is destroyed they are null.
    std::unique_ptr<winkit::Label> TheLabel;
    std::unique_ptr<winkit::ComboBox> ComboBox1;
    std::unique_ptr<kx::ColorListBox> ColorBox1;
    std::unique_ptr<winkit::DateTimePicker> DateTimePicker1;
    std::unique_ptr<winkit::ProgressBar> ProgressBar1;
    std::unique_ptr<kx::RadioGroup> RadioGroup1;
    std::unique_ptr<kx::CheckListBox> CheckListBox1;
    std::unique_ptr<winkit::DateTimePicker> DateTimePicker2;
    std::unique_ptr<winkit::ProgressBar> pb2;
    std::unique_ptr<winkit::ProgressBar> pb1;
    std::unique_ptr<kx::ListView> ListView1;
    std::unique_ptr<winkit::Label> Labelb;
    std::unique_ptr<winkit::Label> Labeli;
    std::unique_ptr<winkit::Label> Labelbi;
    std::unique_ptr<winkit::Label> Labelnon;
    std::unique_ptr<kx::StringGrid> StringGrid1;
    std::unique_ptr<kx::StringGrid> StringGridt;
    std::unique_ptr<kx::StringGrid> StringGridf;
    std::unique_ptr<winkit::Panel> Panel1;
    std::unique_ptr<kx::ScrollingImage> Image3;
    std::unique_ptr<winkit::Image> Image1;
    std::unique_ptr<winkit::ImageList> ImageList1;
    std::unique_ptr<kx::GradientProgressBar> KXPB;
    std::unique_ptr<kx::FontComboBox> KXFontComboBox;
    std::unique_ptr<kx::ColorPicker> KXColorPicker;
    std::unique_ptr<kx::ShellCombo> KXShellCombo;

protected:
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

    winkit::Font font_;
    bool placed_ = false;
    bool componentsMade_ = true;
    std::vector<std::function<void()>> freeSteps_;
    // Components whose windows are gone; their objects go with the form, after its last message.
    std::vector<std::unique_ptr<winkit::Window>> retired_;
};

// The newest form, or none. Never a form whose window has been destroyed.
extern TMainForm* MainForm;
