/*
 * Connects the port's chests and creatures to the rest of the game through replaceable functions
 * held in one static Slots object. Each service looks at its slot when called and uses a built-in
 * default if the slot is empty, so installing or clearing a function takes effect on the next
 * call. A tapped chest goes from OpenChest to an installed opener, or else to the reward screen,
 * and ends in ClaimChest, which pays and finishes it. The helpers at the end find the town a
 * figure stands in and size and pay the creatures' coins.
 */
#include "Port/Life/LifeServices.h"

#include "Port/GameRegion.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Port.h"
#include "Port/PortServices.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserRewards.h"
#include "engine/Core/GameObject.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace Ostrel::Game
{

namespace
{
struct Slots
{
    LifeServices::WorldRecord World;
    LifeServices::WorldProduction Production;
    LifeServices::CoinBurst Burst;
    LifeServices::ChestOpener Opener;
    LifeServices::ChestContents Contents;
    std::unique_ptr<DataWorld> OwnWorld = std::make_unique<DataWorld>();
};

// Built on the first call, so a Set function may run at any point of startup without depending on
// the order of static objects.
Slots& State()
{
    static Slots slots;
    return slots;
}

// The chest's rewards on the reward screen; its claim claims the chest. The screen keeps the
// collection (and so the rewards it shows) alive through its claim callback.
bool OpenOnRewardScreen(ChestVisual& chest, ::SimPort& port)
{
    auto collection = std::make_shared<UserRewards::Collection>();
    collection->ID = "Chest." + std::to_string(chest.Chest->ID());
    collection->Rewards = LifeServices::ChestRewards(*chest.Chest, port);
    // Held weakly because the screen can outlive the model; the callback then finds null and
    // claims nothing.
    Engine::WeakRef<ChestVisual> visual(&chest);
    return PortServices::OpenRewardScreen(*collection,
                                          [visual, collection]
                                          {
                                              // The model may have gone with its town meanwhile.
                                              ChestVisual* shown = visual.Get();
                                              if (shown != nullptr && shown->SimPort != nullptr)
                                                  LifeServices::ClaimChest(*shown, *shown->SimPort);
                                          });
}
} // namespace

// The fallback record is used both when no function is installed and when the installed one
// returns null, so callers always get a record.
DataWorld& LifeServices::World()
{
    Slots& slots = State();
    DataWorld* world = slots.World ? slots.World() : nullptr;
    return world != nullptr ? *world : *slots.OwnWorld;
}

void LifeServices::SetWorld(WorldRecord world)
{
    State().World = std::move(world);
}

LargeNumber LifeServices::TotalProductionPerSec()
{
    return State().Production ? State().Production() : LargeNumber();
}

void LifeServices::SetTotalProduction(WorldProduction production)
{
    State().Production = std::move(production);
}

void LifeServices::ShowCoinBurst(Engine::Transform& source, Engine::Vector2 spread, float scale,
                                 int32_t count, float delay)
{
    if (State().Burst)
        State().Burst(source, spread, scale, count, delay);
}

void LifeServices::SetCoinBurst(CoinBurst burst)
{
    State().Burst = std::move(burst);
}

IRewardService::RewardList LifeServices::ChestRewards(const IChest& chest, ::SimPort& port)
{
    if (State().Contents)
        return State().Contents(chest, port);
    IRewardService::RewardList rewards;
    for (const GeneralRewardDefinition& definition : chest.Settings().Rewards)
    {
        // Production coins are sized on this town's income now.
        std::unique_ptr<GeneralReward> reward = RewardService::Current().Create(definition, &port);
        // A definition for which no reward is created is left out, so the list can be shorter than
        // the definitions.
        if (reward != nullptr)
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

void LifeServices::SetChestContents(ChestContents contents)
{
    State().Contents = std::move(contents);
}

bool LifeServices::OpenChest(ChestVisual& chest, ::SimPort& port)
{
    if (chest.Chest == nullptr)
        return false;
    // An installed opener decides alone: if it returns false, neither the reward screen nor the
    // direct claim is tried.
    if (State().Opener)
        return State().Opener(chest, port);
    return OpenOnRewardScreen(chest, port) || ClaimChest(chest, port);
}

// The readiness check comes before the chest pointer is used, and a refused call changes nothing,
// so a late callback from the reward screen may call this freely.
bool LifeServices::ClaimChest(ChestVisual& chest, ::SimPort& port)
{
    // Claimed once, and only while the town still has it (a chest its manager dropped is not read).
    if (!chest.IsReadyToOpen() || chest.Opened())
        return false;
    port.ClaimChest(*chest.Chest,
                    [](const Currency& reward) { GameServices::User()->AddCurrency(reward, CHEST_SOURCE); });
    chest.Finish();
    return true;
}

void LifeServices::SetChestOpener(ChestOpener opener)
{
    State().Opener = std::move(opener);
}

void LifeServices::Reset()
{
    Slots& slots = State();
    slots.World = nullptr;
    slots.Production = nullptr;
    slots.Burst = nullptr;
    slots.Opener = nullptr;
    slots.Contents = nullptr;
    // Replaces the fallback record with a fresh one. A reference that World gave to the old record
    // ends here and must not be kept across Reset.
    slots.OwnWorld = std::make_unique<DataWorld>();
}

// ---- the tap target ------------------------------------------------------------------------------

void LifeButton::Press()
{
    if (Interactable && m_Listener)
    {
        // The listener may remove itself.
        std::function<void()> listener = m_Listener;
        // Calls the copy, so the function and its captures stay alive even if m_Listener is
        // cleared during the call.
        listener();
    }
}

void LifeButton::OnPointerClick(Engine::PointerEventData&)
{
    // The finger that dragged the port is not a tap.
    if (PortServices::IgnoreNextRelease())
        return;
    Press();
}

// ---- the town ----------------------------------------------------------------------------------

LifeTown LifeTown::Of(const Engine::Component& component)
{
    LifeTown town;
    town.Port = component.GetComponentInParent<::Ostrel::Game::Port>();
    if (town.Port != nullptr)
    {
        town.SimPort = town.Port->SimPort();
        town.Region = town.Port->ParentTown;
    }
    return town;
}

std::string LifeTown::Name() const
{
    if (Region != nullptr)
        return Region->Name();
    return SimPort != nullptr ? SimPort->Settings().ID.ToString() : std::string();
}

bool LifeTown::IsAutoscrolling() const
{
    return Region != nullptr && Region->IsAutoscrolling();
}

LargeNumber AmbientRewardBase(const ::SimPort& port)
{
    if (port.ProducedCurrency() == E_Currency::Coal)
        return LifeServices::TotalProductionPerSec();
    LargeNumber base = port.GetTotalProductionPerSecNoBoosters();
    // The test is on the displayed text, so a tiny production that is not exactly zero but prints
    // as zero also falls back to dock 0.
    if (base.IsZeroAsString())
        base = port.GetDock0ProductionPerSecNoBoosters();
    return base;
}

void PayAmbientReward(const LargeNumber& amount, std::string_view source)
{
    GameServices::User()->AddCurrency(Currency::Soft(amount), source);
    GameServices::ActiveTownStatistics().AnimalsCashOut.Inc();
}

// Prints seven significant digits and reads them back: 0.01f widens to about 0.00999999978, prints
// as "0.01" and returns as the double nearest 0.01. A value that needs more digits is rounded, so
// 16777216 becomes 16777220.
double TuningValue(float value)
{
    // Enough for the longest "%.7g" text of a float: sign, seven digits, point and exponent, such
    // as "-1.234568e-38".
    char text[32];
    std::snprintf(text, sizeof(text), "%.7g", double(value));
    return std::strtod(text, nullptr);
}

} // namespace Ostrel::Game
