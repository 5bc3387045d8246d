// The dock's ship purchase and repaint, and the ship's boosters and fame bonus.

#include "Shared/Log.h"
#include "Shared/StringExtension.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/TradeUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Utils/TextDatabase.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

using Ostrel::Game::Currency;
using Ostrel::Game::EPurchaseResult;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::SettingsIDExtensions;
using Ostrel::Shared::StringExtension;
using Ostrel::Shared::TextDatabase;

void SimDock::BuyShip(const Currency& shipPrice, int32_t shipName, const ShipSettings& settings,
                      PurchaseFinished onFinished)
{
    // Only a Hard price gets a confirmation text, with the localized ship name put into its
    // placeholder; for every other currency the confirmation stays empty.
    const std::string confirmation = shipPrice.Type() == Ostrel::Game::E_Currency::Hard
                                         ? StringExtension::FastFormat(TextDatabase::Localize(BUY_SHIP_TEXT),
                                                                       TextDatabase::Localize(shipName))
                                         : std::string();
    // The activate flag is true here, so the first ship bought also brings the dock to ACTIVE; a
    // later purchase finds the dock already active or rebuilding and changes only the boosters.
    BuyForShip(shipPrice, confirmation, settings.ID.ToString(), true, settings, std::move(onFinished));
}

void SimDock::RepaintShip(const Currency& shipPrice, const ShipSettings& settings,
                          PurchaseFinished onFinished)
{
    // Both checks are needed: the status shows that the dock has come into service, the record
    // that a ship is stored for it. A dock in the middle of a rebuild passes and may be repainted.
    if (!IsActiveOrRebuilding() || !SettingsIDExtensions::HasValue(m_SaveLoadData.Ship.ID))
    {
        Ostrel::Shared::Log::WarningAlways("SimDock " + std::to_string(ID()) + ": no ship to repaint");
        if (onFinished)
            onFinished(EPurchaseResult::Failed_NotConfirmed);
        return;
    }
    BuyForShip(shipPrice, TextDatabase::Localize(REPAINT_SHIP_TEXT),
               StringExtension::FastFormat(REPAINT_TARGET, settings.ID.ToString()), false, settings,
               std::move(onFinished));
}

// Shared by purchase and repaint, which differ only in their texts and the activate flag. The
// settings are captured as a pointer and read when the answer comes, not copied.
void SimDock::BuyForShip(const Currency& price, std::string_view confirmation, std::string_view target,
                         bool activate, const ShipSettings& settings, PurchaseFinished onFinished)
{
    Ostrel::Game::TradeUtils::TryBuy(price, confirmation, target,
                                     [alive = Liveness(), activate, settings = &settings,
                                      onFinished = std::move(onFinished)](EPurchaseResult result)
                                     {
                                         // The weak pointer leads to a small shared cell holding
                                         // the dock's address, hence the double dereference below.
                                         // Locking it tells whether the dock still exists; it does
                                         // not itself keep the dock alive.
                                         std::shared_ptr<SimDock*> alivePointer = alive.lock();
                                         if (!alivePointer)
                                             return;
                                         SimDock& dock = **alivePointer;
                                         if (result == EPurchaseResult::Success)
                                         {
                                             // Activation comes before the boosters and before
                                             // onFinished, so the caller's callback sees a dock
                                             // that is already active and has its new boosters.
                                             // The analytics event is tied to this branch and is
                                             // not sent for a repaint or a replacement ship.
                                             if (activate && !dock.IsActiveOrRebuilding())
                                             {
                                                 Ostrel::Game::GameServices::Analytics().DockActivated(
                                                     dock.ID());
                                                 dock.ChangeDockStatus(DockStatus::ACTIVE, false);
                                             }
                                             dock.RefreshShipBooster(*settings);
                                         }
                                         if (onFinished)
                                             onFinished(result);
                                     });
}

// Callers must expect null: the booster loop then skips the id, and the speed slot is left empty.
std::unique_ptr<Booster> SimDock::MakeShipBooster(const SettingsID& id) const
{
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    const BoosterSettings* booster = settings != nullptr ? settings->Boosters->Get(id) : nullptr;
    if (booster == nullptr)
    {
        Ostrel::Shared::Log::ErrorAlways("SimDock " + std::to_string(ID()) + ": the ship's booster '" +
                                         id.ToString() + "' does not exist; it is skipped");
        return nullptr;
    }
    // A new booster, not activated, as BoosterManager::CreateBooster makes it.
    return std::make_unique<Booster>(*booster);
}

void SimDock::RefreshShipBooster(const ShipSettings& settings)
{
    std::vector<std::unique_ptr<Booster>>& boosters = m_ActiveShip.Boosters();
    while (!boosters.empty())
    {
        // The dock was given this booster by reference, so it must be taken off before pop_back
        // destroys the object.
        RemoveBooster(*boosters.back());
        boosters.pop_back();
    }
    // The sum is rebuilt from zero; without the reset, each ship change or repaint would add its
    // fame boosters on top of the old ones.
    m_FameBonusMultiplier = 0.0f;
    for (const SettingsID& id : settings.ShipBoosters)
    {
        if (!SettingsIDExtensions::HasValue(id))
            continue;
        std::unique_ptr<Booster> booster = MakeShipBooster(id);
        if (!booster)
            continue;
        // Fame strengths add up: boosters of 0.1 and 0.15 give a multiplier of 0.25.
        if (booster->Type() == BoosterType::Fame)
            m_FameBonusMultiplier += float(booster->Value());
        AddBooster(*booster, -1, true);
        // Moving the unique_ptr into the list leaves the Booster at the same heap address, so the
        // reference handed to AddBooster stays valid.
        boosters.push_back(std::move(booster));
    }
    // This is a reference to the ship's own slot, so the assignment below replaces the ship's
    // booster and frees the old one. The old one therefore has to be removed from the dock first.
    std::unique_ptr<Booster>& speed = m_ActiveShip.SpeedBooster();
    if (speed)
        RemoveBooster(*speed);
    speed = SettingsIDExtensions::HasValue(settings.ShipSpeedBooster)
                ? MakeShipBooster(settings.ShipSpeedBooster)
                : nullptr;
    if (speed)
        AddBooster(*speed, -1, true);
}

void SimDock::RestoreShipBoosters()
{
    Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    // The ship is looked up by the saved id, so the boosters follow the current settings and are
    // not read from the record.
    const ShipSettings* ship = settings != nullptr ? settings->Ships->Get(m_SaveLoadData.Ship.ID) : nullptr;
    if (ship == nullptr)
    {
        Ostrel::Shared::Log::ErrorAlways("SimDock " + std::to_string(ID()) + ": the saved ship '" +
                                         m_SaveLoadData.Ship.ID.ToString() +
                                         "' does not exist; it has no boosters");
        return;
    }
    RefreshShipBooster(*ship);
}

int64_t SimDock::ComputeBonusFame(int64_t fame) const
{
    // With a multiplier of 0.25, a fame of 10 gives floor(2.51) = 2. The added 0.01 keeps a
    // product that single precision puts just under a whole number from losing a point.
    const float bonus = std::floor(0.01f + m_FameBonusMultiplier * float(fame));
    // NaN fails both range comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(bonus))
        return 0;
    // Held to the 32-bit range (a cast beyond it would be undefined).
    constexpr float limit = 2147483648.0f;
    if (bonus >= limit)
        return std::numeric_limits<int32_t>::max();
    // The two bounds differ on purpose: 2147483648 itself does not fit in 32 bits, while
    // -2147483648 does.
    if (bonus < -limit)
        return std::numeric_limits<int32_t>::min();
    return int64_t(int32_t(bonus));
}
