// The native list view (SysListView32) in report view: rows of cells under a header.
#include "ListView.h"

#include <algorithm>

namespace kx {

namespace {
// Posted by the first change of the rows after the list was last drawn; see HoldRedraw.
constexpr UINT kResumeRedrawMessage = WM_APP + 1;

// The control's two check-box state images.
constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

bool CaptionBefore(const std::string& a, const std::string& b) { return lstrcmpA(a.c_str(), b.c_str()) < 0; }
} // namespace

class ListView::Quiet {
public:
    explicit Quiet(ListView& view) : view_(view) { ++view_.quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() { --view_.quiet_; }

private:
    ListView& view_;
};

bool ListView::Create(HWND parent, const RECT& bounds, UINT id, const Options& o)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_REPORT | LVS_SHAREIMAGELISTS;
    if (!o.multiSelect) style |= LVS_SINGLESEL;
    if (!o.showHeaders) style |= LVS_NOCOLUMNHEADER;
    if (!o.columnClick) style |= LVS_NOSORTHEADER;
    if (o.editCaptions) style |= LVS_EDITLABELS;
    if (!o.hideSelection) style |= LVS_SHOWSELALWAYS;
    if (!CreateStock(WC_LISTVIEWA, style, WS_EX_CLIENTEDGE, parent, bounds, "", id)) return false;
    DWORD ex = (o.gridLines ? LVS_EX_GRIDLINES : 0) | (o.rowSelect ? LVS_EX_FULLROWSELECT : 0) |
               (o.checkboxes ? LVS_EX_CHECKBOXES : 0);
    SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES, ex);
    checkboxes_ = o.checkboxes;
    return true;
}

void ListView::SetSmallImages(HIMAGELIST images)
{
    if (Handle()) SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
}

int ListView::ColumnCount() const
{
    HWND header = Handle() ? reinterpret_cast<HWND>(SendMessageA(Handle(), LVM_GETHEADER, 0, 0)) : nullptr;
    return header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

bool ListView::AddColumn(const std::string& caption, int width)
{
    if (!Handle()) return false;
    int at = ColumnCount();
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>(caption.c_str());
    int index = static_cast<int>(SendMessageA(Handle(), LVM_INSERTCOLUMNA, at, reinterpret_cast<LPARAM>(&column)));
    if (index < 0) return false;
    SendMessageA(Handle(), LVM_SETCOLUMNWIDTH, index, width);
    return true;
}

bool ListView::DeleteColumn(int column)
{
    if (!Handle() || column < 0 || column >= ColumnCount()) return false;
    // The cells stay with the rows: the text callback gives each column the cell of its new place.
    if (!SendMessageA(Handle(), LVM_DELETECOLUMN, column, 0)) return false;
    InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

bool ListView::AddRow(RowCells cells, int image)
{
    if (!Handle()) return false;
    auto row = std::make_unique<Row>();
    row->caption = std::move(cells.caption);
    row->subItems = std::move(cells.subItems);
    row->image = image;
    Row* r = row.get();
    int at = Count();
    if (sorted_) {
        auto place = std::upper_bound(rows_.begin(), rows_.end(), r->caption,
                                      [](const std::string& c, const std::unique_ptr<Row>& x) {
                                          return CaptionBefore(c, x->caption);
                                      });
        at = static_cast<int>(place - rows_.begin());
    }
    HoldRedraw();
    // The model first: the control may ask for the row's texts while it takes the row in.
    rows_.insert(rows_.begin() + at, std::move(row));
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = at;
    item.pszText = LPSTR_TEXTCALLBACKA;
    item.iImage = image < 0 ? I_IMAGENONE : image;
    item.lParam = reinterpret_cast<LPARAM>(r);
    int index;
    {
        Quiet quiet(*this);
        index = static_cast<int>(SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    }
    if (index != at) {
        if (index >= 0) SendMessageA(Handle(), LVM_DELETEITEM, index, 0);
        rows_.erase(rows_.begin() + at);
        return false;
    }
    if (checkboxes_) ShowCheck(at);
    return true;
}

bool ListView::DeleteRow(int row)
{
    if (!Handle() || !ValidRow(row)) return false;
    HoldRedraw();
    {
        Quiet quiet(*this);
        if (!SendMessageA(Handle(), LVM_DELETEITEM, row, 0)) return false;
    }
    rows_.erase(rows_.begin() + row);
    return true;
}

void ListView::Clear()
{
    if (!Handle()) return;
    HoldRedraw();
    {
        Quiet quiet(*this);
        SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0);
    }
    rows_.clear();
}

const std::string* ListView::Cell(int row, int column) const
{
    if (!ValidRow(row)) return nullptr;
    const Row& r = *rows_[row];
    if (column <= 0) return &r.caption;
    size_t sub = static_cast<size_t>(column) - 1;
    return sub < r.subItems.size() ? &r.subItems[sub] : nullptr;
}

bool ListView::SetCell(int row, int column, const std::string& text)
{
    auto* cell = const_cast<std::string*>(Cell(row, column));
    if (!cell || !Handle()) return false;
    *cell = text;
    SendMessageA(Handle(), LVM_REDRAWITEMS, row, row);
    if (column <= 0 && sorted_) PlaceRow(row);
    return true;
}

bool ListView::SetChecked(int row, bool checked)
{
    if (!ValidRow(row)) return false;
    rows_[row]->checked = checked;
    if (checkboxes_) ShowCheck(row);
    return true;
}

void ListView::ShowCheck(int row)
{
    LVITEMA item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = rows_[row]->checked ? kChecked : kUnchecked;
    Quiet quiet(*this);
    SendMessageA(Handle(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

bool ListView::Selected(int row) const
{
    return Handle() && ValidRow(row) && (SendMessageA(Handle(), LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED);
}

bool ListView::SetSelected(int row, bool selected)
{
    if (!Handle() || !ValidRow(row)) return false;
    if (Selected(row) == selected) return true;
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED;
    item.state = selected ? LVIS_SELECTED : 0;
    // The control notifies every row whose selection changes (in single-select mode the one it
    // deselects too), and OnSelectItem runs inside this call.
    return SendMessageA(Handle(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item)) != FALSE;
}

int ListView::FirstSelected() const
{
    if (!Handle()) return -1;
    return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::SetStyleBit(DWORD bit, bool on)
{
    if (!Handle()) return;
    DWORD style = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE));
    DWORD wanted = on ? (style | bit) : (style & ~bit);
    if (wanted != style) SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(wanted));
}

void ListView::SetExStyleBit(DWORD bit, bool on)
{
    if (Handle()) SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, bit, on ? bit : 0);
}

void ListView::SetCheckboxes(bool on)
{
    if (!Handle()) return;
    {
        // The control gives every row a clear box when the boxes appear; the rows' own ticks follow.
        Quiet quiet(*this);
        SetExStyleBit(LVS_EX_CHECKBOXES, on);
    }
    checkboxes_ = on;
    if (on)
        for (int i = 0; i < Count(); ++i) ShowCheck(i);
}

void ListView::SetMultiSelect(bool on) { SetStyleBit(LVS_SINGLESEL, !on); }
void ListView::SetRowSelect(bool on) { SetExStyleBit(LVS_EX_FULLROWSELECT, on); }
void ListView::SetGridLines(bool on) { SetExStyleBit(LVS_EX_GRIDLINES, on); }

void ListView::SetShowHeaders(bool on)
{
    SetStyleBit(LVS_NOCOLUMNHEADER, !on);
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void ListView::SortByCaption()
{
    sorted_ = true;
    if (!Handle()) return;
    // A stable sort by caption, so rows of equal captions keep their order whatever the control's sort.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) {
                         return CaptionBefore(a->caption, b->caption);
                     });
    ApplyOrder();
}

void ListView::PlaceRow(int row)
{
    // Only this row is out of place: move it in the model, then let the control follow.
    std::unique_ptr<Row> moving = std::move(rows_[row]);
    rows_.erase(rows_.begin() + row);
    auto place = std::upper_bound(rows_.begin(), rows_.end(), moving->caption,
                                  [](const std::string& c, const std::unique_ptr<Row>& x) {
                                      return CaptionBefore(c, x->caption);
                                  });
    rows_.insert(place, std::move(moving));
    ApplyOrder();
}

void ListView::ApplyOrder()
{
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->order = i;
    // The control's own sort moves its rows with their selection and check boxes; the comparison
    // only gives back the order the model already holds.
    HoldRedraw();
    Quiet quiet(*this);
    SendMessageA(Handle(), LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&ListView::CompareOrder));
}

int CALLBACK ListView::CompareOrder(LPARAM a, LPARAM b, LPARAM)
{
    size_t x = reinterpret_cast<const Row*>(a)->order, y = reinterpret_cast<const Row*>(b)->order;
    return x < y ? -1 : (x > y ? 1 : 0);
}

void ListView::SetColor(COLORREF color)
{
    if (!Handle()) return;
    SendMessageA(Handle(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color));
    SendMessageA(Handle(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color));
}

void ListView::SetFontColor(COLORREF color)
{
    if (Handle()) SendMessageA(Handle(), LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color));
}

void ListView::HoldRedraw()
{
    if (redrawHeld_ || !Handle() || !IsWindowVisible(Handle())) return;
    // A shown list view works out its scroll bars and invalid area for every row that comes or goes.
    // Drawing waits for the host's message loop, once for a whole fill.
    SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
    redrawHeld_ = true;
    PostMessageA(Handle(), kResumeRedrawMessage, 0, 0);
}

void ListView::ResumeRedraw()
{
    if (!redrawHeld_) return;
    redrawHeld_ = false;
    if (!Handle()) return;
    SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ListView::Repaint()
{
    ResumeRedraw();
    Window::Repaint();
}

LRESULT ListView::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kResumeRedrawMessage) {
        ResumeRedraw();
        return 0;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

bool ListView::OnReflected(UINT msg, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (msg != WM_NOTIFY) return false;
    auto header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
    // The control asks for a cell by its column's place, which is what Cell takes.
    case LVN_GETDISPINFOA: {
        auto& item = reinterpret_cast<NMLVDISPINFOA*>(lParam)->item;
        if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
            const std::string* text = Cell(item.iItem, item.iSubItem);
            lstrcpynA(item.pszText, text ? text->c_str() : "", item.cchTextMax);
        }
        result = 0;
        return true;
    }
    case LVN_GETDISPINFOW: {
        auto& item = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
        if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
            const std::string* text = Cell(item.iItem, item.iSubItem);
            item.pszText[0] = L'\0';
            if (text && !MultiByteToWideChar(CP_ACP, 0, text->c_str(), -1, item.pszText, item.cchTextMax))
                item.pszText[item.cchTextMax - 1] = L'\0';
        }
        result = 0;
        return true;
    }
    case LVN_ITEMCHANGED: {
        result = 0;
        auto change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (quiet_ || !(change->uChanged & LVIF_STATE)) return true;
        UINT flipped = change->uOldState ^ change->uNewState;
        // The user ticked or cleared a box.
        if ((flipped & LVIS_STATEIMAGEMASK) && checkboxes_ && ValidRow(change->iItem))
            rows_[change->iItem]->checked = (change->uNewState & LVIS_STATEIMAGEMASK) == kChecked;
        if ((flipped & LVIS_SELECTED) && OnSelectItem) OnSelectItem();
        return true;
    }
    }
    return false;
}

} // namespace kx
