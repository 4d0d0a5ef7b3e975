// A message-only window of our own class: never on screen, it only receives messages (its timers and
// what is posted to it), so work can wait on the host's thread without any form.
#pragma once

#include "Window.h"

namespace winkit {

class MessageWindow : public Window {
public:
    bool Create();
};

} // namespace winkit
