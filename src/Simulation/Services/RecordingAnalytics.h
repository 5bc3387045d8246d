#pragma once

#include "Simulation/Services/IAnalytics.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// An analytics sender that keeps the latest events in memory (at most MAX_EVENTS, oldest dropped)
// instead of sending them.
class RecordingAnalytics final : public IAnalytics
{
public:
    static constexpr size_t MAX_EVENTS = 1000;

    // One event: its operation name ("ObjectLevelUp", "ItemAssigned", "DockBuilt", ...) and
    // arguments; Id is the unit id (the dock index for DockActivated), Level the unit's level (0
    // where the operation has none), Text1 the captain id or the item type, Text2 the item name,
    // Number the item level, Duration the timer length of a START event.
    struct Event
    {
        std::string Name;
        int32_t Id = 0;
        int32_t Level = 0;
        std::string Text1;
        std::string Text2;
        int32_t Number = 0;
        double Duration = 0.0;

        friend bool operator==(const Event&, const Event&) = default;
    };

    void ObjectLevelUp(int32_t id, int32_t level, std::string_view captainID, bool isBonusUpgrade) override;
    void ItemAssigned(int32_t id, int32_t level, std::string_view itemType, std::string_view itemName,
                      int32_t itemLevel) override;
    void ItemUnassigned(int32_t id, int32_t level, std::string_view itemType, std::string_view itemName,
                        int32_t itemLevel) override;
    void DockBuilt(int32_t id) override;
    void DockActivated(int32_t dockIndex) override;
    void BarrierRemoveStart(int32_t id, double duration) override;
    void BarrierRemoveEnd(int32_t id) override;
    void EnhancementStart(int32_t id, int32_t level, double duration) override;
    void EnhancementEnd(int32_t id, int32_t level) override;

    const std::vector<Event>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    void Record(Event event);

    std::vector<Event> m_Events;
};

} // namespace Ostrel::Game
