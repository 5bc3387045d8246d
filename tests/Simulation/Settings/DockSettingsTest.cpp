/*
 * Checks the defaults of a DockSetting and the prefab name it builds from its path stem, the stage
 * plus one and the variant.
 */
#include "Simulation/Settings/DockSettings.h"

#include <gtest/gtest.h>

namespace
{

TEST(DockSettingsTest, ANewDockSettingHasTheDefaultStemVariantAndOffset)
{
    const DockSetting setting;
    EXPECT_EQ(setting.ArtPrefabPath, "DockArt");
    EXPECT_EQ(setting.ArtPrefabVariant, 1);
    EXPECT_EQ(setting.XOffset, 0.0f);
    EXPECT_FALSE(setting.Ship);
}

TEST(DockSettingsTest, PrefabNameOfAStage)
{
    // Stages count from zero, so stage 8 gives "09" and stage 9 gives "10". Two digits are a
    // minimum: variant 100 keeps all three.
    const struct
    {
        int32_t Stage;
        int32_t Variant;
        const char* Name;
    } cases[] = {
        {0, 1, "DockArt01_v01"},  {2, 1, "DockArt03_v01"},    {8, 1, "DockArt09_v01"},
        {9, 1, "DockArt10_v01"},  {2, 12, "DockArt03_v12"},   {0, 9, "DockArt01_v09"},
        {0, 10, "DockArt01_v10"}, {5, 100, "DockArt06_v100"},
    };
    for (const auto& c : cases)
    {
        DockSetting setting;
        setting.ArtPrefabVariant = c.Variant;
        EXPECT_EQ(setting.PrefabName(c.Stage), c.Name) << c.Stage << " / " << c.Variant;
    }
    DockSetting pier;
    pier.ArtPrefabPath = "Pier";
    EXPECT_EQ(pier.PrefabName(4), "Pier05_v01");
}

} // namespace
