/*
 * Passes each analytics call of the simulation on to the Analytics function of the same name, with
 * the arguments unchanged and in the same order. Limits, readiness and thread checks are therefore
 * left to Analytics. Multi-event scopes are the exception: the interface has separate start and
 * end calls, while Analytics returns an object, so the sender keeps those objects on a stack
 * between the two calls.
 */
#include "Plugins/Analytics/AnalyticsSender.h"

#include "Plugins/Analytics/Analytics.h"

namespace Ostrel::Game
{

void AnalyticsSender::ObjectLevelUp(int32_t id, int32_t level, std::string_view captainID,
                                    bool isBonusUpgrade)
{
    Analytics::ObjectLevelUp(id, level, captainID, isBonusUpgrade);
}

void AnalyticsSender::ItemAssigned(int32_t id, int32_t level, std::string_view itemType,
                                   std::string_view itemName, int32_t itemLevel)
{
    Analytics::ItemAssigned(id, level, itemType, itemName, itemLevel);
}

void AnalyticsSender::ItemUnassigned(int32_t id, int32_t level, std::string_view itemType,
                                     std::string_view itemName, int32_t itemLevel)
{
    Analytics::ItemUnassigned(id, level, itemType, itemName, itemLevel);
}

void AnalyticsSender::DockBuilt(int32_t id)
{
    Analytics::DockBuilt(id);
}

void AnalyticsSender::DockActivated(int32_t dockIndex)
{
    Analytics::DockActivated(dockIndex);
}

void AnalyticsSender::BarrierRemoveStart(int32_t id, double duration)
{
    Analytics::BarrierRemoveStart(id, duration);
}

void AnalyticsSender::BarrierRemoveEnd(int32_t id)
{
    Analytics::BarrierRemoveEnd(id);
}

void AnalyticsSender::EnhancementStart(int32_t id, int32_t level, double duration)
{
    Analytics::EnhancementStart(id, level, duration);
}

void AnalyticsSender::EnhancementEnd(int32_t id, int32_t level)
{
    Analytics::EnhancementEnd(id, level);
}

void AnalyticsSender::EarnCurrency(const Currency& change, const Currency& from, const Currency& to,
                                   std::string_view source)
{
    Analytics::EarnCurrency(change, from, to, source);
}

void AnalyticsSender::SpendCurrency(const Currency& change, const Currency& from, const Currency& to,
                                    std::string_view target)
{
    Analytics::SpendCurrency(change, from, to, target);
}

void AnalyticsSender::TownUnlocked(std::string_view townID)
{
    Analytics::TownUnlocked(townID);
}

void AnalyticsSender::PiggyBreak()
{
    Analytics::PiggyBreak();
}

void AnalyticsSender::NewArtefact(const Shared::SettingsID& settingsID, int32_t count,
                                  std::string_view source)
{
    Analytics::NewArtefact(settingsID, count, source);
}

void AnalyticsSender::NewBooster(const Shared::SettingsID& settingsID, int32_t count, std::string_view source)
{
    Analytics::NewBooster(settingsID, count, source);
}

void AnalyticsSender::NewBlueprint(const Shared::SettingsID& settingsID, int32_t count,
                                   std::string_view source)
{
    Analytics::NewBlueprint(settingsID, count, source);
}

void AnalyticsSender::MultiEventStart()
{
    // The returned object has to be stored, as it would otherwise be destroyed at the end of this
    // statement and the scope would not last until MultiEventEnd.
    m_Scopes.push_back(Analytics::MultiEvent_Start());
}

void AnalyticsSender::MultiEventEnd()
{
    // Removes the innermost scope by destroying its object. After two starts, the first end
    // removes the second scope and the next end the first. A further end does nothing; the check
    // is needed because pop_back on an empty vector is undefined.
    if (!m_Scopes.empty())
        m_Scopes.pop_back();
}

void AnalyticsSender::LogError(std::string_view message, std::string_view fileName, int32_t line,
                               std::string_view memberName)
{
    // The position comes from the caller, so the report names the place in the simulation and not
    // this forwarding line. It counts toward the same cap as other errors.
    Analytics::LogError(message, fileName, line, memberName);
}

} // namespace Ostrel::Game
