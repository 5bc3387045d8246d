#pragma once

#include "Simulation/Numbers/Currency.h"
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
    // Number the item level, Duration the timer length of a START event. The currency events keep
    // the source or target in Text1 and the amounts in Change, From and To; TownUnlocked the town
    // id in Text1; the item events (NewArtefact, NewBooster, NewBlueprint) the settings id in Text1,
    // the source in Text2 and the count in Number; MultiEventStart and MultiEventEnd nothing more; LogError
    // the message in Text1, the member name in Text2 and the line in Number.
    struct Event
    {
        std::string Name;
        int32_t Id = 0;
        int32_t Level = 0;
        std::string Text1;
        std::string Text2;
        int32_t Number = 0;
        double Duration = 0.0;
        Currency Change{};
        Currency From{};
        Currency To{};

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
    void EarnCurrency(const Currency& change, const Currency& from, const Currency& to,
                      std::string_view source) override;
    void SpendCurrency(const Currency& change, const Currency& from, const Currency& to,
                       std::string_view target) override;
    void TownUnlocked(std::string_view townID) override;
    void PiggyBreak() override;
    void NewArtefact(const Shared::SettingsID& settingsID, int32_t count, std::string_view source) override;
    void NewBooster(const Shared::SettingsID& settingsID, int32_t count, std::string_view source) override;
    void NewBlueprint(const Shared::SettingsID& settingsID, int32_t count, std::string_view source) override;
    void MultiEventStart() override;
    void MultiEventEnd() override;
    void LogError(std::string_view message, std::string_view fileName, int32_t line,
                  std::string_view memberName) override;

    const std::vector<Event>& Events() const { return m_Events; }
    // The recorded events of that operation name, oldest first.
    std::vector<Event> EventsNamed(std::string_view name) const;
    void Clear() { m_Events.clear(); }

private:
    void Record(Event event);

    std::vector<Event> m_Events;
};

} // namespace Ostrel::Game
