/*
 * Connects the map and the pending rewards to their screens by giving out callbacks that open a
 * screen on the main GUI when they are called. InstallMap sets the town callback on the map itself
 * and returns the foundry ones to its caller. Those that open a screen report whether it opened,
 * so the caller can tell when nothing was shown.
 */
#include "Features/Rewards/RewardsPart.h"

#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "UI/GuiGame/Rewards/GuiRewardServices.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"

#include <utility>
#include <vector>

namespace Ostrel::Game
{

namespace
{
// Gives null both when there is no main GUI and when the screen doesn't open, so callers need a
// single check.
template <typename Screen>
Screen* OpenOnMain()
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr ? main->OpenScreen<Screen>(true) : nullptr;
}
} // namespace

WorldMap::FoundryScreens RewardsPart::InstallMap(WorldMap& map, IArtifactManager* artifacts,
                                                 std::weak_ptr<IScreenHost> screens)
{
    map.SetTownUnlockScreen(
        [](const Shared::SettingsID& town, std::function<void()> onUnlock)
        {
            auto* screen = OpenOnMain<GuiTownUnlockScreen>();
            if (screen != nullptr)
                screen->SetData(town, std::move(onUnlock));
            return screen != nullptr;
        });
    WorldMap::FoundryScreens foundry;
    // The host is held weakly, so this callback doesn't keep it alive; once the host is gone the
    // player counts as having 0 stars.
    foundry.Stars = [screens = std::move(screens)]
    {
        const std::shared_ptr<IScreenHost> host = screens.lock();
        return host ? host->Rewards().PlayerStars() : 0;
    };
    foundry.Locked = []
    {
        auto* screen = OpenOnMain<GuiFoundryUnlockScreen>();
        if (screen != nullptr)
            screen->SetData();
        return screen != nullptr;
    };
    // The gift: three artifacts of different kinds at the first rank, for any unit, not in the
    // collection until the claim, and the foundry's opening reward.
    foundry.Gift = [artifacts](std::function<void()> onClaimed)
    {
        // The screen is opened before the artifacts are generated, so a failed opening leaves no
        // artifacts made for nothing.
        auto* screen = OpenOnMain<GuiFoundryUnlockedScreen>();
        if (screen == nullptr)
            return false;
        // Stays empty without an artifact manager; the screen then still opens with the opening
        // reward.
        std::vector<IArtifact*> items;
        if (artifacts != nullptr)
            artifacts->GenerateArtifacts(nullptr, false, AssignmentType::All, GIFT_ARTIFACTS, true, items, 0,
                                         0);
        // When the current settings carry no merge setup, the reward comes from a
        // default-constructed ItemMerge.
        const auto& setup = GenericSettingsAccess::Current().ItemMergeSetup;
        screen->SetData(items, setup ? setup->UnlockReward : GenericSettings::ItemMerge().UnlockReward,
                        std::move(onClaimed));
        return true;
    };
    return foundry;
}

bool RewardsPart::OpenRewardScreen(const UserRewards::Collection& collection, std::function<void()> onClaim)
{
    return GuiRewardScreen::Open(collection.Rewards, collection.Description, std::move(onClaim)) != nullptr;
}

} // namespace Ostrel::Game
