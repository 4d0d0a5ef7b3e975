// mmbhost: the stand-in for MMB. Runs a script of host calls against a plug-in DLL.
#include "InputVerbs.h"
#include "ScriptRunner.h"
#include "Screenshot.h"

#include <fstream>
#include <iostream>

// Runs host scripts from the files named on the command line, or from standard input when none is
// named. One runner serves all of them, with the extra verbs added before the first Run. The exit
// code is 1 when lines failed and 2 when a file cannot be opened, which also skips the remaining
// files.
int main(int argc, char** argv)
{
    ScriptRunner runner(std::cout);
    AddInputVerbs(runner);
    runner.AddVerb("Screenshot", [](ScriptRunner& r, const std::string& file) {
        // Lets pending paint messages reach the window before its picture is taken.
        HostWindows::Pump(50);
        bool saved = SaveWindowPng(r.Windows().Top(), file);
        r.Out() << (saved ? "  saved " : "  could not save ") << file << "\n";
    });
    int failures = 0;
    if (argc < 2) {
        failures = runner.Run(std::cin);
    } else {
        for (int i = 1; i < argc; ++i) {
            std::ifstream script(argv[i]);
            if (!script) {
                std::cerr << "cannot open " << argv[i] << "\n";
                return 2;
            }
            failures += runner.Run(script);
        }
    }
    std::cout << (failures ? "finished with " + std::to_string(failures) + " failed lines" : std::string("finished"))
              << std::endl;
    return failures ? 1 : 0;
}
