// Test fixture: a fresh kexlet.dll in the stand-in host, driven by export name as MMB drives it.
#pragma once

#include "HostWindows.h"
#include "PluginLibrary.h"

#include <gtest/gtest.h>

#include <string>

class KexletHost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lib.Load()) << "kexlet.dll not found beside the test"; }
    void TearDown() override
    {
        for (const std::string& p : lib.Problems()) ADD_FAILURE() << p;
        windows.DestroyTop();
        HostWindows::Pump(0);
        lib.Unload();
    }

    // Pushes the texts oldest first, then calls the command and gives GetFile.
    std::string Run(const std::string& command)
    {
        lib.Command(command);
        HostWindows::Pump(0);
        return lib.GetFile();
    }

    HostWindows windows;
    PluginLibrary lib{"kexlet.dll"};
};
