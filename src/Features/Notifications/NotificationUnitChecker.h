#pragma once

#include "Features/Notifications/NotificationChecker.h"
#include "Port/UnitNotifications.h"

namespace SceneUI
{

// A unit's checker as the port world reads it (its visual, its overlay, the unit screens).
class NotificationUnitChecker final : public Ostrel::Game::IUnitNotifications
{
public:
    NotificationUnitChecker(SimPort& port, SimUnit& unit) : m_Checker(port, unit) {}

    bool AnyNotification() override { return m_Checker.AnyNotification(); }
    bool BetterCaptainAvailable() override { return m_Checker.BetterCaptainAvailable() != nullptr; }
    bool BetterArtifactsAvailable() override { return m_Checker.BetterArtifactsAvailable(); }
    bool BetterArtifactAvailable(int32_t slot) override
    {
        return m_Checker.BetterArtifactAvailable(slot) != nullptr;
    }
    void ForceRefresh() override { m_Checker.ForceRefresh(); }

    NotificationChecker& Checker() { return m_Checker; }

private:
    NotificationChecker m_Checker;
};

} // namespace SceneUI
