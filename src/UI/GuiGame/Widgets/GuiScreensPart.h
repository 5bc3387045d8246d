#pragma once

#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/GamePart.h"

#include <functional>
#include <utility>

namespace Ostrel::Game
{

// The game's part of a feature's screens in the main GUI: they are bound at the set-up and let go
// when the part goes. Without a main GUI nothing happens. A feature whose part does more than its
// screens derives from it.
class GuiScreensPart : public IGamePart
{
public:
    using Step = std::function<void(GuiGameMain& main)>;

    GuiScreensPart(Step install, Step uninstall)
        : m_Install(std::move(install)), m_Uninstall(std::move(uninstall))
    {
    }
    ~GuiScreensPart() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance(); main != nullptr && m_Installed)
            m_Uninstall(*main);
    }

    void GameSetUp() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
        {
            m_Install(*main);
            m_Installed = true;
        }
    }

private:
    Step m_Install;
    Step m_Uninstall;
    bool m_Installed = false;
};

} // namespace Ostrel::Game
