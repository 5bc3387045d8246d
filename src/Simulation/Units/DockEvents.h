#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a dock reports to the rest of the game beyond its balances: the analytics events of its
// life (built, activated, debris clearing and rebuild timers) and the prestige the player earns for
// clearing debris and building a dock. The game root installs the implementation that forwards
// them to the analytics service and the player data; RecordingDockEvents keeps them in memory until
// then and for tests. Reporting never fails toward the dock.
class IDockEvents
{
public:
    virtual ~IDockEvents() = default;

    // "dock_built" for the unit id.
    virtual void DockBuilt(int32_t id) = 0;
    // "dock_activated" with the dock's unit id as "dock_index".
    virtual void DockActivated(int32_t dockIndex) = 0;
    // "barrier_remove" START with the timer length in seconds, and END.
    virtual void BarrierRemoveStart(int32_t id, double duration) = 0;
    virtual void BarrierRemoveEnd(int32_t id) = 0;
    // "enhancement" START with the unit's level and the timer length, and END.
    virtual void EnhancementStart(int32_t id, int32_t level, double duration) = 0;
    virtual void EnhancementEnd(int32_t id, int32_t level) = 0;
    // Adds prestige (fame) to the player's total; a negative value is ignored.
    virtual void AddPrestige(int64_t value, std::string_view source) = 0;
};

// The events in the order they were reported, as text lines ("DockBuilt 4097",
// "AddPrestige 25 ClearDebris"), and the prestige total.
class RecordingDockEvents final : public IDockEvents
{
public:
    void DockBuilt(int32_t id) override;
    void DockActivated(int32_t dockIndex) override;
    void BarrierRemoveStart(int32_t id, double duration) override;
    void BarrierRemoveEnd(int32_t id) override;
    void EnhancementStart(int32_t id, int32_t level, double duration) override;
    void EnhancementEnd(int32_t id, int32_t level) override;
    void AddPrestige(int64_t value, std::string_view source) override;

    std::vector<std::string> Lines;
    int64_t Prestige = 0;
};

// The installed dock events. Main thread only.
class DockEvents
{
public:
    static IDockEvents& Current();
    // Installs the implementation; nullptr installs a fresh recording one.
    static void Install(std::shared_ptr<IDockEvents> events);
    // A fresh recording implementation, installed (between tests).
    static RecordingDockEvents& Reset();
};
