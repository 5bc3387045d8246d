/*
 * Builds the resource name of a dock's art from stem, stage and variant, and registers both dock
 * types with the JSON type builder.
 */
#include "Simulation/Settings/DockSettings.h"

#include "Shared/Json/TypeBuilder.h"

namespace
{
// n in decimal, with a leading "0" when n <= 9.
void AppendTwoDigits(std::string& text, int64_t n)
{
    if (n <= 9)
        text += '0';
    text += std::to_string(n);
}
} // namespace

std::string DockSetting::PrefabName(int32_t stage) const
{
    std::string name = ArtPrefabPath;
    // Stages count from 0 but the art names from 1, so stage 2 gives "03"; widening before the + 1
    // keeps the largest int32_t from overflowing.
    AppendTwoDigits(name, int64_t(stage) + 1);
    name += "_v";
    AppendTwoDigits(name, ArtPrefabVariant);
    return name;
}

void DockSetting::DescribeType(Ostrel::Shared::Json::TypeBuilder<DockSetting>& t)
{
    t.Name("DockSetting")
        .Field("Ship", &DockSetting::Ship)
        .Field("ArtPrefabPath", &DockSetting::ArtPrefabPath)
        .Field("ArtPrefabVariant", &DockSetting::ArtPrefabVariant)
        .Field("XOffset", &DockSetting::XOffset);
}

void DockSettings::DescribeType(Ostrel::Shared::Json::TypeBuilder<DockSettings>& t)
{
    t.Name("DockSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("DockSettingArray", &DockSettings::DockSettingArray);
}
