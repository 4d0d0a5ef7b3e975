// A message-only window of our own class.
#include "MessageWindow.h"

#include "WindowClass.h"

bool MessageWindow::Create()
{
    static const std::string className = ModuleClassName("WinkitMessageWindow");
    if (!EnsureWindowClass(className.c_str(), Window::WindowProc)) return false;
    return CreateOwn(className.c_str(), 0, 0, HWND_MESSAGE, RECT{0, 0, 0, 0});
}
