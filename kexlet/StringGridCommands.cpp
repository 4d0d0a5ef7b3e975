// The string grid's commands: SGRowColCount ... SGSaveToFile (the selector StringGrid is with the form's).
// Cell commands take the row from DataArgs[1] and the column from DataArgs[0].
#include "BooleanText.h"
#include "Command.h"
#include "FileSave.h"
#include "FontSpecFont.h"
#include "RgbText.h"

#include <memory>

using namespace winkit;
using namespace kx;

namespace {

using cmd::Ch;

kx::StringGrid* Grid() { return cmd::Control(&TMainForm::StringGrid1); }

// A guarded command of the grid: "Done" when body(grid) answers true, else "Error".
template <class Body>
void OnGrid(Body body)
{
    cmd::DoneOrError(&TMainForm::StringGrid1, body);
}

// A colour from the RgbText in FileArgs[0]; "Error" only when the text fails its final step.
void ColorCommand(void (kx::StringGrid::*set)(int32_t))
{
    OnGrid([set](kx::StringGrid& g) {
        auto color = ColorFromRgbText(Ch().FileArgs[0]);
        if (!color) return false;
        (g.*set)(*color);
        return true;
    });
}

} // namespace

namespace cmd {

void SGRowColCount()
{
    auto* g = Grid();
    // A size the grid cannot hold stops the command; a row count already taken stays.
    if (!g || !g->SetRowCount(Ch().DataArgs[1]) || !g->SetColCount(Ch().DataArgs[0])) return;
    g->Repaint();
}

void SGSetCell()
{
    auto* g = Grid();
    int row = Ch().DataArgs[1], col = Ch().DataArgs[0];
    if (!g || row < 0 || col < 0) return;
    // A cell beyond the counts is accepted and not kept. Only the cell itself is drawn again.
    g->SetCell(row, col, Ch().FileArgs[0]);
    g->PaintNow();
}

void SGDelCell()
{
    auto* g = Grid();
    int row = Ch().DataArgs[1], col = Ch().DataArgs[0];
    if (!g || row < 0 || col < 0) return;
    g->SetCell(row, col, std::string());
    g->PaintNow();
}

void SGGetCell()
{
    auto* g = Grid();
    int row = Ch().DataArgs[1], col = Ch().DataArgs[0];
    if (!g || row < 0 || col < 0) return;
    // What the user is typing counts: the editor writes the cell as it changes.
    Ch().FileResult = g->Cell(row, col);
}

void SGDelRow()
{
    if (auto* g = Grid()) g->DeleteRow(Ch().DataArgs[0]);
}

void SGDelCol()
{
    if (auto* g = Grid()) g->DeleteCol(Ch().DataArgs[0]);
}

void SGFont()
{
    OnGrid([](kx::StringGrid& g) {
        // The whole font first: a colour that fails leaves the grid's font as it was.
        auto spec = ReadFontSpec(Ch());
        TMainForm* form = MainForm;
        if (!spec || !form) return false;
        Font font = MakeFontSpecFont(*spec, *form);
        if (!font) return false;
        g.AdoptFont(std::move(font), false);
        g.SetFontColor(spec->color);
        g.Repaint();
        return true;
    });
}

void SGSetFixRowCol()
{
    // Columns first: their new count stays when the row count then fails.
    OnGrid([](kx::StringGrid& g) { return g.SetFixedCols(Ch().DataArgs[0]) && g.SetFixedRows(Ch().DataArgs[1]); });
}

void SGSetFixColor() { ColorCommand(&kx::StringGrid::SetFixedColor); }

void SGSetCellsHeightWidth()
{
    OnGrid([](kx::StringGrid& g) {
        g.SetDefaultRowHeight(Ch().DataArgs[1]);
        g.SetDefaultColWidth(Ch().DataArgs[0]);
        return true;
    });
}

void SGBColor() { ColorCommand(&kx::StringGrid::SetColor); }

void SGSetColWidth()
{
    OnGrid([](kx::StringGrid& g) { return g.SetColWidth(Ch().DataArgs[1], Ch().DataArgs[0]); });
}

void SGSetRowHeight()
{
    OnGrid([](kx::StringGrid& g) { return g.SetRowHeight(Ch().DataArgs[1], Ch().DataArgs[0]); });
}

void SGEnabled()
{
    OnGrid([](kx::StringGrid& g) {
        auto on = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        if (!on) return false;
        g.SetEnabled(*on);
        return true;
    });
}

void SGSizingEditingEnabled()
{
    OnGrid([](kx::StringGrid& g) {
        auto on = ReadBooleanText(Ch().FileArgs[0], DecimalSeparator());
        TMainForm* form = MainForm;
        if (!on || !form) return false;
        // The two carrier grids hold the sets; none of them ever changes.
        kx::StringGrid* carrier = *on ? form->StringGridt.get() : form->StringGridf.get();
        if (!carrier) return false;
        g.SetOptions(carrier->Options());
        return true;
    });
}

void SGLineWidth()
{
    OnGrid([](kx::StringGrid& g) {
        g.SetGridLineWidth(Ch().DataArgs[0]);
        return true;
    });
}

void SGGetColCount()
{
    OnGrid([](kx::StringGrid& g) {
        Ch().DataResult = g.ColCount();
        return true;
    });
}

void SGGetRowCount()
{
    OnGrid([](kx::StringGrid& g) {
        Ch().DataResult = g.RowCount();
        return true;
    });
}

void SGClear()
{
    OnGrid([](kx::StringGrid& g) {
        g.Clear();
        return true;
    });
}

void SGSaveToFile()
{
    OnGrid([](kx::StringGrid& g) {
        // The whole text first, then one write into a new file that takes the old one's place only when
        // it is complete: a failed save leaves the previous file as it was.
        size_t size = g.Model().TextSize();
        std::unique_ptr<char[]> text(new char[size]);
        g.Model().WriteText(text.get());
        return winkit::SaveFileReplacing(Ch().FileArgs[0], text.get(), size);
    });
}

} // namespace cmd
