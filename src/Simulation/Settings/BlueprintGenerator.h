#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Settings/BlueprintGeneratorConfig.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Utils/WeightedRandomizer.h"

#include <map>
#include <vector>

// The ship categories that blueprint rewards are drawn from, weighted as the generic settings say,
// and the ship kinds of every category. The game root builds one at start from the enabled ship
// kinds.
class BlueprintGenerator
{
public:
    using Config = Ostrel::Game::BlueprintGeneratorConfig;

    // Tiny, Small, Medium, Big and Huge weighted by the five probabilities; every ship id under its
    // category, in the given order (null entries are skipped).
    template <class Ships>
    BlueprintGenerator(const Config& config, const Ships& ships)
    {
        AddCategories(config);
        for (const ShipSettings* ship : ships)
        {
            if (ship != nullptr)
                AddShip(*ship);
        }
    }

    const Ostrel::WeightedRandomizer<ShipSettings::ECategory>& Categories() const { return m_Categories; }
    // The ship ids of a category, in the order given; empty for a category without ships.
    const std::vector<Ostrel::Shared::SettingsID>& Ships(ShipSettings::ECategory category) const;

private:
    static constexpr size_t SHIPS_PER_CATEGORY = 10;

    void AddCategories(const Config& config);
    void AddShip(const ShipSettings& ship);

    Ostrel::WeightedRandomizer<ShipSettings::ECategory> m_Categories;
    std::map<ShipSettings::ECategory, std::vector<Ostrel::Shared::SettingsID>> m_Ships;
};
