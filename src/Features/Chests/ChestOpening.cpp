#include "Features/Chests/ChestOpening.h"

#include "Port/Life/ChestVisual.h"
#include "Port/PortHost.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IChestManager.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"

#include <memory>
#include <string>
#include <utility>

namespace Ostrel::Game
{

IRewardService::RewardList ChestOpening::Rewards(const IChest& chest, ::SimPort& port)
{
    IRewardService::RewardList rewards;
    for (const GeneralRewardDefinition& definition : chest.Settings().Rewards)
    {
        // Production coins are sized on this town's income now.
        std::unique_ptr<GeneralReward> reward = RewardService::Current().Create(definition, &port);
        if (reward != nullptr)
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

bool ChestOpening::Open(IPortHost& host, ChestVisual& chest, ::SimPort& port)
{
    if (chest.Chest == nullptr)
        return false;
    if (chest.Chest->Rewards() == nullptr)
        return Open(host, chest, port, Rewards(*chest.Chest, port));
    // A chest with contents of its own lists them (sized on the town's income now): what the
    // claim grants is what the screen shows. Its manager keeps them until the manager goes.
    chest.Chest->RefreshRewards(port, 1.0f);
    Engine::WeakRef<ChestVisual> visual(&chest);
    const bool shown = GuiRewardScreen::Open(*chest.Chest->Rewards(), "", ClaimLater(visual)) != nullptr;
    return shown || Claim(chest, port);
}

std::function<void()> ChestOpening::ClaimLater(Engine::WeakRef<ChestVisual> visual)
{
    return [visual]
    {
        // The model may have gone with its town meanwhile.
        ChestVisual* opened = visual.Get();
        if (opened != nullptr && opened->SimPort != nullptr)
            Claim(*opened, *opened->SimPort);
    };
}

bool ChestOpening::Open(IPortHost& host, ChestVisual& chest, ::SimPort& port,
                        IRewardService::RewardList rewards)
{
    if (chest.Chest == nullptr)
        return false;
    // The chest's rewards on the reward screen; its claim claims the chest. The screen keeps the
    // collection (and so the rewards it shows) alive through its claim callback.
    auto collection = std::make_shared<UserRewards::Collection>();
    collection->ID = "Chest." + std::to_string(chest.Chest->ID());
    collection->Rewards = std::move(rewards);
    Engine::WeakRef<ChestVisual> visual(&chest);
    const bool shown =
        host.OpenRewardScreen(*collection, [claim = ClaimLater(visual), collection] { claim(); });
    return shown || Claim(chest, port);
}

bool ChestOpening::Claim(ChestVisual& chest, ::SimPort& port)
{
    // Claimed once, and only while the town still has it (a chest its manager dropped is not read).
    if (!chest.IsReadyToOpen() || chest.Opened())
        return false;
    port.ClaimChest(*chest.Chest, [](const Currency&) {});
    chest.Finish();
    return true;
}

} // namespace Ostrel::Game
