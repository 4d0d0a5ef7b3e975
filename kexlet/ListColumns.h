// How the check list lays out its items for a column number.
#pragma once

struct ListColumnLayout {
    bool multiColumn;  // side-by-side columns that scroll sideways, else one column that scrolls down
    int columnWidth;   // the width of each column; 0 leaves the list's own default width
};

// 0 gives one ordinary column; n of 1 or more gives columns of the client width / n (at least 1 pixel);
// a negative number gives side-by-side columns of the list's default width.
inline ListColumnLayout LayoutForColumns(int columns, int clientWidth)
{
    if (columns == 0) return {false, 0};
    if (columns < 0) return {true, 0};
    int width = clientWidth / columns;
    return {true, width < 1 ? 1 : width};
}
