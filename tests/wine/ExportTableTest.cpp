// The built DLL's export table against its export list, and its imports.
#include "KexletHost.h"
#include "PeExports.h"

#include <map>

namespace {

const ListedExport kListed[] = {
#define KX_ENTRY(ordinal, name) {ordinal, #name},
#define KX_COMMAND(ordinal, name) {ordinal, #name},
#include "ExportList.h"
#undef KX_ENTRY
#undef KX_COMMAND
};

TEST_F(KexletHost, ExportTableMatchesTheList)
{
    for (const std::string& fault : ExportTableMismatches(lib.Module(), kListed, std::size(kListed)))
        ADD_FAILURE() << fault;
}

TEST_F(KexletHost, ImportsOnlySystemLibraries)
{
    for (const std::string& name : ModuleImports(lib.Module())) EXPECT_TRUE(IsSystemLibrary(name)) << name;
}

} // namespace
