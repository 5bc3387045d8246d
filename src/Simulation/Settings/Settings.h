#pragma once

#include "Simulation/Settings/SettingsBase.h"
#include "Simulation/Settings/Sprite.h"

namespace Ostrel::Game
{

// Common base of the settings kinds that carry a small and a big picture (ports, docks, ships,
// boosters, chests, shop products...).
class Settings : public Shared::SettingsBase
{
public:
    // The kind's two pictures.
    class Sprites
    {
    public:
        const Ostrel::Game::Sprite& Small() const { return m_Small; }
        const Ostrel::Game::Sprite& Big() const { return m_Big; }

        Ostrel::Game::Sprite m_Small;
        Ostrel::Game::Sprite m_Big;

        static void DescribeType(Shared::Json::TypeBuilder<Sprites>& t);
    };

    // Abstract: only the kinds are made.
    ~Settings() override = 0;

    const Sprites& Sprite() const { return m_Sprites; }

    Sprites m_Sprites;

    static void DescribeType(Shared::Json::TypeBuilder<Settings>& t);
};

} // namespace Ostrel::Game
