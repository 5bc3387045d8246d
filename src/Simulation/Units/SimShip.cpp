/*
 * Steps a ship through its trips and pays for the cargo when it is home again. GameUpdate hands
 * the frame's time to StepPhase, which decides when a phase ends, while SetNewShipPhase sets the
 * length and side effects of the next one. Loading and the battle have no timed end: the first
 * waits for SendShipWithCargo, the second for OnBattleFinish. Cargo is changed through SetCargo,
 * which relies on the level data for its limit, so a ship without level data can carry nothing.
 */
#include "Simulation/Units/SimShip.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Units/ShipBattle.h"
#include "engine/Core/Random.h"

#include <algorithm>
#include <utility>

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::GameSettings;

namespace
{

// Level data of a ship that has none yet: every time and capacity zero.
const SimData& NoLevelData()
{
    // A function-local static lives until the program ends, so Level() can hand out a reference to
    // it.
    static const SimData empty;
    return empty;
}

} // namespace

SimShip::SimShip(ICargoProvider& cargoProvider, Ostrel::Game::DataShip& data, int32_t /*dockIndex*/,
                 E_Currency producedCurrency)
    : ProducedCurrency(producedCurrency), m_CargoProvider(cargoProvider), m_SaveLoadData(data),
      m_Liveness(std::make_shared<SimShip*>(this))
{
    // StopShip runs here before any level data is set; the capacity is then zero, which suits an
    // empty ship.
    m_Boosters.reserve(2);
    StopShip();
}

SimShip::~SimShip() = default;

bool SimShip::IsExclusive() const
{
    // An unset ID, absent settings and an unknown ship kind all count as not exclusive.
    if (!Ostrel::Shared::SettingsIDExtensions::HasValue(m_SaveLoadData.ID))
        return false;
    GameSettings* settings = GameSettings::Instance();
    const ShipSettings* ship = settings != nullptr ? settings->Ships->Get(m_SaveLoadData.ID) : nullptr;
    return ship != nullptr && ship->IsExclusive();
}

float SimShip::PhaseSpeed() const
{
    if (!m_CurrentLevelData || !m_RawCurrentLevelData)
        return 1.0f;
    // With a raw travel time of 10 and a boosted one of 5 the speed is 2. Without level data it is
    // the neutral 1.
    return float(m_RawCurrentLevelData->TravelTime / m_CurrentLevelData->TravelTime);
}

LargeNumber SimShip::CargoCapacity() const
{
    return m_CurrentLevelData ? m_CurrentLevelData->TotalCapacity : LargeNumber::ZERO;
}

const SimData& SimShip::Level() const
{
    return m_CurrentLevelData ? *m_CurrentLevelData : NoLevelData();
}

double SimShip::CargoToProducedCurrencyRatio() const
{
    return Level().CargoToMoneyRatio;
}

void SimShip::SetCargo(const LargeNumber& value)
{
    const LargeNumber capacity = CargoCapacity();
    // The cut to capacity comes before the raise to zero, so the result cannot be negative even if
    // the capacity were. With a capacity of 100, 130 becomes 100 and -5 becomes 0.
    LargeNumber cargo = capacity < value ? capacity : value;
    m_Cargo = cargo.IsNeg() ? LargeNumber::ZERO : cargo;
}

void SimShip::SetLevelData(std::shared_ptr<const SimData> current, std::shared_ptr<const SimData> raw)
{
    // Cargo already aboard and the length of the running phase stay as they are; the new data
    // counts from the next SetCargo and the next phase change.
    m_CurrentLevelData = std::move(current);
    m_RawCurrentLevelData = std::move(raw);
}

void SimShip::StopShip()
{
    SetCargo(LargeNumber::ZERO);
    m_LastCargo = LargeNumber::ZERO;
    m_Stopped = true;
    ShipIsDamaged = false;
    SetNewShipPhase(SimWorkerPhase::Idle, 0.0);
}

void SimShip::ResumeShip(bool isUnlock)
{
    // The reset must come before the placement, because PlaceAtRandom may put cargo aboard.
    SetCargo(LargeNumber::ZERO);
    m_LastCargo = LargeNumber::ZERO;
    m_Stopped = false;
    ShipIsDamaged = false;
    if (isUnlock)
        SetNewShipPhase(SimWorkerPhase::TravelingBack, 0.0);
    else
        PlaceAtRandom();
}

void SimShip::PlaceAtRandom()
{
    // The draw order is fixed: r, v, then b only when it is needed.
    const int32_t r = Engine::Random::Range(0, 3);
    const float v = Engine::Random::Value();
    // How far into its half of the trip the ship starts. With a TravelTime of 40 and v = 0.25 it
    // is 5 seconds into a leg of 20.
    const double halfTrip = Level().TravelTime * 0.5 * v;
    if (r == 0)
    {
        // Sailing out: whatever it carries leaves the dock's pile now.
        SetCargo(m_CargoProvider.ProvideCargo(CargoCapacity()));
        // Must follow the loading: entering TravelingToTarget copies the cargo into m_LastCargo.
        SetNewShipPhase(SimWorkerPhase::TravelingToTarget, halfTrip);
    }
    else if (r == 1)
    {
        // The ship comes home empty, so its unloading ends at once and nothing is paid.
        SetNewShipPhase(SimWorkerPhase::TravelingBack, halfTrip);
    }
    else if (CargoCapacity() < m_CargoProvider.StoredCargo())
    {
        // Time and cargo use the same share: with a capacity of 200 and b = 0.5 the ship has half
        // its loading time behind it and takes 100 from the pile. The factor 0.95 keeps b below 1
        // for draws up to 1. This branch needs a pile larger than a full load.
        const float b = Engine::Random::Value() * 0.95f;
        SetNewShipPhase(SimWorkerPhase::Loading, Level().LoadTime * b);
        SetCargo(m_CargoProvider.ProvideCargo(CargoCapacity() * LargeNumber(b)));
    }
    else
    {
        SetNewShipPhase(SimWorkerPhase::WaitingForLoading, 0.0);
    }
}

void SimShip::OnManualActivation()
{
    // A refusal is only noted here; the next GameUpdate shows it in the public flag. The current
    // phase is not checked, so the caller has to pick the moment: Loading replaces whatever phase
    // was running.
    if (m_CargoProvider.StoredCargo().IsZero())
    {
        m_ManualActivationFailed = true;
        return;
    }
    m_ManualActivationFailed = false;
    IsManuallyActive = true;
    SetNewShipPhase(SimWorkerPhase::Loading, 0.0);
}

void SimShip::ManuallyLoad(const LargeNumber& cargo, double boostLoadTimePct)
{
    // With a length of 10 and a boost of 0.1 the time jumps by 1 second. This can push it past the
    // end of the loading, which LoadingTimeExceeded then reports, but the ship stays until it is
    // sent.
    m_Timing.PhaseTime += m_Timing.PhaseTimeMax * boostLoadTimePct;
    SetCargo(m_Cargo + cargo);
}

void SimShip::SendShipWithCargo()
{
    if (m_CurrentPhase == SimWorkerPhase::Loading)
        SetNewShipPhase(SimWorkerPhase::TravelingToTarget, 0.0);
}

double SimShip::ShipMoneyBoost() const
{
    double sum = 0.0;
    for (const std::unique_ptr<Booster>& booster : m_Boosters)
    {
        // Strengths add up and do not multiply: 0.5 and 0.25 give 0.75. Empty slots are skipped,
        // and the speed booster is kept apart from this list.
        if (booster && booster->Type() == BoosterType::MoneyIncome)
            sum += booster->Value();
    }
    return sum;
}

void SimShip::SetNewShipPhase(SimWorkerPhase phase, double extraTime)
{
    // Times are read from the level data on entry, so a booster that starts during a phase leaves
    // that phase's length alone.
    m_Timing.StartPhase(extraTime);
    switch (phase)
    {
    case SimWorkerPhase::Idle:
        // A negative length marks a phase without an end of its own; GameUpdate then reports a
        // ratio of 0.
        m_Timing.PhaseTimeMax = -1.0;
        SetCargo(LargeNumber::ZERO);
        break;
    case SimWorkerPhase::WaitingForLoading:
        m_Timing.PhaseTimeMax = -1.0;
        // A start by hand is good for one loading. After the trip the ship waits again unless a
        // captain is there.
        IsManuallyActive = false;
        m_LastCargo = LargeNumber::ZERO;
        break;
    case SimWorkerPhase::Loading:
        m_Timing.PhaseTimeMax = Level().LoadTime;
        break;
    case SimWorkerPhase::TravelingToTarget:
        m_Timing.PhaseTimeMax = Level().TravelTime * 0.5;
        IsManuallyActive = false;
        // Taken at departure, so it keeps showing the trip's load until the next wait clears it.
        m_LastCargo = m_Cargo;
        break;
    case SimWorkerPhase::Unloading:
        m_Timing.PhaseTimeMax = Level().UnloadTime;
        break;
    case SimWorkerPhase::TravelingBack:
        m_Timing.PhaseTimeMax = Level().TravelTime * 0.5;
        break;
    case SimWorkerPhase::Repair:
        m_Timing.PhaseTimeMax = Ostrel::Game::GenericSettingsAccess::Current().RepairShipDuration;
        break;
    default:
        // The other phases keep the length they had.
        break;
    }
    m_CurrentPhase = phase;
}

void SimShip::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    // Comes before the check for a stopped ship, so the flag also lasts just one update there.
    ManualActivationFailed = std::exchange(m_ManualActivationFailed, false);
    if (m_Stopped)
        return;
    StepPhase(m_Timing.TakeCarriedTime(deltaTime));
    // Runs after the step, so the ratio belongs to the phase the ship is in now. Testing for a
    // length of zero or less first avoids a division by zero; a loading that has run 12 of 10
    // seconds stays at 1.
    if (m_Timing.PhaseTimeMax <= 0.0)
        m_PhaseRatio01 = 0.0;
    else if (m_Timing.PhaseTime >= m_Timing.PhaseTimeMax)
        m_PhaseRatio01 = 1.0;
    else
        m_PhaseRatio01 = m_Timing.PhaseTime / m_Timing.PhaseTimeMax;
}

void SimShip::StepPhase(double step)
{
    double overshoot = 0.0;
    switch (m_CurrentPhase)
    {
    case SimWorkerPhase::WaitingForLoading:
        StepWaiting();
        break;
    case SimWorkerPhase::Loading:
        // The dock sends the ship once its workers are back; loading never ends by itself.
        m_Timing.PhaseTime += step;
        break;
    case SimWorkerPhase::TravelingToTarget:
        if (m_Timing.Advance(step, overshoot))
        {
            IShipBattle* battle = ShipBattle::Instance();
            // The callback holds only a weak pointer, so it neither keeps the ship's marker alive
            // nor touches a ship that is gone.
            std::weak_ptr<SimShip*> liveness = m_Liveness;
            if (battle != nullptr && battle->StartBattle(
                                         [liveness]
                                         {
                                             if (std::shared_ptr<SimShip*> ship = liveness.lock())
                                                 (*ship)->OnBattleFinish();
                                         }))
            {
                // Cleared after StartBattle has returned, so the battle must call back later: an
                // answer given inside StartBattle would be wiped and the ship would go on waiting.
                BattleFinished = false;
                SetNewShipPhase(SimWorkerPhase::BattleWithPirates, overshoot);
            }
            else
            {
                SetNewShipPhase(SimWorkerPhase::TravelingBack, overshoot);
            }
        }
        break;
    case SimWorkerPhase::BattleWithPirates:
        // The battle's length is up to the mini-game, so the step is not used and the way home
        // starts at zero.
        if (BattleFinished)
            SetNewShipPhase(SimWorkerPhase::TravelingBack, 0.0);
        break;
    // A damaged ship goes through Repair straight to waiting and so does not pass PayCargo on that
    // trip.
    case SimWorkerPhase::TravelingBack:
        if (m_Timing.Advance(step, overshoot))
            SetNewShipPhase(ShipIsDamaged ? SimWorkerPhase::Repair : SimWorkerPhase::Unloading, overshoot);
        break;
    case SimWorkerPhase::Unloading:
        // An empty ship does not wait for the end of its unloading time.
        if (m_Timing.Advance(step, overshoot) || m_Cargo.IsZero())
            FinishUnloading(overshoot);
        break;
    case SimWorkerPhase::Repair:
        if (m_Timing.Advance(step, overshoot))
        {
            SetNewShipPhase(SimWorkerPhase::WaitingForLoading, overshoot);
            ShipIsDamaged = false;
        }
        break;
    default:
        break;
    }
}

void SimShip::StepWaiting()
{
    const bool noCargo = m_CargoProvider.StoredCargo().IsZero();
    // Any amount in the pile is enough to begin. A start by hand enters Loading directly in
    // OnManualActivation, so this is mainly the way of a ship with a captain.
    if (noCargo || !(IsManuallyActive || IsManagerActive))
        return;
    // The time of this step is not used.
    SetNewShipPhase(SimWorkerPhase::Loading, 0.0);
}

void SimShip::FinishUnloading(double overshoot)
{
    PayCargo();
    // A negative overshoot (left early, for lack of cargo) is ignored by the next step.
    SetNewShipPhase(SimWorkerPhase::WaitingForLoading, overshoot);
}

void SimShip::PayCargo()
{
    if (!m_Cargo.IsZero())
    {
        // The ratio is read on payment, so an upgrade made during the trip counts for cargo loaded
        // before it. 300 cargo at a ratio of 2 pays 600.
        const LargeNumber amount = m_Cargo * LargeNumber(Level().CargoToMoneyRatio);
        Ostrel::Game::IUserData& user = *GameServices::User();
        // Coins from ships send no earn event; every other kind names its source.
        if (ProducedCurrency == E_Currency::Soft)
            user.AddCurrency(Currency::Soft(amount), "");
        else
            user.AddCurrency(Currency(ProducedCurrency, amount), PAYMENT_SOURCE);
    }
    // Emptying the ship right after the payment keeps the same cargo from being paid twice.
    SetCargo(LargeNumber::ZERO);
}
