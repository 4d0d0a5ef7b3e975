// The widget base routes WM_TIMER to the timers made for a widget: the timer's callback runs, the widget's
// own switch never sees the message, and a timer that is stopped or gone receives nothing.
#include "HostWindows.h"
#include "MessageWindow.h"
#include "Module.h"
#include "WindowTimer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace winkit;

namespace {

class TimedWindow : public MessageWindow {
public:
    int unrouted = 0;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_TIMER) ++unrouted;
        return MessageWindow::HandleMessage(msg, wParam, lParam);
    }
};

void Pump(int ms) { HostWindows::Pump(ms); }

TEST(WindowTimerRouting, TimersOfAWidgetReachTheirCallbacksThroughTheBase)
{
    SetModuleInstance(GetModuleHandleA(nullptr));
    TimedWindow window;
    ASSERT_TRUE(window.Create());
    int first = 0, second = 0;
    WindowTimer a(window, 1, 10);
    auto b = std::make_unique<WindowTimer>(window, 2, 10);
    a.OnTimer = [&] { ++first; };
    b->OnTimer = [&] { ++second; };
    a.SetEnabled(true);
    b->SetEnabled(true);
    Pump(150);
    EXPECT_GT(first, 2);
    EXPECT_GT(second, 2);
    EXPECT_EQ(window.unrouted, 0);

    // Stopped: no more calls. Gone: its id's messages reach the widget's own switch.
    a.SetEnabled(false);
    int stoppedAt = first;
    b.reset();
    int goneAt = second;
    SetTimer(window.Handle(), 2, 10, nullptr);
    Pump(100);
    KillTimer(window.Handle(), 2);
    EXPECT_EQ(first, stoppedAt);
    EXPECT_EQ(second, goneAt);
    EXPECT_GT(window.unrouted, 0);

    // A new interval restarts the wait of a running timer.
    a.SetEnabled(true);
    a.SetInterval(400);
    int before = first;
    Pump(200);
    EXPECT_EQ(first, before);
}

} // namespace
