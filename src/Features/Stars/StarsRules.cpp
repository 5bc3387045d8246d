/*
 * Turns a unit's current level and the game settings into the numbers, texts and icons of the star
 * and enhancement screens, and credits the stars earned. Nothing is kept between calls: Pay builds
 * on Compute and is the one method here that changes the player's data, while GainText and
 * UpgradesText format what GainPercent and UpgradesLevel work out. Missing input leads to an empty
 * payment, an empty text or a fallback icon.
 */
#include "Features/Stars/StarsRules.h"

#include "Shared/SettingsID.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "User/Components/UserData.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Debug.h"

#include <cmath>

namespace Ostrel::Game
{

StarUnitKind StarMilestone::KindOf(const SimUnit& unit)
{
    // The casts are tried from top to bottom and the first match decides, so a type derived from
    // one already listed must be tested before it.
    if (dynamic_cast<const SimDock*>(&unit) != nullptr)
        return StarUnitKind::Dock;
    if (dynamic_cast<const SimStable*>(&unit) != nullptr)
        return StarUnitKind::Stable;
    if (dynamic_cast<const SimProduction*>(&unit) != nullptr)
        return StarUnitKind::Production;
    return StarUnitKind::Other;
}

StarPayment StarMilestone::Compute(const SimUnit& unit, int64_t starPrestige)
{
    StarPayment payment;
    const std::shared_ptr<SimData>& level = unit.SimData().RawCurrentLevelData;
    if (level == nullptr || level->StarReward <= 0)
        return payment;
    payment.Stars = level->StarReward;
    payment.Prestige = int64_t(payment.Stars) * starPrestige;
    // The bonus is worked out on the star prestige alone and then added, so Prestige already
    // contains it: 3 stars at 50 with a bonus of 30 give Prestige 180 and BonusPrestige 30. Adding
    // the two fields would count the bonus twice.
    if (const auto* dock = dynamic_cast<const SimDock*>(&unit))
    {
        payment.BonusPrestige = dock->ComputeBonusFame(payment.Prestige);
        payment.Prestige += payment.BonusPrestige;
    }
    return payment;
}

StarPayment StarMilestone::Pay(UserData& user, const SimUnit& unit, std::string_view source)
{
    const auto& setup = GenericSettingsAccess::Current().PrestigeSetup;
    // Without a prestige setup a star is worth 0 prestige, but the stars themselves are still
    // credited.
    const StarPayment payment = Compute(unit, setup ? setup->StarPrestige.Prestige : 0);
    if (payment.Stars <= 0)
        return payment;
    // No record of the payment is made here, so a second call at the same level credits it again.
    user.AddStars(payment.Stars);
    user.AddPrestige(payment.Prestige, source);
    return payment;
}

std::optional<int64_t> StarMilestone::GainPercent(const LargeNumber& previous, const LargeNumber& next)
{
    if (!(previous > LargeNumber(0.0)))
        return std::nullopt;
    // From 200 to 250 the ratio is 1.25, and 2.5 rounds to the even 2, giving 20; from 200 to 350
    // it is 1.75, and 7.5 rounds to 8, giving 80.
    const double ratio = (next / previous).ToDouble();
    if (!std::isfinite(ratio))
        return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return int64_t(std::nearbyint((ratio - 1.0) * 10.0)) * 10;
}

std::string StarMilestone::GainText(const LargeNumber& previous, const LargeNumber& next)
{
    const std::optional<int64_t> percent = GainPercent(previous, next);
    if (!percent)
        return {};
    return "+" + GuiStringBuilder::Get(*percent, true) + "%";
}

int32_t StarMilestone::UpgradesLevel(int32_t newStarLevel, int32_t unitLevel, int32_t unitMaxLevel)
{
    // For a unit at level 10 of 100, a new star level of 25 gives 25, while 10 or 120 falls back
    // to 100. At level 100 of 100 the result is 0.
    const int32_t level =
        unitLevel < newStarLevel && newStarLevel <= unitMaxLevel ? newStarLevel : unitMaxLevel;
    return unitLevel < level ? level : 0;
}

std::string StarMilestone::UpgradesText(int32_t newStarLevel, int32_t unitLevel, int32_t unitMaxLevel)
{
    const int32_t level = UpgradesLevel(newStarLevel, unitLevel, unitMaxLevel);
    return level > 0 ? GuiStringBuilder::Get(int64_t(level), true)
                     : Shared::TextDatabase::Localize(TEXT_NO_FURTHER_LEVEL);
}

std::string StarMilestone::WorkersText(const SimData& previous, const SimData& next)
{
    return "+" + std::to_string(next.Workers - previous.Workers);
}

int32_t StarMilestone::Caption(StarUnitKind kind, bool toast)
{
    switch (kind)
    {
    case StarUnitKind::Production:
        return CAPTION_PRODUCTION;
    case StarUnitKind::Stable:
        return CAPTION_STABLE;
    case StarUnitKind::Dock:
        return toast ? CAPTION_DOCK_TOAST : CAPTION_DOCK;
    case StarUnitKind::Other:
        break;
    }
    return 0;
}

Sprite StarMilestone::DockCurrencyIcon(E_Currency currency)
{
    if (currency == E_Currency::Coal)
        return GuiUtils::GetImage(E_Currency::Coal);
    // An unexpected currency is logged and then drawn with the Soft icon, so the caller needs no
    // error path.
    if (currency != E_Currency::Soft)
        Engine::Debug::LogError("Unexpected currency " + ToString(currency));
    return GuiUtils::GetImage(E_Currency::Soft);
}

Sprite StarMilestone::PrimaryCommodityIcon(const SimPort* port)
{
    const Sprite crate = "Art/Units/Cargo";
    GameSettings* settings = GameSettings::Instance();
    if (port == nullptr || settings == nullptr || !settings->Commodities ||
        !Shared::SettingsIDExtensions::HasValue(port->Settings().PrimaryCommodity))
        return crate;
    const CommoditySettings* commodity = settings->Commodities->Get(port->Settings().PrimaryCommodity);
    // A commodity that is unknown or has no big picture also ends with the crate.
    return commodity != nullptr && !commodity->Sprite().Big().empty() ? commodity->Sprite().Big() : crate;
}

float StarMilestone::StarFlyoverScale(int32_t index)
{
    if (index <= 0)
        return 1.0f;
    return index <= 2 ? 0.9f : 0.75f;
}

} // namespace Ostrel::Game
