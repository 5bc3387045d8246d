/*
 * Hands the port services and the world map the callbacks that open the reward and town unlock
 * screens. Each reports whether its screen opened and moves the caller's continuation into that
 * screen.
 */
#include "Game/RewardWiring.h"

#include "Port/PortServices.h"
#include "Port/WorldMap/WorldMap.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"

#include <utility>

namespace Ostrel::Game
{

void RewardWiring::Install()
{
    PortServices::SetRewardScreen(
        [](const UserRewards::Collection& collection, std::function<void()> onClaim) {
            return GuiRewardScreen::Open(collection.Rewards, collection.Description, std::move(onClaim)) !=
                   nullptr;
        });
}

void RewardWiring::InstallMap(WorldMap& map)
{
    map.SetTownUnlockScreen(
        [](const Shared::SettingsID& town, std::function<void()> onUnlock)
        {
            GuiGameMain* main = GuiGameMain::Instance();
            auto* screen = main != nullptr ? main->OpenScreen<GuiTownUnlockScreen>(true) : nullptr;
            // When no screen opens, onUnlock is dropped without being called, and the false result
            // is the caller's only sign.
            if (screen != nullptr)
                screen->SetData(town, std::move(onUnlock));
            return screen != nullptr;
        });
}

} // namespace Ostrel::Game
