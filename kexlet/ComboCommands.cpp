// The drop-down list's commands: ComboAdd ... ComboListStyle (the selector ComboBox is with the form's).
#include "EnabledShape.h"
#include "RgbText.h"

using namespace winkit;
using namespace kx;

namespace cmd {
namespace {

constexpr auto kCombo = &TMainForm::ComboBox1;

} // namespace

void ComboAdd()
{
    if (auto* c = Control(kCombo)) c->AddItem(Ch().FileArgs[0]);
}

void ComboInsert()
{
    // Control gives null when there is no form, and then the command ends without touching the
    // list or a result.
    auto* c = Control(kCombo);
    if (!c) return;
    int index = Ch().DataArgs[0];
    // An index of -1 appends: with three items it becomes 3, the place just past the last one.
    if (index == -1) index = c->Count();
    // The repaint follows only an insertion that worked.
    if (c->InsertItem(index, Ch().FileArgs[0])) c->Repaint();
}

void ComboDelete()
{
    auto* c = Control(kCombo);
    if (!c) return;
    // An index outside the list deletes nothing and is no failure; the repaint follows either way.
    c->DeleteItem(Ch().DataArgs[0]);
    c->Repaint();
}

void ComboClear()
{
    if (auto* c = Control(kCombo)) c->Clear();
}

void CItemCount()
{
    // Without a form DataResult keeps the value it had before.
    if (auto* c = Control(kCombo)) Ch().DataResult = c->Count();
}

void ComboGetSel()
{
    if (auto* c = Control(kCombo)) Ch().FileResult = c->Text();
}

void ComboText()
{
    if (auto* c = Control(kCombo)) c->SetEditText(Ch().FileArgs[0]);
}

void ComboBColor()
{
    auto* c = Control(kCombo);
    if (!c) return;
    // A text that gives no colour leaves the present background as it is.
    if (auto color = ColorFromRgbText(Ch().FileArgs[0])) c->SetBackColor(*color);
}

void ComboTColor()
{
    auto* c = Control(kCombo);
    if (!c) return;
    if (auto color = ColorFromRgbText(Ch().FileArgs[0])) c->SetTextColor(*color);
}

void ComboSort()
{
    // SetSorted's answer goes back to EnabledShape, which repaints the list when it is false.
    EnabledShape(kCombo, [](winkit::ComboBox& c, bool on) { return c.SetSorted(on); });
}

void ComboEnabled() { EnabledShape(kCombo); }

void ComboListStyle()
{
    ReportingError([] {
        // Done is written first, and each failing path below replaces it with Error.
        Ch().FileResult = kDone;
        auto* c = Control(kCombo);
        auto list = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        // Either a missing control or a text that reads as no Boolean ends here, before the style
        // is touched.
        if (!c || !list) {
            Ch().FileResult = kError;
            return;
        }
        if (!c->SetDropDownList(*list)) Ch().FileResult = kError;
    });
}

} // namespace cmd
