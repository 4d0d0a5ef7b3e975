// The check list's commands: CheckAdd ... CheckColumns (the selector CheckList is with the form's).
#include "EnabledShape.h"

using namespace winkit;
using namespace kx;

namespace cmd {
namespace {

// Names the form member that holds the check list, so that each command can look the control up
// afresh and cope with its absence. Arguments come from the newest entries of the shared channel
// histories, and answers go back through the channel's result cells. Plain edits do nothing when
// there is no list, while the commands that report set a text for success or error.
constexpr auto kList = &TMainForm::CheckListBox1;

// Gives no value when the newest text does not read as a boolean, which callers must test before
// using it.
std::optional<bool> Switch() { return ReadBooleanText(Ch().FileArgs[0], DecimalSeparator()); }

} // namespace

void CheckAdd()
{
    if (auto* l = Control(kList)) l->Add(Ch().FileArgs[0]);
}

void CheckInsert()
{
    auto* l = Control(kList);
    if (!l) return;
    int index = Ch().DataArgs[0];
    // An index of -1 means the end: with three items it becomes 3.
    if (index == -1) index = l->Count();
    if (!l->Insert(index, Ch().FileArgs[0])) l->Repaint();
}

void CheckDelete()
{
    if (auto* l = Control(kList)) l->Delete(Ch().DataArgs[0]);
}

void CheckClear()
{
    if (auto* l = Control(kList)) l->Clear();
}

void CheckCount()
{
    // Without a list the result cell keeps its earlier value.
    if (auto* l = Control(kList)) Ch().DataResult = l->Count();
}

void CheckSet()
{
    auto* l = Control(kList);
    auto on = Switch();
    // Both the list and a readable switch are needed; otherwise the item keeps its state.
    if (l && on) l->SetChecked(Ch().DataArgs[0], *on);
}

void CheckListGetCheck()
{
    ReportingError([] {
        auto* l = Control(kList);
        int index = Ch().DataArgs[0];
        if (!l || !l->ValidIndex(index)) {
            Ch().FileResult = kError;
            return;
        }
        Ch().FileResult = l->Checked(index) ? "True" : "False";
    });
}

void CheckEnabled()
{
    ReportingError([] {
        auto on = Switch();
        auto* l = Control(kList);
        int index = Ch().DataArgs[0];
        // All checks come before the change, so an error answer leaves the list as it was.
        if (!on || !l || !l->ValidIndex(index)) {
            Ch().FileResult = kError;
            return;
        }
        l->SetItemEnabled(index, *on);
        l->Repaint();
        Ch().FileResult = kDone;
    });
}

void CheckListEnabled()
{
    EnabledShape(kList);
}

void CheckColumns()
{
    ReportingError([] {
        auto* l = Control(kList);
        if (!l) {
            Ch().FileResult = kError;
            return;
        }
        l->SetColumns(Ch().DataArgs[0]);
        Ch().FileResult = kDone;
    });
}

} // namespace cmd
