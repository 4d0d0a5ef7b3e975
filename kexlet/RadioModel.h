// The radio panel's items, buttons and chosen index, with the rules by which a change of the items
// rebuilds the buttons; and the placement of the buttons in columns.
#pragma once

#include <string>
#include <vector>

struct RadioButtonState {
    std::string text;
    bool enabled = true;
    bool checked = false;
};

class RadioModel {
public:
    const std::vector<std::string>& Items() const { return items_; }
    const std::vector<RadioButtonState>& Buttons() const { return buttons_; }
    int Count() const { return static_cast<int>(items_.size()); }
    int ItemIndex() const { return itemIndex_; }
    bool PanelEnabled() const { return panelEnabled_; }
    bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(buttons_.size()); }

    // Each change of the items rebuilds the buttons and never asks for the panel's event.
    void Add(const std::string& text);
    // Before the item at the index, 0 to the count; false (and no change) otherwise.
    bool Insert(int index, const std::string& text);
    bool Delete(int index);
    void Clear();

    // Checking an unchecked button unchecks the others and makes it the chosen index; gives true then,
    // which means the panel's event is due. Checking a checked button changes nothing.
    bool Check(int index);
    // Removes only the mark: the chosen index stays and the next rebuild checks the button again.
    void Uncheck(int index);
    void SetButtonEnabled(int index, bool enabled);
    // Every button takes the panel's state; buttons made later start with it.
    void SetPanelEnabled(bool enabled);

private:
    void Rebuild();

    std::vector<std::string> items_;
    std::vector<RadioButtonState> buttons_;
    int itemIndex_ = -1;
    bool panelEnabled_ = true;
};

struct RadioCell {
    int left, top, width, height;
};

// Columns are limited to 1..16.
int ClampRadioColumns(int columns);

// Places count buttons top to bottom in columns inside the area below the caption; a column holds
// count / columns buttons, rounded up.
std::vector<RadioCell> LayoutRadioButtons(int count, int columns, int left, int top, int width, int height);
