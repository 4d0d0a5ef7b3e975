// A message-only window of our own class.
#include "MessageWindow.h"

#include "WindowClass.h"

namespace winkit {

bool MessageWindow::Create()
{
    const char* className = RegisterWidgetClass("WinkitMessageWindow", Window::WindowProc);
    if (!className) return false;
    return CreateOwn(className, 0, 0, HWND_MESSAGE, RECT{0, 0, 0, 0});
}

} // namespace winkit
