// The built DLL's export table against its export list, the shared ordinal list, and its imports.
#include "KexletHost.h"
#include "PeExports.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace {

struct ListedExport {
    int ordinal;
    const char* name;
};

const ListedExport kListed[] = {
#define KX_ENTRY(ordinal, name) {ordinal, #name},
#define KX_COMMAND(ordinal, name) {ordinal, #name},
#include "ExportList.h"
#undef KX_ENTRY
#undef KX_COMMAND
};

TEST_F(KexletHost, ExportTableMatchesTheList)
{
    std::map<std::string, uint32_t> built;
    for (const PeExport& e : ModuleExports(lib.Module())) built[e.name] = e.ordinal;
    EXPECT_EQ(built.size(), std::size(kListed));
    for (const ListedExport& e : kListed) {
        auto it = built.find(e.name);
        ASSERT_NE(it, built.end()) << e.name;
        EXPECT_EQ(it->second, static_cast<uint32_t>(e.ordinal)) << e.name;
    }
}

TEST_F(KexletHost, ListAgreesWithTheSharedOrdinals)
{
    std::ifstream in(EXPORT_ORDINALS_FILE);
    if (!in) GTEST_SKIP() << "no ordinal list at " << EXPORT_ORDINALS_FILE;
    std::map<std::string, int> shared;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int ordinal;
        std::string name;
        if (fields >> ordinal >> name) shared[name] = ordinal;
    }
    for (const ListedExport& e : kListed) {
        auto it = shared.find(e.name);
        ASSERT_NE(it, shared.end()) << e.name << " is not in the shared list";
        EXPECT_EQ(it->second, e.ordinal) << e.name;
    }
}

TEST_F(KexletHost, ImportsOnlySystemLibraries)
{
    const char* const allowed[] = {"kernel32.dll", "user32.dll",   "gdi32.dll",    "comctl32.dll", "comdlg32.dll",
                                   "shell32.dll",  "ole32.dll",    "oleaut32.dll", "advapi32.dll", "msvcrt.dll",
                                   "uxtheme.dll",  "shlwapi.dll",  "msimg32.dll",  "winmm.dll"};
    for (std::string name : ModuleImports(lib.Module())) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(std::find(std::begin(allowed), std::end(allowed), name), std::end(allowed)) << name;
    }
}

} // namespace
