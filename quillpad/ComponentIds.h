// The form's window class and its components' control ids. The stand-in host's tests find the form by
// its class and a component with GetDlgItem(form, id).
#pragma once

constexpr char kFormClass[] = "QuillpadForm";

enum ComponentId : int { kButton1Id = 1, kMemo1Id = 2, kMaskEdit1Id = 3 };
