// MMB's windows as the plug-ins meet them: a top-level window with a page window inside it.
// Both record every script message and can run the project's script meanwhile.
#pragma once

#include "HostProtocol.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct ScriptLine {
    HWND target = nullptr;
    WPARAM wParam = 0;
    bool isNull = false;
    std::string text;
};

class HostWindows {
public:
    HostWindows(int width = 820, int height = 640);
    ~HostWindows();
    HostWindows(const HostWindows&) = delete;
    HostWindows& operator=(const HostWindows&) = delete;

    HWND Top() const { return top_; }
    HWND Page() const { return page_; }
    // Destroying the top window takes the page with it, as closing MMB's project does.
    void DestroyTop();
    void DestroyPage();

    const std::vector<ScriptLine>& Lines() const { return lines_; }
    void ClearLines() { lines_.clear(); }
    // Runs during the script message, as MMB runs the named script (which may call the plug-in back).
    std::function<void(const ScriptLine&)> onScript;

    // Dispatches messages for about the given time (at least once).
    static void Pump(int milliseconds = 0);
    // Sees every message Pump takes before it is dispatched, as MMB's shortcut handling does; a true
    // answer swallows the message.
    static std::function<bool(const MSG&)> messageFilter;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND top_ = nullptr;
    HWND page_ = nullptr;
    std::vector<ScriptLine> lines_;
};
