/*
 * Answers questions about one ship kind: whether it is exclusive, which colours are its own and
 * how much it adds to a booster type. OnEnable builds the repaint pools from the repaint lists, so
 * it must run before anything draws from them. OwnVariants is the one place that maps a part to a
 * colour list, and GetVariantFor draws from what it returns. The DescribeType functions tie
 * members and enum values to the names used in the settings data.
 */
#include "Simulation/Settings/ShipSettings.h"

#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Utils/ListExtension.h"

using Ostrel::Shared::SettingsID;

namespace
{
// OwnVariants returns a reference, so its empty case needs a list that outlives the call.
const std::vector<SettingsID> NO_VARIANTS;
}

void ShipSettings::OnEnable()
{
    Settings::OnEnable();
    HullRepainter = Ostrel::Randomizer<SettingsID>(HullRepaintVariants);
    SailsRepainter = Ostrel::Randomizer<SettingsID>(SailsRepaintVariants);
}

bool ShipSettings::IsExclusive() const
{
    // Both tests count: 50 of Hard is exclusive, while 0 of Hard or any amount of Soft is not.
    return BuyCost.Type() == Ostrel::Game::E_Currency::Hard && !BuyCost.Amount().IsZero();
}

const std::vector<SettingsID>& ShipSettings::OwnVariants(ColorVariant::EType part) const
{
    switch (part)
    {
    case ColorVariant::EType::Hull:
        return HullVariants;
    case ColorVariant::EType::Sails:
        return SailsVariants;
    default:
        return NO_VARIANTS;
    }
}

SettingsID ShipSettings::GetVariantFor(ColorVariant::EType part) const
{
    return Ostrel::Shared::ListExtension::RandomOrDefault(OwnVariants(part));
}

double ShipSettings::GetBonus(BoosterType boosterType) const
{
    const Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    if (settings == nullptr)
        return 0.0;
    double bonus = 0.0;
    // An absent id or one without a loaded booster adds nothing, and an id listed twice counts
    // twice. With values 2 and 3 of the requested type in ShipBoosters and a speed booster of
    // another type worth 7, the result is 5.
    const auto add = [&](const SettingsID& id)
    {
        const BoosterSettings* booster = id ? settings->Boosters->Get(id) : nullptr;
        if (booster != nullptr && booster->Type == boosterType)
            bonus += booster->Value;
    };
    for (const SettingsID& id : ShipBoosters)
        add(id);
    add(ShipSpeedBooster);
    return bonus;
}

void ShipSettings::DescribeType(Ostrel::Shared::Json::TypeBuilder<ShipSettings>& t)
{
    // HullRepainter and SailsRepainter are left out because OnEnable derives them from the two
    // repaint lists.
    t.Name("ShipSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("ShipCategory", &ShipSettings::ShipCategory)
        .Field("ShipSubcategory", &ShipSettings::ShipSubcategory)
        .Field("BuyCost", &ShipSettings::BuyCost)
        .Field("BlueprintCount", &ShipSettings::BlueprintCount)
        .Field("SortingPriority", &ShipSettings::SortingPriority)
        .Field("ShipBoosters", &ShipSettings::ShipBoosters)
        .Field("ShipSpeedBooster", &ShipSettings::ShipSpeedBooster)
        .Field("DefaultName", &ShipSettings::DefaultName)
        .Field("UseNumberedName", &ShipSettings::UseNumberedName)
        .Field("NameRangeBase", &ShipSettings::NameRangeBase)
        .Field("NameRangeMax", &ShipSettings::NameRangeMax)
        .Field("ShipVisual", &ShipSettings::ShipVisual)
        .Field("HullVariants", &ShipSettings::HullVariants)
        .Field("SailsVariants", &ShipSettings::SailsVariants)
        .Field("RepaintShipCost", &ShipSettings::RepaintShipCost)
        .Field("HullRepaintVariants", &ShipSettings::HullRepaintVariants)
        .Field("SailsRepaintVariants", &ShipSettings::SailsRepaintVariants)
        .Field("ShipSpeed", &ShipSettings::ShipSpeed);
}

// An enum cannot hold a static member function, so its description is a free function beside the
// class.
void DescribeType(Ostrel::Shared::Json::TypeBuilder<ShipSettings::ECategory>& t)
{
    using E = ShipSettings::ECategory;
    t.Name("ShipSettings+ECategory")
        .Value("None", E::None)
        .Value("Tiny", E::Tiny)
        .Value("Small", E::Small)
        .Value("Medium", E::Medium)
        .Value("Big", E::Big)
        .Value("Huge", E::Huge)
        .Value("Legendary", E::Legendary);
}

void DescribeType(Ostrel::Shared::Json::TypeBuilder<ShipSettings::ESubCategory>& t)
{
    using E = ShipSettings::ESubCategory;
    // The values are bit flags: All is 15, so it shares a bit with each group, as in 15 & 4 = 4.
    t.Name("ShipSettings+ESubCategory")
        .Value("Group1", E::Group1)
        .Value("Group2", E::Group2)
        .Value("Group3", E::Group3)
        .Value("All", E::All);
}
