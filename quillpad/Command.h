// What quillpad's commands work on: the memo and the password box of the newest form, and the channels.
#pragma once

#include "MainForm.h"
#include "PluginApi.h"

// None without a form or once the form's components are gone. A dialog command that must come back to
// the form it started on picks its box with MemoOf/MaskEditOf (EditCommands.h) instead.
inline winkit::Memo* TheMemo()
{
    return frmMain && frmMain->Memo1 && frmMain->Memo1->Exists() ? frmMain->Memo1.get() : nullptr;
}

inline winkit::MaskEdit* ThePassBox()
{
    return frmMain && frmMain->MaskEdit1 && frmMain->MaskEdit1->Exists() ? frmMain->MaskEdit1.get() : nullptr;
}
