// The Enabled shape: one Boolean property of one control set from FileArgs[0]; no result is written,
// and a text that does not read (or a failing set) only repaints the control.
#pragma once

#include "BooleanText.h"
#include "Command.h"

// member names the control on the form; set gives it the value and answers whether that worked.
template <class C, class Set>
void EnabledShape(std::unique_ptr<C> TMainForm::*member, Set set)
{
    C* target = cmd::Control(member);
    if (!target) return;
    auto value = ReadBooleanText(cmd::Ch().FileArgs[0], DecimalSeparator());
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
template <class C>
void EnabledShape(std::unique_ptr<C> TMainForm::*member)
{
    EnabledShape(member, [](winkit::Window& w, bool on) {
        // Setting the present value changes nothing.
        if (w.Enabled() != on) w.SetEnabled(on);
        return true;
    });
}
