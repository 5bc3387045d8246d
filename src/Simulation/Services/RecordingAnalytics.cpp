/*
 * Turns each analytics call into one Event and keeps it in memory. The operation methods fill
 * Event by position, where trailing members left out keep their defaults, and hand it to Record,
 * the one place that appends to m_Events and holds the size limit. Text that arrives as a
 * string_view is copied into the event, so a record stays valid after the caller's buffer is gone.
 * Readers get the whole log through Events or a part of it by operation name through EventsNamed.
 */
#include "Simulation/Services/RecordingAnalytics.h"

#include <utility>

namespace Ostrel::Game
{

// The bonus-upgrade flag is not stored, so a bonus level-up and an ordinary one leave equal
// events.
void RecordingAnalytics::ObjectLevelUp(int32_t id, int32_t level, std::string_view captainID, bool)
{
    Record({"ObjectLevelUp", id, level, std::string(captainID), {}, 0});
}

void RecordingAnalytics::ItemAssigned(int32_t id, int32_t level, std::string_view itemType,
                                      std::string_view itemName, int32_t itemLevel)
{
    Record({"ItemAssigned", id, level, std::string(itemType), std::string(itemName), itemLevel});
}

void RecordingAnalytics::ItemUnassigned(int32_t id, int32_t level, std::string_view itemType,
                                        std::string_view itemName, int32_t itemLevel)
{
    Record({"ItemUnassigned", id, level, std::string(itemType), std::string(itemName), itemLevel});
}

void RecordingAnalytics::DockBuilt(int32_t id)
{
    Record({"DockBuilt", id, 0, {}, {}, 0});
}

void RecordingAnalytics::DockActivated(int32_t dockIndex)
{
    Record({"DockActivated", dockIndex, 0, {}, {}, 0});
}

void RecordingAnalytics::BarrierRemoveStart(int32_t id, double duration)
{
    Record({"BarrierRemoveStart", id, 0, {}, {}, 0, duration});
}

void RecordingAnalytics::BarrierRemoveEnd(int32_t id)
{
    Record({"BarrierRemoveEnd", id, 0, {}, {}, 0});
}

void RecordingAnalytics::EnhancementStart(int32_t id, int32_t level, double duration)
{
    Record({"EnhancementStart", id, level, {}, {}, 0, duration});
}

void RecordingAnalytics::EnhancementEnd(int32_t id, int32_t level)
{
    Record({"EnhancementEnd", id, level, {}, {}, 0});
}

void RecordingAnalytics::EarnCurrency(const Currency& change, const Currency& from, const Currency& to,
                                      std::string_view source)
{
    // The 0 and 0.0 after the texts fill Number and Duration, which must be given for the amounts
    // to land in Change, From and To.
    Record({"EarnCurrency", 0, 0, std::string(source), {}, 0, 0.0, change, from, to});
}

void RecordingAnalytics::SpendCurrency(const Currency& change, const Currency& from, const Currency& to,
                                       std::string_view target)
{
    Record({"SpendCurrency", 0, 0, std::string(target), {}, 0, 0.0, change, from, to});
}

void RecordingAnalytics::TownUnlocked(std::string_view townID)
{
    Record({"TownUnlocked", 0, 0, std::string(townID), {}, 0});
}

void RecordingAnalytics::PiggyBreak()
{
    Record({"PiggyBreak", 0, 0, {}, {}, 0});
}

void RecordingAnalytics::NewArtefact(const Shared::SettingsID& settingsID, int32_t count,
                                     std::string_view source)
{
    Record({"NewArtefact", 0, 0, settingsID.ToString(), std::string(source), count});
}

void RecordingAnalytics::NewBooster(const Shared::SettingsID& settingsID, int32_t count,
                                    std::string_view source)
{
    Record({"NewBooster", 0, 0, settingsID.ToString(), std::string(source), count});
}

void RecordingAnalytics::NewBlueprint(const Shared::SettingsID& settingsID, int32_t count,
                                      std::string_view source)
{
    Record({"NewBlueprint", 0, 0, settingsID.ToString(), std::string(source), count});
}

void RecordingAnalytics::MultiEventStart()
{
    Record({"MultiEventStart", 0, 0, {}, {}, 0});
}

void RecordingAnalytics::MultiEventEnd()
{
    Record({"MultiEventEnd", 0, 0, {}, {}, 0});
}

// The file name is dropped; two errors that differ only in their file compare equal.
void RecordingAnalytics::LogError(std::string_view message, std::string_view, int32_t line,
                                  std::string_view memberName)
{
    Record({"LogError", 0, 0, std::string(message), std::string(memberName), line});
}

// Scans the whole log and copies the exact matches, so the result outlives later records and
// Clear; a name never recorded gives an empty vector.
std::vector<RecordingAnalytics::Event> RecordingAnalytics::EventsNamed(std::string_view name) const
{
    std::vector<Event> named;
    for (const Event& event : m_Events)
    {
        if (event.Name == name)
            named.push_back(event);
    }
    return named;
}

void RecordingAnalytics::Record(Event event)
{
    // Making room before appending keeps the size within the limit: with 1000 events stored, the
    // next call drops the one at index 0 and ends at 1000 again. The erase shifts the rest down,
    // so an index into Events does not stay on the same event.
    if (m_Events.size() >= MAX_EVENTS)
        m_Events.erase(m_Events.begin());
    m_Events.push_back(std::move(event));
}

} // namespace Ostrel::Game
