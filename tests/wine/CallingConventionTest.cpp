// The stand-in host must catch an export whose calling convention is wrong: a probe DLL exports the
// same function as cdecl and as stdcall, and only the cdecl one may come back balanced.
#include "PluginLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(HostCall, UnbalancedStackIsReported)
{
    PluginLibrary probe("callprobe.dll");
    ASSERT_TRUE(probe.Load());
    CallOutcome good = probe.CallRaw("AddCdecl", {2, 3});
    EXPECT_EQ(good.result, 5u);
    EXPECT_EQ(good.stackDelta, 0);
    CallOutcome bad = probe.CallRaw("AddStdcall", {2, 3});
    EXPECT_EQ(bad.result, 5u);
    EXPECT_EQ(bad.stackDelta, 8);

    probe.Call("AddStdcall", {1, 1});
    ASSERT_EQ(probe.Problems().size(), 1u);
    EXPECT_NE(probe.Problems()[0].find("unbalanced"), std::string::npos);
}

} // namespace
