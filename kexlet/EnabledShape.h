// The Enabled shape: one Boolean property of one control set from FileArgs[0]; no result is written,
// and a text that does not read (or a failing set) only repaints the control.
#pragma once

#include "BooleanText.h"
#include "MainForm.h"
#include "Plugin.h"
#include "PluginForm.h"

// control picks the control from the form (null when it has none); set gives it the value and
// answers whether that worked.
template <class Pick, class Set>
void EnabledShape(Pick control, Set set)
{
    TMainForm* form = FormWithWindow();
    auto* target = form ? control(*form) : nullptr;
    if (!target) return;
    auto value = ReadBooleanText(Plugin().channels.FileArgs[0], DecimalSeparator());
    bool done = false;
    if (value) {
        try {
            done = set(*target, *value);
        } catch (...) {
            done = false;
        }
    }
    if (!done) target->Repaint();
}

// The property that most members of the shape set: whether the control takes user input.
template <class Pick>
void EnabledShape(Pick control)
{
    EnabledShape(control, [](Window& w, bool on) {
        // Setting the present value changes nothing.
        if (w.Enabled() != on) w.SetEnabled(on);
        return true;
    });
}
