// mmbhost: the stand-in for MMB. Runs a script of host calls against a plug-in DLL.
#include "ScriptRunner.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    ScriptRunner runner(std::cout);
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
