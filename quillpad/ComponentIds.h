// The base name of the form's window class (ClassNames.h makes the full name) and its components' control
// ids. The stand-in host's tests find the form by its class and a component with GetDlgItem(form, id).
#pragma once

constexpr char kFormClass[] = "QuillpadForm";

enum ComponentId : int { kButton1Id = 1, kMemo1Id = 2, kMaskEdit1Id = 3 };
