// The list view's and image list's commands: LVAddCol ... ImageListClear (the selector ListView is with
// the form's, LVScript with the script names).
#include "BooleanText.h"
#include "Command.h"
#include "FontSpecFont.h"
#include "PictureFile.h"
#include "RgbText.h"
#include "RowText.h"

using namespace winkit;
using namespace kx;

namespace {

using cmd::Ch;
using cmd::kDone;
using cmd::kError;

constexpr char kNothingSelected[] = "there is nothing selected";
constexpr COLORREF kImageBackground = RGB(255, 255, 255);

kx::ListView* View() { return cmd::Control(&TMainForm::ListView1); }

std::optional<bool> Switch() { return ReadBooleanText(Ch().FileArgs[0], DecimalSeparator()); }

int Row() { return Ch().DataArgs[1]; }
int Column() { return Ch().DataArgs[0]; }

// A switch of the list view: "Done" once it is set, "Error" for a text that does not read (the setting
// stays as it was) or without a form.
template <class Set>
void SwitchCommand(Set set)
{
    cmd::DoneOrError(&TMainForm::ListView1, [&](kx::ListView& v) {
        auto on = Switch();
        if (!on) return false;
        set(v, *on);
        return true;
    });
}

// The commands that write "Done" before they act: body's false (or a failure) replaces it by "Error".
// What an event raised by the action writes meanwhile stays.
template <class Body>
void DoneFirst(Body body)
{
    ReportingError([&] {
        Ch().FileResult = kDone;
        kx::ListView* v = View();
        if (!v || !body(*v)) Ch().FileResult = kError;
    });
}

// The rows show images by number: after the list changes they are drawn again.
void RedrawImages(TMainForm& form)
{
    if (form.ListView1 && form.ListView1->Handle()) InvalidateRect(form.ListView1->Handle(), nullptr, TRUE);
}

} // namespace

namespace cmd {

void LVAddCol()
{
    DoneOrError(&TMainForm::ListView1,
                [](kx::ListView& v) { return v.AddColumn(Ch().FileArgs[0], Ch().DataArgs[0]); });
}

void LVDelCol()
{
    DoneOrError(&TMainForm::ListView1, [](kx::ListView& v) { return v.DeleteColumn(Ch().DataArgs[0]); });
}

void LVAddVal()
{
    kx::ListView* v = View();
    if (!v) return;
    // The row is split before it goes in, so the control takes it in one step, at its sorted place
    // while sorting is on. Only a row the control refused goes unreported. The repaint is the one the
    // held redraw gives when the message loop next runs, once for a whole fill.
    ReportingError([v] {
        RowCells cells = SplitRowText(Ch().FileArgs[1], Ch().FileArgs[0]);
        if (v->AddRow(std::move(cells), RowImageIndex(Ch().DataArgs[0]))) Ch().FileResult = kDone;
    });
}

void LVClear()
{
    if (auto* v = View()) v->Clear();
}

void LVGetSelIndex()
{
    Ch().DataResult = -1;
    auto* v = View();
    int first = v ? v->FirstSelected() : -1;
    if (first >= 0) Ch().DataResult = first;
}

void LVGetCell()
{
    ReportingError([] {
        Ch().FileResult.clear();
        kx::ListView* v = View();
        const std::string* cell = v ? v->Cell(Row(), Column()) : nullptr;
        Ch().FileResult = cell ? *cell : kError;
    });
}

void LVSetCell()
{
    DoneFirst([](kx::ListView& v) { return v.SetCell(Row(), Column(), Ch().FileArgs[0]); });
}

void LVCheckB()
{
    SwitchCommand([](kx::ListView& v, bool on) { v.SetCheckboxes(on); });
}

void LVDelRow()
{
    DoneOrError(&TMainForm::ListView1, [](kx::ListView& v) { return v.DeleteRow(Ch().DataArgs[0]); });
}

void LVSetCheckB()
{
    DoneOrError(&TMainForm::ListView1, [](kx::ListView& v) {
        auto on = Switch();
        return on && v.SetChecked(Ch().DataArgs[0], *on);
    });
}

void LVGetCheckB()
{
    ReportingError([] {
        kx::ListView* v = View();
        int row = Ch().DataArgs[0];
        // While the boxes are hidden the rows keep their ticks, and this reads them.
        if (!v || !v->ValidRow(row)) Ch().FileResult = kError;
        else Ch().FileResult = v->Checked(row) ? kTrue : kFalse;
    });
}

void LVMultiSel()
{
    SwitchCommand([](kx::ListView& v, bool on) { v.SetMultiSelect(on); });
}

void LVRowSel()
{
    SwitchCommand([](kx::ListView& v, bool on) { v.SetRowSelect(on); });
}

void LVShowHeaders()
{
    SwitchCommand([](kx::ListView& v, bool on) { v.SetShowHeaders(on); });
}

void LVAutoSort()
{
    // Either value sorts by caption, and no value stops it.
    SwitchCommand([](kx::ListView& v, bool) { v.SortByCaption(); });
}

void LVBColor()
{
    DoneOrError(&TMainForm::ListView1, [](kx::ListView& v) {
        auto color = ColorFromRgbText(Ch().FileArgs[0]);
        if (!color) return false;
        v.SetColor(static_cast<COLORREF>(*color));
        v.Repaint();
        return true;
    });
}

void LVFont()
{
    DoneOrError(&TMainForm::ListView1, [](kx::ListView& v) {
        auto spec = ReadFontSpec(Ch());
        TMainForm* form = MainForm;
        if (!spec || !form) return false;
        Font font = MakeFontSpecFont(*spec, *form);
        if (!font) return false;
        v.AdoptFont(std::move(font), false);
        v.SetFontColor(static_cast<COLORREF>(spec->color));
        v.Repaint();
        return true;
    });
}

void LVDelSel()
{
    kx::ListView* v = View();
    if (!v) return;
    int first = v->FirstSelected();
    if (first < 0) {
        Ch().FileResult = kNothingSelected;
        return;
    }
    Ch().FileResult = kDone;
    v->DeleteRow(first);
}

void LVItemCount()
{
    if (auto* v = View()) Ch().DataResult = v->Count();
}

void LVSelectItem()
{
    DoneFirst([](kx::ListView& v) {
        auto on = Switch();
        return on && v.SetSelected(Ch().DataArgs[0], *on);
    });
}

void LVGridLines()
{
    DoneFirst([](kx::ListView& v) {
        auto on = Switch();
        if (on) v.SetGridLines(*on);
        return on.has_value();
    });
}

void ImageListAdd()
{
    ReportingError([] {
        TMainForm* form = FormWithWindow();
        if (!form || !form->Image1 || !form->ImageList1) {
            Ch().FileResult = kError;
            return;
        }
        Picture picture = ReadPictureFile(Ch().FileArgs[0]);
        if (!picture) {
            // An unknown kind or an unreadable file: Image1 keeps the picture it had.
            Ch().FileResult = kError;
            return;
        }
        form->Image1->SetPicture(std::move(picture));
        // Only a bitmap can be copied into the list; an icon or a metafile stays in Image1 alone.
        HBITMAP bitmap = form->Image1->Picture();
        if (!bitmap || !form->ImageList1->AddFitted(bitmap)) {
            Ch().FileResult = kError;
            return;
        }
        form->ImageList1->SetBkColor(kImageBackground);
        RedrawImages(*form);
        Ch().FileResult = kDone;
    });
}

void ImageListClear()
{
    ReportingError([] {
        Ch().FileResult = kDone;
        TMainForm* form = FormWithWindow();
        if (!form || !form->ImageList1) {
            Ch().FileResult = kError;
            return;
        }
        // The rows keep their image numbers and show those images again once they exist.
        form->ImageList1->Clear();
        RedrawImages(*form);
    });
}

} // namespace cmd
