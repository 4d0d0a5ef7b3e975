// The drop-down list's commands: ComboAdd ... ComboListStyle (the selector ComboBox is with the form's).
#include "EnabledShape.h"
#include "RgbText.h"

namespace {

::ComboBox* Combo()
{
    TMainForm* form = FormWithWindow();
    return form ? form->ComboBox1.get() : nullptr;
}

auto PickCombo = [](TMainForm& f) { return f.ComboBox1.get(); };

Channels& Ch() { return Plugin().channels; }

} // namespace

namespace cmd {

void ComboAdd()
{
    if (auto* c = Combo()) c->AddItem(Ch().FileArgs[0]);
}

void ComboInsert()
{
    auto* c = Combo();
    if (!c) return;
    int index = Ch().DataArgs[0];
    if (index == -1) index = c->Count();
    if (c->InsertItem(index, Ch().FileArgs[0])) c->Repaint();
}

void ComboDelete()
{
    auto* c = Combo();
    if (!c) return;
    // An index outside the list deletes nothing and is no failure; the repaint follows either way.
    c->DeleteItem(Ch().DataArgs[0]);
    c->Repaint();
}

void ComboClear()
{
    if (auto* c = Combo()) c->Clear();
}

void CItemCount()
{
    if (auto* c = Combo()) Ch().DataResult = c->Count();
}

void ComboGetSel()
{
    if (auto* c = Combo()) Ch().FileResult = c->Text();
}

void ComboText()
{
    if (auto* c = Combo()) c->SetEditText(Ch().FileArgs[0]);
}

void ComboBColor()
{
    auto* c = Combo();
    if (!c) return;
    if (auto color = ColorFromRgbText(Ch().FileArgs[0])) c->SetBackColor(*color);
}

void ComboTColor()
{
    auto* c = Combo();
    if (!c) return;
    if (auto color = ColorFromRgbText(Ch().FileArgs[0])) c->SetTextColor(*color);
}

void ComboSort()
{
    EnabledShape(PickCombo, [](::ComboBox& c, bool on) { return c.SetSorted(on); });
}

void ComboEnabled() { EnabledShape(PickCombo); }

void ComboListStyle()
{
    ReportingError([] {
        Ch().FileResult = "Done";
        auto* c = Combo();
        auto list = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        if (!c || !list) {
            Ch().FileResult = "Error";
            return;
        }
        if (!c->SetDropDownList(*list)) Ch().FileResult = "Error";
    });
}

} // namespace cmd
