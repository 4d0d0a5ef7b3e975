// The native list view (SysListView32) in report view: rows of cells under a header.
#include "ListView.h"

// Wraps the system list view: Create turns the options into window styles, and the queries ask the
// control itself, so no row state is kept here. Selection changes come back from the parent
// through OnReflected, which raises OnSelectItem.
bool ListView::Create(HWND parent, const RECT& bounds, UINT id, const Options& o)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    // Sharing image lists stops the control from destroying the borrowed list along with itself.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_REPORT | LVS_SHAREIMAGELISTS;
    if (!o.multiSelect) style |= LVS_SINGLESEL;
    if (!o.showHeaders) style |= LVS_NOCOLUMNHEADER;
    if (!o.columnClick) style |= LVS_NOSORTHEADER;
    if (o.editCaptions) style |= LVS_EDITLABELS;
    if (!o.hideSelection) style |= LVS_SHOWSELALWAYS;
    if (!CreateStock(WC_LISTVIEWA, style, WS_EX_CLIENTEDGE, parent, bounds, "", id)) return false;
    DWORD ex = (o.gridLines ? LVS_EX_GRIDLINES : 0) | (o.rowSelect ? LVS_EX_FULLROWSELECT : 0) |
               (o.checkboxes ? LVS_EX_CHECKBOXES : 0);
    // The first value is a mask: these three bits are set or cleared as given, and other extended
    // styles stay as they are.
    SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES, ex);
    return true;
}

void ListView::SetSmallImages(HIMAGELIST images)
{
    if (Handle()) SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
}

int ListView::Count() const { return Handle() ? static_cast<int>(SendMessageA(Handle(), LVM_GETITEMCOUNT, 0, 0)) : 0; }

int ListView::FirstSelected() const
{
    if (!Handle()) return -1;
    // Starting at -1 searches from the first row; the control also answers -1 when none is
    // selected.
    return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool ListView::OnReflected(UINT msg, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (msg != WM_NOTIFY) return false;
    auto header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code != LVN_ITEMCHANGED) return false;
    auto change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // The XOR keeps only bits that changed, so a row that merely gains the focus raises nothing.
    if ((change->uChanged & LVIF_STATE) && ((change->uOldState ^ change->uNewState) & LVIS_SELECTED)) {
        if (OnSelectItem) OnSelectItem();
    }
    result = 0;
    return true;
}
