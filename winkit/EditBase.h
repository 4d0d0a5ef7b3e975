// What the two edit widgets share: an owned font with its colour, a background colour, and the
// key-press hook through which the form sees each typed character.
#pragma once

#include "ColorValue.h"
#include "Handles.h"
#include "Window.h"

#include <cstdint>
#include <functional>

namespace winkit {

class EditBase : public Window {
public:
    EditBase();

    // Colours are colour values (ColorTables.h): RGB, or a system colour that is resolved when drawn.
    // The font is copied: the widget owns its own font object and frees the previous one.
    void AssignFont(const LOGFONTA& font, int32_t color);
    const LOGFONTA& FontData() const { return font_; }
    int32_t FontColor() const { return fontColor_; }
    // Only the text colour: the font object stays.
    void SetFontColor(int32_t color);
    void SetBackground(int32_t color);
    int32_t Background() const { return background_; }

    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    // Called with each typed character before the control inserts it; the handler may change it.
    std::function<void(char& key)> OnKeyPress;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Puts the owned font on a fresh window (creation or rebuild).
    void ApplyFont();

private:
    LOGFONTA font_{};
    Font hfont_;
    int32_t fontColor_;
    int32_t background_;
    Brush brush_;
};

} // namespace winkit
