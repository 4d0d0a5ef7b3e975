// The radio panel's commands: RadioAdd ... RadioPanelEnabled (the selector RadioPanel is with the form's).
#include "EnabledShape.h"
#include "RgbText.h"

namespace {

RadioGroup* Radio()
{
    TMainForm* form = FormWithWindow();
    return form ? form->RadioGroup1.get() : nullptr;
}

Channels& Ch() { return Plugin().channels; }

// The guarded shape: "Done" after the change, "Error" when anything fails, the panel then unchanged.
template <class Body>
void DoneOrError(Body body)
{
    ReportingError([&] {
        auto* p = Radio();
        if (!p || !body(*p)) {
            Ch().FileResult = "Error";
            return;
        }
        Ch().FileResult = "Done";
    });
}

} // namespace

namespace cmd {

void RadioAdd()
{
    if (auto* p = Radio()) p->Add(Ch().FileArgs[0]);
}

void RadioInsert()
{
    DoneOrError([](RadioGroup& p) { return p.Insert(Ch().DataArgs[0], Ch().FileArgs[0]); });
}

void RadioDelete()
{
    DoneOrError([](RadioGroup& p) { return p.Delete(Ch().DataArgs[0]); });
}

void RadioClear()
{
    auto* p = Radio();
    if (!p) return;
    try {
        p->Clear();
        Ch().FileResult = "Done";
    } catch (...) {
        p->Repaint();
        Ch().FileResult = "Error";
    }
}

void RadioCount()
{
    auto* p = Radio();
    if (!p) {
        // The failure shows in the number alone; FileResult keeps its value.
        Ch().DataResult = -1;
        return;
    }
    Ch().DataResult = p->Count();
    Ch().FileResult = "Done";
}

void RadioPanelCaption()
{
    if (auto* p = Radio()) p->SetCaption(Ch().FileArgs[0]);
}

void RadioColumns()
{
    DoneOrError([](RadioGroup& p) {
        p.SetColumns(Ch().DataArgs[0]);
        return true;
    });
}

void RadioBColor()
{
    DoneOrError([](RadioGroup& p) {
        auto color = ColorFromRgbText(Ch().FileArgs[0]);
        if (!color) return false;
        p.SetColor(*color);
        return true;
    });
}

void RadioEnabled()
{
    DoneOrError([](RadioGroup& p) {
        int index = Ch().DataArgs[0];
        auto on = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        return p.ValidIndex(index) && on && p.SetButtonEnabled(index, *on);
    });
}

void RadioChecked()
{
    // Checking an unchecked button raises the panel's event here, so its line goes before "Done".
    DoneOrError([](RadioGroup& p) {
        int index = Ch().DataArgs[0];
        auto on = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        return p.ValidIndex(index) && on && p.SetChecked(index, *on);
    });
}

void RadioGetCheck()
{
    ReportingError([] {
        auto* p = Radio();
        int index = Ch().DataArgs[0];
        if (!p || !p->ValidIndex(index)) {
            Ch().FileResult = "Error";
            return;
        }
        Ch().FileResult = p->Checked(index) ? "True" : "False";
    });
}

void RadioPanelEnabled()
{
    EnabledShape([](TMainForm& f) { return f.RadioGroup1.get(); });
}

} // namespace cmd
