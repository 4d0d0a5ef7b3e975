// What every command body of the controls plug-in needs: its channels, the result words, the control it
// works on, and the guarded "Done"/"Error" shape.
#pragma once

#include "MainForm.h"
#include "Plugin.h"
#include "PluginForm.h"

#include <memory>

namespace cmd {

inline constexpr char kDone[] = "Done";
inline constexpr char kError[] = "Error";
inline constexpr char kTrue[] = "True";
inline constexpr char kFalse[] = "False";

inline Channels& Ch() { return Plugin().channels; }

// The control a command works on, on the newest form (its window made if needed); null without a form.
//   if (auto* grid = Control(&TMainForm::StringGrid1)) ...
template <class C>
C* Control(std::unique_ptr<C> TMainForm::*member)
{
    TMainForm* form = FormWithWindow();
    return form ? (form->*member).get() : nullptr;
}

// "Done" when body(control) answers true, "Error" when there is no control, it answers false or
// anything inside it fails.
template <class C, class Body>
void DoneOrError(std::unique_ptr<C> TMainForm::*member, Body body)
{
    ReportingError([&] {
        C* c = Control(member);
        Ch().FileResult = (c && body(*c)) ? kDone : kError;
    });
}

} // namespace cmd
