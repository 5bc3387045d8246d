#pragma once

#include "UI/GuiGame/ScreenHostDefaults.h"

#include <memory>

namespace UiTests
{

// The screens' host a test hands to its screen manager: plain defaults, each part replaceable by a
// fake the test keeps.
class TestScreenHost final : public Ostrel::Game::IScreenHost
{
public:
    Ostrel::Game::IGuiUnitScreenServices& Units() override
    {
        return UnitServices ? *UnitServices : m_Defaults.Units();
    }
    Ostrel::Game::IShipScreenServices& Ships() override
    {
        return ShipServices ? *ShipServices : m_Defaults.Ships();
    }
    Ostrel::Game::IGuiRewardServices& Rewards() override
    {
        return RewardServices ? *RewardServices : m_Defaults.Rewards();
    }
    Ostrel::Game::IHudGame* Hud() override { return HudGame.get(); }

    std::shared_ptr<Ostrel::Game::IGuiUnitScreenServices> UnitServices;
    std::shared_ptr<Ostrel::Game::IShipScreenServices> ShipServices;
    std::shared_ptr<Ostrel::Game::IGuiRewardServices> RewardServices;
    // None: no game, as the HUD's plain default.
    std::shared_ptr<Ostrel::Game::IHudGame> HudGame;

private:
    Ostrel::Game::ScreenHostDefaults m_Defaults;
};

} // namespace UiTests
