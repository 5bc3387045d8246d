/*
 * Describes the picture-carrying settings base to the JSON mapper and defines its destructor.
 */
#include "Simulation/Settings/Settings.h"

#include "Shared/Json/TypeBuilder.h"

namespace Ostrel::Game
{

// A pure virtual destructor still needs this body, because derived destructors call it; without it
// linking fails.
Settings::~Settings() = default;

void Settings::Sprites::DescribeType(Shared::Json::TypeBuilder<Sprites>& t)
{
    t.Name("Ostrel.Game.Settings+Sprites")
        .Field("m_Small", &Sprites::m_Small)
        .Field("m_Big", &Sprites::m_Big);
}

void Settings::DescribeType(Shared::Json::TypeBuilder<Settings>& t)
{
    t.Name("Ostrel.Game.Settings").Base<SettingsBase>().Field("m_Sprites", &Settings::m_Sprites);
}

} // namespace Ostrel::Game
