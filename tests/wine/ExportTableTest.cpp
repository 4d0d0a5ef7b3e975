// The built DLL's export table against its export list, the shared ordinal list, and its imports.
#include "KexletHost.h"
#include "PeExports.h"

#include <map>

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
    std::map<std::string, int> shared = ReadOrdinalList(EXPORT_ORDINALS_FILE);
    if (shared.empty()) GTEST_SKIP() << "no ordinal list at " << EXPORT_ORDINALS_FILE;
    for (const ListedExport& e : kListed) {
        auto it = shared.find(e.name);
        ASSERT_NE(it, shared.end()) << e.name << " is not in the shared list";
        EXPECT_EQ(it->second, e.ordinal) << e.name;
    }
}

TEST_F(KexletHost, ImportsOnlySystemLibraries)
{
    for (const std::string& name : ModuleImports(lib.Module())) EXPECT_TRUE(IsSystemLibrary(name)) << name;
}

} // namespace
