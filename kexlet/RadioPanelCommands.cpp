// The radio panel's commands: RadioAdd ... RadioPanelEnabled (the selector RadioPanel is with the form's).
#include "EnabledShape.h"
#include "RgbText.h"

using namespace winkit;
using namespace kx;

namespace cmd {
namespace {

// Applies commands to the main form's RadioGroup1: numbers come in DataArgs, texts in FileArgs,
// and answers go to FileResult or DataResult. Bodies given to DoneOrError answer false for an
// argument they refuse, while RadioAdd and RadioPanelCaption write no result of their own.
constexpr auto kRadio = &TMainForm::RadioGroup1;

} // namespace

void RadioAdd()
{
    if (auto* p = Control(kRadio)) p->Add(Ch().FileArgs[0]);
}

void RadioInsert()
{
    DoneOrError(kRadio, [](RadioGroup& p) { return p.Insert(Ch().DataArgs[0], Ch().FileArgs[0]); });
}

void RadioDelete()
{
    DoneOrError(kRadio, [](RadioGroup& p) { return p.Delete(Ch().DataArgs[0]); });
}

void RadioClear()
{
    auto* p = Control(kRadio);
    if (!p) return;
    try {
        p->Clear();
        Ch().FileResult = kDone;
    } catch (...) {
        // An exception partway still draws the panel in the state it reached, before the error is
        // reported.
        p->Repaint();
        Ch().FileResult = kError;
    }
}

void RadioCount()
{
    auto* p = Control(kRadio);
    if (!p) {
        // The failure shows in the number alone; FileResult keeps its value.
        Ch().DataResult = -1;
        return;
    }
    Ch().DataResult = p->Count();
    Ch().FileResult = kDone;
}

void RadioPanelCaption()
{
    if (auto* p = Control(kRadio)) p->SetCaption(Ch().FileArgs[0]);
}

void RadioColumns()
{
    DoneOrError(kRadio, [](RadioGroup& p) {
        p.SetColumns(Ch().DataArgs[0]);
        return true;
    });
}

void RadioBColor()
{
    DoneOrError(kRadio, [](RadioGroup& p) {
        auto color = ColorFromRgbText(Ch().FileArgs[0]);
        // A text that gives no colour ends here, so the panel keeps the colour it has.
        if (!color) return false;
        p.SetColor(*color);
        return true;
    });
}

void RadioEnabled()
{
    DoneOrError(kRadio, [](RadioGroup& p) {
        int index = Ch().DataArgs[0];
        auto on = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        // The middle test asks whether the text could be read, not what it says: a readable false
        // still reaches SetButtonEnabled.
        return p.ValidIndex(index) && on && p.SetButtonEnabled(index, *on);
    });
}

void RadioChecked()
{
    // Checking an unchecked button raises the panel's event here, so its line goes before kDone.
    DoneOrError(kRadio, [](RadioGroup& p) {
        int index = Ch().DataArgs[0];
        auto on = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        return p.ValidIndex(index) && on && p.SetChecked(index, *on);
    });
}

void RadioGetCheck()
{
    ReportingError([] {
        auto* p = Control(kRadio);
        int index = Ch().DataArgs[0];
        // A missing control and an index outside the buttons both give kError, which keeps them
        // apart from the False of an unchecked button.
        if (!p || !p->ValidIndex(index)) {
            Ch().FileResult = kError;
            return;
        }
        Ch().FileResult = p->Checked(index) ? "True" : "False";
    });
}

void RadioPanelEnabled()
{
    EnabledShape(kRadio);
}

} // namespace cmd
