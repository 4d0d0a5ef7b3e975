// Fixture for the drop-down list, colour list, check list and radio panel: a shown form in the host,
// commands with their arguments in one call, and a record of what the host's script sees during a line.
#pragma once

#include "FormProbe.h"
#include "Input.h"
#include "KexletHost.h"

#include <optional>
#include <string>
#include <vector>

class ChoiceHost : public KexletHost {
protected:
    // The form with one display control shown, at 10,10 and 320 x 200 inside the host window.
    HWND ShowForm(const char* selector, int width = 320, int height = 200)
    {
        lib.SetParentWindow(windows.Top());
        lib.Draw(10, 10, width, height);
        lib.Command(selector);
        lib.Command("Show");
        HostWindows::Pump(0);
        form = probe::Form(windows.Top());
        input::Activate(windows.Top());
        return form;
    }

    HWND Control(unsigned id) const { return GetDlgItem(form, static_cast<int>(id)); }
    // The inner window of one of our composite widgets (the list box of the check list, the combo box
    // of the colour list): the one child of the outer window.
    HWND Inner(unsigned id) const { return GetDlgItem(Control(id), 1); }
    // A radio panel's button by index.
    HWND Button(int index) const { return GetDlgItem(Control(idRadioGroup1), 100 + index); }

    // Pushes the arguments as MMB does (texts and numbers oldest first), then runs the command.
    std::string Cmd(const std::string& command, const char* file = nullptr, std::optional<int32_t> data = {})
    {
        if (data) lib.SetData(*data);
        if (file) lib.SetFile(file);
        return Run(command);
    }

    // Puts 7 into DataResult (the count of seven check-list items) and "mark" into FileResult, so a
    // test can see whether a command wrote them. Needs the form.
    void MarkResults()
    {
        lib.Command("CheckClear");
        for (int i = 0; i < 7; ++i) Cmd("CheckAdd", "m");
        lib.Command("CheckCount");
        MarkFileResult();
    }

    // Puts "mark" into FileResult, so a test can see whether a command wrote it.
    void MarkFileResult()
    {
        lib.SetFile("kram");
        lib.Command("ReverseString");
    }

    struct Seen {
        std::string line;
        std::string file;
        int32_t data;
    };
    void RecordDuringLines()
    {
        windows.onScript = [this](const ScriptLine& line) {
            seen.push_back({line.text, lib.GetFile(), lib.GetData()});
        };
    }

    // The entries of a combo box or list box, joined by commas.
    static std::string ComboItems(HWND combo)
    {
        std::string all;
        int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[256] = {};
            SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            all += (i ? "," : "") + std::string(text);
        }
        return all;
    }

    // Opens a drop-down list by a click and clicks one of its entries.
    static void PickEntry(HWND combo, int entry)
    {
        // The arrow button opens the list in both styles.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(combo, &info);
        input::ClickClient(combo, (info.rcButton.left + info.rcButton.right) / 2,
                           (info.rcButton.top + info.rcButton.bottom) / 2);
        HostWindows::Pump(30);
        // The opened list shows the chosen entry first; scroll the wanted one into view as a user would.
        SendMessageA(info.hwndList, LB_SETTOPINDEX, entry, 0);
        HostWindows::Pump(20);
        RECT item{};
        SendMessageA(info.hwndList, LB_GETITEMRECT, entry, reinterpret_cast<LPARAM>(&item));
        input::ClickClient(info.hwndList, item.left + 30, (item.top + item.bottom) / 2);
        HostWindows::Pump(50);
        // A disabled list does not open; make sure no list stays open for the next step.
        if (SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    }

    HWND form = nullptr;
    std::vector<Seen> seen;
};
