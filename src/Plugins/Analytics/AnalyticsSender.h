/*
 * Declares the implementation of IAnalytics that connects the simulation to Analytics, so that
 * simulation code depends on the interface alone. Its one piece of state is the stack of open
 * multi-event scopes, which makes the start and end calls the only ones whose order matters.
 */
#pragma once

#include "Plugins/Analytics/Analytics.h"
#include "Simulation/Services/IAnalytics.h"

#include <vector>

namespace Ostrel::Game
{

// The economy's analytics seam filled by the real events: the game root installs it with
// GameServices::SetAnalytics(std::make_shared<AnalyticsSender>()), and every unit event of the
// simulation then goes out through Analytics.
class AnalyticsSender final : public IAnalytics
{
public:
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
    // The multi-event scopes, innermost last.
    void MultiEventStart() override;
    // Closes the scope opened last, so calls must nest like brackets. Without an open scope it has
    // no effect.
    void MultiEventEnd() override;
    void LogError(std::string_view message, std::string_view fileName, int32_t line,
                  std::string_view memberName) override;

private:
    // Owns one object for each start that has not been ended: start, start, end leaves one. Scopes
    // still open when the sender is destroyed are destroyed with it, so the sender must live as
    // long as any scope should.
    std::vector<MultiEvent> m_Scopes;
};

} // namespace Ostrel::Game
