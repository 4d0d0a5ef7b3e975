// The check list's commands: CheckAdd ... CheckColumns (the selector CheckList is with the form's).
#include "EnabledShape.h"

namespace {

CheckListBox* List()
{
    TMainForm* form = FormWithWindow();
    return form ? form->CheckListBox1.get() : nullptr;
}

Channels& Ch() { return Plugin().channels; }

std::optional<bool> Switch() { return ReadBooleanText(Ch().FileArgs[0], DecimalSeparator()); }

} // namespace

namespace cmd {

void CheckAdd()
{
    if (auto* l = List()) l->Add(Ch().FileArgs[0]);
}

void CheckInsert()
{
    auto* l = List();
    if (!l) return;
    int index = Ch().DataArgs[0];
    if (index == -1) index = l->Count();
    if (!l->Insert(index, Ch().FileArgs[0])) l->Repaint();
}

void CheckDelete()
{
    if (auto* l = List()) l->Delete(Ch().DataArgs[0]);
}

void CheckClear()
{
    if (auto* l = List()) l->Clear();
}

void CheckCount()
{
    if (auto* l = List()) Ch().DataResult = l->Count();
}

void CheckSet()
{
    auto* l = List();
    auto on = Switch();
    if (l && on) l->SetChecked(Ch().DataArgs[0], *on);
}

void CheckListGetCheck()
{
    ReportingError([] {
        auto* l = List();
        int index = Ch().DataArgs[0];
        if (!l || !l->ValidIndex(index)) {
            Ch().FileResult = "Error";
            return;
        }
        Ch().FileResult = l->Checked(index) ? "True" : "False";
    });
}

void CheckEnabled()
{
    ReportingError([] {
        auto on = Switch();
        auto* l = List();
        int index = Ch().DataArgs[0];
        if (!on || !l || !l->ValidIndex(index)) {
            Ch().FileResult = "Error";
            return;
        }
        l->SetItemEnabled(index, *on);
        l->Repaint();
        Ch().FileResult = "Done";
    });
}

void CheckListEnabled()
{
    EnabledShape([](TMainForm& f) { return f.CheckListBox1.get(); });
}

void CheckColumns()
{
    ReportingError([] {
        auto* l = List();
        if (!l) {
            Ch().FileResult = "Error";
            return;
        }
        l->SetColumns(Ch().DataArgs[0]);
        Ch().FileResult = "Done";
    });
}

} // namespace cmd
