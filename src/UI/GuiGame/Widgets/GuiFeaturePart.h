#pragma once

#include "UI/GuiGame/GuiGameMain.h"
#include "User/User.h"
#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

// The game's part of a feature over one of the player's records (Record, driven with a Host of the
// running game) and its screens in the main GUI. At the set-up the screens are bound to the loaded
// player; the record takes the init, the frame and the done pass; when the part goes (before the
// player does) the screens let go of it. Without a player or a main GUI nothing happens.
template <class Record, class Host>
class GuiFeaturePart final : public IGamePart
{
public:
    using Install = void (*)(GuiGameMain& main, User& user);
    using Uninstall = void (*)(GuiGameMain& main);

    GuiFeaturePart(const std::unique_ptr<User>& player, std::unique_ptr<Host> host, Install install,
                   Uninstall uninstall)
        : m_Player(player), m_Host(std::move(host)), m_Install(install), m_Uninstall(uninstall)
    {
    }
    ~GuiFeaturePart() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            m_Uninstall(*main);
    }

    void GameSetUp() override
    {
        if (!m_Player)
            return;
        m_Record = m_Player->Get<Record>();
        if (GuiGameMain* main = GuiGameMain::Instance())
            m_Install(*main, *m_Player);
    }
    void GameInit() override
    {
        if (m_Record != nullptr)
            m_Record->GameInit(*m_Player, *m_Host);
    }
    void GameUpdate(float deltaTime, float /*unscaledDeltaTime*/) override
    {
        if (m_Record != nullptr)
            m_Record->GameUpdate(deltaTime);
    }
    void GameDone() override
    {
        if (m_Record != nullptr)
            m_Record->GameDone();
    }

private:
    const std::unique_ptr<User>& m_Player;
    std::unique_ptr<Host> m_Host;
    Install m_Install;
    Uninstall m_Uninstall;
    Record* m_Record = nullptr;
};

} // namespace Ostrel::Game
