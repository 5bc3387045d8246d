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

    std::shared_ptr<Ostrel::Game::IGuiUnitScreenServices> UnitServices;

private:
    Ostrel::Game::ScreenHostDefaults m_Defaults;
};

} // namespace UiTests
