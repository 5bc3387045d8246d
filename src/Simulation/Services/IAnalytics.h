#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <string_view>

namespace Ostrel::Game
{

// The analytics events the economy and the player data send. The online services install the real sender in
// GameServices; RecordingAnalytics keeps the events in memory until then and for tests. The
// sender derives the asset type and id from the unit id (SimIdHelper). Sending never fails toward
// the caller.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    // A unit reached level. captainID is the text of the captain's settings id, "" without a
    // captain; isBonusUpgrade is not sent.
    virtual void ObjectLevelUp(int32_t id, int32_t level, std::string_view captainID,
                               bool isBonusUpgrade) = 0;
    // An item (artifact) was placed on or taken off the unit id at its level.
    virtual void ItemAssigned(int32_t id, int32_t level, std::string_view itemType, std::string_view itemName,
                              int32_t itemLevel) = 0;
    virtual void ItemUnassigned(int32_t id, int32_t level, std::string_view itemType,
                                std::string_view itemName, int32_t itemLevel) = 0;

    // "dock_built" for the unit id.
    virtual void DockBuilt(int32_t id) = 0;
    // "dock_activated" with the value passed as "dock_index" (the dock passes its unit id).
    virtual void DockActivated(int32_t dockIndex) = 0;
    // "barrier_remove" (debris clearing) START with the timer length in seconds, and END.
    virtual void BarrierRemoveStart(int32_t id, double duration) = 0;
    virtual void BarrierRemoveEnd(int32_t id) = 0;
    // "enhancement" (rebuild) START with the unit's level and the timer length in seconds, and END.
    virtual void EnhancementStart(int32_t id, int32_t level, double duration) = 0;
    virtual void EnhancementEnd(int32_t id, int32_t level) = 0;

    // The player's balance of change's kind went from `from` to `to`. An earning names its source
    // (the sender sends nothing for an empty source), a spending what was bought.
    virtual void EarnCurrency(const Currency& change, const Currency& from, const Currency& to,
                              std::string_view source) = 0;
    virtual void SpendCurrency(const Currency& change, const Currency& from, const Currency& to,
                               std::string_view target) = 0;
    // "town_unlocked" for the town's settings id text.
    virtual void TownUnlocked(std::string_view townID) = 0;
    // "piggy_break": the player broke the piggy bank.
    virtual void PiggyBreak() = 0;
    // The resource-flow events of granted items: count artifacts, boosters or blueprint parts of
    // the settings id, from source.
    virtual void NewArtefact(const Shared::SettingsID& settingsID, int32_t count,
                             std::string_view source) = 0;
    virtual void NewBooster(const Shared::SettingsID& settingsID, int32_t count, std::string_view source) = 0;
    virtual void NewBlueprint(const Shared::SettingsID& settingsID, int32_t count,
                              std::string_view source) = 0;
    // A scope that groups the events sent until its end (scopes nest; each start has one end).
    virtual void MultiEventStart() = 0;
    virtual void MultiEventEnd() = 0;
    // "game_error": an error report with the caller's own source position.
    virtual void LogError(std::string_view message, std::string_view fileName, int32_t line,
                          std::string_view memberName) = 0;
};

} // namespace Ostrel::Game
