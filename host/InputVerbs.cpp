// Script verbs for clicks, typing, a bound shortcut and answering a modal window.
#include "InputVerbs.h"

#include "Input.h"
#include "ModalDriver.h"
#include "ScriptRunner.h"
#include "ShortcutBinding.h"

#include <memory>
#include <ostream>
#include <sstream>

namespace {

// Gives a script runner the verbs that imitate a user. Each handler receives the runner and the
// rest of its script line. ClickAt and Type act at once, while BindShortcut and AnswerModal create
// objects that must outlive their line, so the handlers keep them in shared holders.
Shortcut ReadShortcut(const std::string& text)
{
    Shortcut keys;
    std::istringstream in(text);
    std::string field, last;
    while (std::getline(in, field, ',')) {
        if (field == "CTRL") keys.ctrl = true;
        else if (field == "SHIFT") keys.shift = true;
        else if (field == "ALT") keys.alt = true;
        last = field;
    }
    // The key is the first character of the last field, so CTRL,SHIFT,S gives S with two
    // modifiers; the key has to come last.
    if (!last.empty()) keys.vk = static_cast<unsigned char>(last[0]);
    return keys;
}

} // namespace

void AddInputVerbs(ScriptRunner& runner)
{
    runner.AddVerb("ClickAt", [](ScriptRunner& r, const std::string& rest) {
        std::istringstream in(rest);
        int x = 0, y = 0;
        in >> x >> y;
        input::Activate(r.Windows().Top());
        input::ClickClient(r.Windows().Top(), x, y);
    });
    runner.AddVerb("Type", [](ScriptRunner&, const std::string& rest) {
        // Sending one character at a time, with a pause, lets the windows react to each before the
        // next.
        for (char c : rest) {
            input::Type(std::string(1, c));
            HostWindows::Pump(60);
        }
        input::ReleaseModifiers();
    });
    auto binding = std::make_shared<std::unique_ptr<ShortcutBinding>>();
    runner.AddVerb("BindShortcut", [binding](ScriptRunner& r, const std::string& rest) {
        *binding = std::make_unique<ShortcutBinding>(r.Windows().Top(), ReadShortcut(rest), [&r] {
            // The library is looked up when the shortcut fires, not when it is bound, so the
            // script may load or change it in between.
            if (r.Library()) r.Out() << "  shortcut script reads GetFile -> \"" << r.Library()->GetFile() << "\"\n";
        });
    });
    // The driver must stay alive after the verb returns, because its timer finds the dialog only
    // later.
    auto driver = std::make_shared<std::unique_ptr<ModalDriver>>();
    runner.AddVerb("AnswerModal", [driver](ScriptRunner& r, const std::string&) {
        *driver = std::make_unique<ModalDriver>();
        (*driver)->Then([&r](HWND dialog) {
            DialogSeen seen = ModalDriver::Describe(dialog);
            r.Out() << "  modal window \"" << seen.caption << "\":";
            for (const std::string& t : seen.texts) r.Out() << " \"" << t << "\"";
            r.Out() << " -> OK\n";
            ModalDriver::Press(IDOK)(dialog);
        });
    });
}
