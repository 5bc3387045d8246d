#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Simulation/Enums/BoosterType.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/SettingsLazyResource.h"
#include "Simulation/Settings/ShipVisual.h"
#include "Utils/Randomizer.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One ship kind: its size class, price, boosters, names, model and colours. A ship priced in gems
// is exclusive: it is kept in the player's storage when it leaves a dock and takes its names from
// the exclusive name pool. The colour variants of the kind itself are its default colours; the
// repaint lists are what the repaint screen offers for it.
class ShipSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Ship",
                                                                                 "Settings/Settings_Ship"};

    // Size class.
    enum class ECategory : int32_t
    {
        None = 0,
        Tiny = 1,
        Small = 2,
        Medium = 3,
        Big = 4,
        Huge = 5,
        Legendary = 6,
    };

    // Groups in which an unowned ship of this kind is offered (flags).
    enum class ESubCategory : int32_t
    {
        Group1 = 1,
        Group2 = 2,
        Group3 = 4,
        All = 15,
    };

    // The lazily loaded ship model.
    class LazyVisual : public Ostrel::Game::SettingsLazyResource<::ShipVisual>
    {
    public:
        static constexpr std::string_view TYPE_NAME = "ShipSettings+LazyVisual";
        using SettingsLazyResource::SettingsLazyResource;
    };

    // The base enable step, then the repaint pools over the repaint lists.
    void OnEnable() override;

    // BuyCost is a non-zero amount of gems.
    bool IsExclusive() const;
    // One of the kind's own colours of that part, drawn uniformly; absent when the kind has none or
    // part is neither Hull nor Sails.
    Ostrel::Shared::SettingsID GetVariantFor(ColorVariant::EType part) const;
    // The sum of the values of the loaded boosters of that type among ShipBoosters and
    // ShipSpeedBooster; 0 when none matches.
    double GetBonus(BoosterType boosterType) const;

    // The kind's own colours of that part (HullVariants or SailsVariants; empty for other parts).
    const std::vector<Ostrel::Shared::SettingsID>& OwnVariants(ColorVariant::EType part) const;

    ECategory ShipCategory = ECategory::None;
    ESubCategory ShipSubcategory = static_cast<ESubCategory>(0);
    Ostrel::Game::Currency BuyCost = Ostrel::Game::Currency::Soft(LargeNumber(0));
    int32_t BlueprintCount = 1;
    int32_t SortingPriority = 0;
    std::vector<Ostrel::Shared::SettingsID> ShipBoosters;
    Ostrel::Shared::SettingsID ShipSpeedBooster;
    int32_t DefaultName = 0;
    bool UseNumberedName = false;
    int32_t NameRangeBase = 0;
    int32_t NameRangeMax = 0;
    LazyVisual ShipVisual;
    std::vector<Ostrel::Shared::SettingsID> HullVariants;
    std::vector<Ostrel::Shared::SettingsID> SailsVariants;
    Ostrel::Game::Currency RepaintShipCost = Ostrel::Game::Currency::Soft(LargeNumber(10));
    std::vector<Ostrel::Shared::SettingsID> HullRepaintVariants;
    std::vector<Ostrel::Shared::SettingsID> SailsRepaintVariants;
    float ShipSpeed = 20.0f;
    // Run-time pools over the repaint lists, made when the kind is enabled.
    Ostrel::Randomizer<Ostrel::Shared::SettingsID> HullRepainter;
    Ostrel::Randomizer<Ostrel::Shared::SettingsID> SailsRepainter;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ShipSettings>& t);
};

// Flags: the groups shared by both.
constexpr ShipSettings::ESubCategory operator&(ShipSettings::ESubCategory a, ShipSettings::ESubCategory b)
{
    return static_cast<ShipSettings::ESubCategory>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

void DescribeType(Ostrel::Shared::Json::TypeBuilder<ShipSettings::ECategory>& t);
void DescribeType(Ostrel::Shared::Json::TypeBuilder<ShipSettings::ESubCategory>& t);
