/*
 * Fills the weighted category table and the ship lists for the constructor, which calls
 * AddCategories once and then AddShip for each non-null ship. Categories are weighted whether or
 * not they have ships, so a drawn category can have an empty list.
 */
#include "Simulation/Settings/BlueprintGenerator.h"

using Ostrel::Shared::SettingsID;

void BlueprintGenerator::AddCategories(const Config& config)
{
    m_Categories.Add(ShipSettings::ECategory::Tiny, config.Probability_Tiny);
    m_Categories.Add(ShipSettings::ECategory::Small, config.Probability_Small);
    m_Categories.Add(ShipSettings::ECategory::Medium, config.Probability_Medium);
    m_Categories.Add(ShipSettings::ECategory::Big, config.Probability_Big);
    m_Categories.Add(ShipSettings::ECategory::Huge, config.Probability_Huge);
}

void BlueprintGenerator::AddShip(const ShipSettings& ship)
{
    std::vector<SettingsID>& ids = m_Ships[ship.ShipCategory];
    if (ids.empty())
        ids.reserve(SHIPS_PER_CATEGORY);
    ids.push_back(ship.ID);
}

const std::vector<SettingsID>& BlueprintGenerator::Ships(ShipSettings::ECategory category) const
{
    // One shared empty vector lets a category without ships return a valid reference, and find,
    // unlike operator[], adds no map entry.
    static const std::vector<SettingsID> none;
    const auto found = m_Ships.find(category);
    return found != m_Ships.end() ? found->second : none;
}
