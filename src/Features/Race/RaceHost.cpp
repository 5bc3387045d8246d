/*
 * Opens a chest through one of two screens: the chest screen if one is current, otherwise a reward
 * list drawn here. On the second path the draw happens at opening, but the rewards are claimed
 * only when the screen runs its callback. The result tells whether a screen opened.
 */
#include "Features/Race/RaceHost.h"
#include "Features/Rewards/RewardsChests.h"

#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "User/RewardService.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Random.h"

#include <memory>
#include <utility>

namespace Ostrel::Game
{
namespace
{
// RewardCount of the chest's rewards, drawn without repeats in the engine's seeded order.
std::vector<GeneralRewardDefinition> Draw(const ChestSettings& chest)
{
    // A copy, because drawing erases entries and the chest's settings must stay whole.
    std::vector<GeneralRewardDefinition> pool = chest.Rewards;
    std::vector<GeneralRewardDefinition> drawn;
    while (!pool.empty() && int32_t(drawn.size()) < chest.RewardCount)
    {
        const auto at = size_t(Engine::Random::Range(0, int32_t(pool.size())));
        drawn.push_back(pool[at]);
        // Erasing by position stops an entry from being drawn twice, though equal entries in the
        // list can each come up. A count of 3 with two rewards yields two.
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
    return drawn;
}
} // namespace

bool IRaceHost::OpenChest(const Shared::SettingsID& chest, ::SimPort* port, std::function<void()> onClaimed)
{
    // The chest screen of the first town when the game has one, else the chest's draw listed.
    if (RewardChests::Current() != nullptr)
        return RewardChests::Open(chest, std::move(onClaimed));
    GameSettings* settings = GameSettings::Instance();
    const ChestSettings* chestSettings = settings != nullptr ? settings->Chests->Get(chest) : nullptr;
    if (chestSettings == nullptr)
        return false;
    // Shared with the callback below, which runs after this function may have returned and still
    // needs the same list.
    auto rewards =
        std::make_shared<IRewardService::RewardList>(RewardService::CreateAll(Draw(*chestSettings), port));
    const std::string name = Shared::TextDatabase::Localize(chestSettings->Name);
    return GuiRewardScreen::Open(*rewards, name,
                                 [rewards, port, onClaimed = std::move(onClaimed)]
                                 {
                                     // Claimed before onClaimed runs, so the caller's code follows
                                     // the claim. The port is held as a bare pointer and must
                                     // still be valid by then.
                                     RewardService::Current().Claim(*rewards, "Race", {}, port);
                                     if (onClaimed)
                                         onClaimed();
                                 }) != nullptr;
}

} // namespace Ostrel::Game
