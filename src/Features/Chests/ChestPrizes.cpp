#include "Features/Chests/ChestPrizes.h"

#include "Port/Town.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"

#include <memory>
#include <utility>

namespace Ostrel::Game
{

bool ChestPrizes::Open(const Shared::SettingsID& chest, std::function<void()> beforeClaim)
{
    const GameSettings* settings = GameSettings::Instance();
    const ChestSettings* kind =
        settings != nullptr && settings->Chests ? settings->Chests->Get(chest) : nullptr;
    ::SimPort* port = !m_Towns.empty() && m_Towns.front() != nullptr ? m_Towns.front()->SimPort() : nullptr;
    IChest* prize = kind != nullptr && port != nullptr ? port->CreateRewardChest(*kind) : nullptr;
    if (prize == nullptr || prize->Rewards() == nullptr)
        return false;
    // Valued and paid for the first town, wherever the player is.
    prize->RefreshRewards(*port, 1.0f);
    auto callback = std::make_shared<std::function<void()>>(std::move(beforeClaim));
    return GuiRewardScreen::Open(*prize->Rewards(), "",
                                 [port, prize, callback]
                                 {
                                     // Once: the manager refuses a chest it has already granted.
                                     if (!prize->IsValid())
                                         return;
                                     if (*callback)
                                         std::exchange(*callback, nullptr)();
                                     port->ClaimChest(*prize, [](const Currency&) {});
                                 }) != nullptr;
}

} // namespace Ostrel::Game
