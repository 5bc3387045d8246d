#pragma once

#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/SimData.h"
#include "engine/Core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ArtifactSettings;
class Booster;

namespace Ostrel::Game
{
class DataObject;
class IArtifact;
class ICaptain;
} // namespace Ostrel::Game

// The base of a town's economic units (production, stable, docks): the level and the level bought
// but not yet applied, the level data (raw and boosted, current and next level), the upgrade
// purchase of one or two levels, the boosters applied to the level data, the manual boosters and
// artifacts in the captain's slots, and the captain.
//
// A purchase is asynchronous: the spend flow answers through a callback, the bought level is
// recorded and applied at the unit's next update, which then raises OnLevelDataChanged. While a
// purchase waits for its answer, or a bought level waits for the update, further purchases are
// refused before they pay, so no level is ever paid twice. A unit that is destroyed before the
// answer comes ignores it.
//
// The unit does not own its record, setup, captain, artifacts or boosters; whoever added them
// removes them before they go. Main thread only.
class SimUnit
{
public:
    // Seconds between two sweeps of expired manual boosters.
    static constexpr float BOOSTER_UPDATE_TIMER = 0.5f;

    // Raised with the level after every recomputation of the level data.
    Engine::Event<int32_t> OnLevelDataChanged;

    // Level 1, nothing requested, no level data until GameInit.
    SimUnit(std::shared_ptr<const ProductionSetup> setup, int32_t iD, Ostrel::Game::DataObject& data,
            int32_t captainUnlock);
    virtual ~SimUnit();
    SimUnit(const SimUnit&) = delete;
    SimUnit& operator=(const SimUnit&) = delete;

    int32_t ID() const { return m_ID; }
    // The level data; ::SimData names the record type inside derived classes.
    SimUnitData& SimData() { return m_SimData; }
    const SimUnitData& SimData() const { return m_SimData; }
    int32_t Level() const { return m_Level; }
    // Position among the units of its kind (a dock's index).
    virtual int32_t UnitIndex() const { return m_UnitIndex; }
    virtual void SetUnitIndex(int32_t index) { m_UnitIndex = index; }
    // Works without player taps (set while a captain is assigned).
    bool IsAutomated() const { return m_IsAutomated; }
    int32_t CaptainUnlockLevel() const { return m_CaptainUnlockLevel; }
    Ostrel::Game::ICaptain* Captain() const { return m_Captain; }
    // The level data must be recomputed at the next update.
    bool Dirty() const { return m_Dirty; }
    // A level bought and not yet applied; -1 when none.
    int32_t RequestedLevel() const { return m_RequestedLevel; }
    // A purchase waits for the spend flow's answer (a confirmation or shop screen is open).
    bool PurchaseInFlight() const { return m_PurchaseInFlight; }
    // Per artifact slot, that slot's manual booster or nullptr.
    const std::vector<Booster*>& ManualBoosters() const { return m_ManualBoosters; }
    const ProductionSetup& Settings() const { return *m_Settings; }

    // The next level costs nothing.
    virtual bool UpgradeForFree() const = 0;
    // Level data present, below the maximum level, and free or affordable.
    virtual bool CanUpgrade() const;
    int32_t MaxLevel() const { return m_Settings->MaxLevel(); }
    // The next level's price times the global price modifier; Invalid without level data.
    Ostrel::Game::Currency UpgradeCost() const;
    // The next two levels' prices times the global price modifier; Invalid without level data.
    Ostrel::Game::Currency DoubleUpgradeCost() const;
    int32_t ActiveStars() const;
    // The captain's slots; 0 without a captain.
    int32_t ArtifactSlots() const;

    // Buys one level (through the spend flow unless free).
    void Upgrade();
    // Refused, like Upgrade, while a bought level waits or CanUpgrade is false (a dock's rebuild).
    // Otherwise buys two levels unless a star lies within them, the maximum level is near or the
    // price is not affordable, in which case it buys one. True only when the two levels were
    // bought within the call (a soft or coal price never waits for a screen); false when the
    // spend flow refused them or still waits for an answer.
    bool DoubleUpgrade();
    // Applies a level: when loading without saves or statistics, else as a bought level (saved,
    // counted in Upgrades and Stars, reported).
    void SetLevel(int32_t newLevel, bool updateSaveAndStatistics);
    // Computes the raw level data and applies every booster to fresh copies.
    void RecomputeLevelData();

    // The artifact in a slot, or nullptr.
    Ostrel::Game::IArtifact* GetArtifact(int32_t slot) const;
    // The first slot whose artifact has these settings and rank (any rank when negative); -1.
    int32_t FindArtifactSlot(const ArtifactSettings* settings, int32_t rank) const;
    int32_t FindArtifactSlot(const Ostrel::Game::IArtifact& artifact, bool anyRank) const;
    // Stores the artifact in the slot (held to the captain's slots); with report the assignment
    // is sent to analytics. Without a captain's slot nothing is stored (logged).
    void AddArtifact(Ostrel::Game::IArtifact& artifact, int32_t slot, bool report);
    // Empties the artifact's slot; with report the unassignment is sent when it was there.
    void RemoveArtifact(const Ostrel::Game::IArtifact& artifact, bool report);
    void AssignCaptain(Ostrel::Game::ICaptain* captain);
    void RemoveCaptain();
    virtual void SetUnitAutomated(bool value) { m_IsAutomated = value; }

    // A booster that is not manual is applied at the next update. A manual one goes into its
    // slot: stopped when the player assigns it active (canSaveData), applied when a saved active
    // assignment is restored, only stored when inactive.
    void AddBooster(Booster& booster, int32_t slot, bool canSaveData);
    void RemoveBooster(Booster& booster);
    // Starts the manual booster of a slot when it exists, is not active and its cooldown has
    // passed (by the system clock); true when started.
    bool ActivateManualBooster(int32_t index);
    // Counts the player's help taps of all units: every whole tap in WorkersHelpOut of the shown
    // town, at most one per call.
    static void OnPlayerHelp(double increment);
    // Forgets the fractional help (between tests).
    static void ResetPlayerHelp() { m_PlayerHelpAccumulator = 0; }

    // The player's tap that starts the unit working, and the cargo tap.
    virtual void ManualActivation() = 0;
    virtual void ManualCargoBoost() = 0;

    virtual void OnActivate();
    virtual void OnDeactivate() {}
    virtual void OnUnitUpgraded() {}
    // Applies the saved level.
    virtual void GameInit();
    virtual void GameDeinit() {}
    virtual void GameStart() {}
    // Sweeps expired manual boosters every BOOSTER_UPDATE_TIMER seconds, then applies a bought
    // level or recomputes after a booster change. Derived kinds call it first.
    virtual void GameUpdate(float deltaTime, float unscaledDeltaTime);

protected:
    // The raw level data of level and of level + 1, with the kind's formula.
    virtual void ComputeData(::SimData& current, ::SimData& next, int32_t level) = 0;
    // Applies one booster to the level data (passing the kind's assignment).
    virtual void ApplyBooster(const Booster& booster, SimUnitData& data) = 0;
    // The kind's reaction to new level data.
    virtual void OnLevelDataChangedInternal(int32_t level) = 0;

    Ostrel::Game::DataObject& SaveLoadData() const { return m_SaveLoadData; }

private:
    // Buys levels through the spend flow; the answer records them unless the unit is gone. Returns
    // the answer when it came within the call, none while the spend flow waits for a screen.
    std::optional<Ostrel::Game::EPurchaseResult> Buy(const Ostrel::Game::Currency& cost, int32_t levels);
    // Records levels bought, to apply at the next update.
    void Request(int32_t levels);
    // A purchase waits for its answer or a bought level for the update.
    bool PurchasePending() const { return m_PurchaseInFlight || m_RequestedLevel >= 1; }
    // A star is reached at Level + 1 or Level + 2, or no big star lies beyond them.
    bool StarWithinTwoLevels();
    // Sends the artifact's assignment or unassignment to analytics.
    void ReportArtifact(const Ostrel::Game::IArtifact& artifact, bool assigned) const;
    // slot held to the captain's slots; -1 without slots.
    int32_t ClampSlot(int32_t slot) const;
    void AddBoosterInternal(Booster& booster);
    void RemoveBoosterInternal(Booster& booster);
    void SweepExpiredManualBoosters();

    int32_t m_ID;
    SimUnitData m_SimData;
    int32_t m_Level = 1;
    int32_t m_UnitIndex = 0;
    bool m_IsAutomated = false;
    int32_t m_CaptainUnlockLevel;
    Ostrel::Game::ICaptain* m_Captain = nullptr;
    bool m_Dirty = false;
    int32_t m_RequestedLevel = -1;
    bool m_PurchaseInFlight = false;
    std::shared_ptr<const ProductionSetup> m_Settings;
    std::vector<Booster*> m_Boosters;
    std::vector<Booster*> m_ManualBoosters;
    std::vector<Ostrel::Game::IArtifact*> m_Artifacts;
    Ostrel::Game::DataObject& m_SaveLoadData;
    float m_BoosterUpdateTimer = -1;
    std::vector<int32_t> m_TmpMinorStarLevels;
    // Lives as long as the unit; a purchase answer checks it before touching the unit.
    std::shared_ptr<const SimUnit*> m_Alive;

    static inline double m_PlayerHelpAccumulator = 0;
};
