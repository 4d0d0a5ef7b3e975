// The native list view (SysListView32) in report view: rows of cells under a header.
#pragma once

#include "Window.h"

#include <functional>

class ListView : public Window {
public:
    struct Options {
        bool gridLines = true;
        bool rowSelect = true;
        bool multiSelect = false;
        bool checkboxes = false;
        bool showHeaders = true;
        bool columnClick = false;
        bool editCaptions = false;
        bool hideSelection = false;
    };
    // Created hidden.
    bool Create(HWND parent, const RECT& bounds, UINT id, const Options& options);

    // The image list is borrowed: the list view never destroys it.
    void SetSmallImages(HIMAGELIST images);

    int Count() const;
    // The first selected row, or -1.
    int FirstSelected() const;

    // Raised when a row's selection changes, on selecting and on deselecting.
    std::function<void()> OnSelectItem;

protected:
    bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};
