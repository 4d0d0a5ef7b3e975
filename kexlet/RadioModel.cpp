// The radio panel's items, buttons and chosen index, and the placement of its buttons.
#include "RadioModel.h"

// Keeps one button state per item text and works out where the buttons stand. Add, Insert, Delete
// and Clear change the texts first and then call Rebuild, which fits the buttons and the chosen
// index to the new count. LayoutRadioButtons reads nothing of the model: its caller passes the
// count.
void RadioModel::Add(const std::string& text)
{
    items_.push_back(text);
    Rebuild();
}

bool RadioModel::Insert(int index, const std::string& text)
{
    if (index < 0 || index > Count()) return false;
    items_.insert(items_.begin() + index, text);
    Rebuild();
    return true;
}

bool RadioModel::Delete(int index)
{
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    Rebuild();
    return true;
}

void RadioModel::Clear()
{
    items_.clear();
    Rebuild();
}

void RadioModel::Rebuild()
{
    // Buttons come and go at the end only, so states stay with the position, not with the text.
    while (buttons_.size() > items_.size()) buttons_.pop_back();
    while (buttons_.size() < items_.size()) {
        RadioButtonState b;
        b.enabled = panelEnabled_;
        buttons_.push_back(b);
    }
    for (size_t i = 0; i < items_.size(); ++i) buttons_[i].text = items_[i];
    // The choice keeps its position, not its text. If index 2 is chosen and two items remain, it
    // becomes 1; with none left it becomes -1.
    if (itemIndex_ >= Count()) itemIndex_ = Count() - 1;
    if (itemIndex_ >= 0) {
        for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].checked = static_cast<int>(i) == itemIndex_;
    }
}

bool RadioModel::Check(int index)
{
    // The test reads the mark, not itemIndex_, so the chosen button can be checked again after
    // Uncheck and gives true.
    if (!ValidIndex(index) || buttons_[static_cast<size_t>(index)].checked) return false;
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].checked = static_cast<int>(i) == index;
    itemIndex_ = index;
    return true;
}

void RadioModel::Uncheck(int index)
{
    if (ValidIndex(index)) buttons_[static_cast<size_t>(index)].checked = false;
}

void RadioModel::SetButtonEnabled(int index, bool enabled)
{
    if (ValidIndex(index)) buttons_[static_cast<size_t>(index)].enabled = enabled;
}

void RadioModel::SetPanelEnabled(bool enabled)
{
    // Setting the state the panel already has leaves buttons that were switched singly as they
    // are.
    if (enabled == panelEnabled_) return;
    panelEnabled_ = enabled;
    for (RadioButtonState& b : buttons_) b.enabled = enabled;
}

int ClampRadioColumns(int columns) { return columns < 1 ? 1 : columns > 16 ? 16 : columns; }

std::vector<RadioCell> LayoutRadioButtons(int count, int columns, int left, int top, int width, int height)
{
    std::vector<RadioCell> cells;
    if (count <= 0) return cells;
    columns = ClampRadioColumns(columns);
    // Rounds up: 7 buttons in 3 columns give 9 / 3 = 3. It is at least 1 here, so it can divide
    // below.
    int rows = (count + columns - 1) / columns;
    int columnWidth = width > 0 ? width / columns : 0;
    int rowHeight = height > 0 ? height / rows : 0;
    cells.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With 3 rows, index 5 lands in column 1, row 2.
        int column = i / rows, row = i % rows;
        cells.push_back({left + column * columnWidth, top + row * rowHeight, columnWidth, rowHeight});
    }
    return cells;
}
