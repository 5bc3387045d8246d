#pragma once

#include "Simulation/Numbers/ErrorLog.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace SettingsTest
{

// A fresh data folder for the settings to load from, with the settings and their assets reset
// before and after each test; error lines are collected.
class SettingsFixture : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::Resources::SetDataDir(m_Data.Path());
    }

    // Writes data/<resourcePath>.json.
    void Write(std::string_view resourcePath, std::string_view json)
    {
        const std::filesystem::path file = m_Data.Path() / (std::string(resourcePath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // Writes a collection asset holding the given objects (a JSON array's content).
    void WriteCollection(std::string_view resourcePath, std::string_view objects)
    {
        Write(resourcePath, "{\"m_Settings\": [" + std::string(objects) + "]}");
    }

    NumbersTest::ErrorLog m_Errors;

private:
    TestSupport::TempDir m_Data;
};

} // namespace SettingsTest
