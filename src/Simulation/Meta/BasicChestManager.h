#pragma once

#include "Simulation/Services/IChestManager.h"

namespace Ostrel::Game
{

// The chest manager of a town without chests: nothing spawns and nothing can be claimed.
class BasicChestManager final : public IChestManager
{
public:
    void GameStart() override {}
    void GameUpdate(float) override {}
    void UnlockChest(ChestSettings::Rarity, bool) override {}
    void ClaimChest(IChest&, CurrencyClaim, SimPort&) override {}
    IChest* GenerateNewRewardChest(const ChestSettings&) override { return nullptr; }
    const std::vector<IChest*>& AvailableChests() const override { return m_Chests; }

private:
    std::vector<IChest*> m_Chests;
};

} // namespace Ostrel::Game
