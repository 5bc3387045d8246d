#pragma once

#include "Port/UnitNotifications.h"
#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Component.h"

#include <cstdint>
#include <memory>

class SimPort;
class SimUnit;

namespace Engine
{
class GameObject;
}

namespace Ostrel::Game
{

// Base of the unit visuals of the port (dock, ship, production, stable): what the screens show
// for a unit: its picture, its name's text id and the model that stands for it.
class BaseVisual : public Engine::Component
{
public:
    Sprite SpriteUI;
    int32_t NameID = 0;
    Engine::GameObject* VisualUI = nullptr;

    // The unit's notification checker; nullptr when the port world's host makes none.
    IUnitNotifications* Notifications() const { return m_Notifications.get(); }
    // A checker given from outside stays for the visual's life.
    void SetNotifications(std::unique_ptr<IUnitNotifications> checker)
    {
        m_Notifications = std::move(checker);
        m_Given = true;
    }
    // The checker's answers; false without one.
    bool BetterCaptainAvailable() const
    {
        return m_Notifications && m_Notifications->BetterCaptainAvailable();
    }
    bool BetterArtifactsAvailable() const
    {
        return m_Notifications && m_Notifications->BetterArtifactsAvailable();
    }
    bool BetterArtifactAvailable(int32_t slot) const
    {
        return m_Notifications && m_Notifications->BetterArtifactAvailable(slot);
    }
    void ForceNotificationRefresh() const
    {
        if (m_Notifications)
            m_Notifications->ForceRefresh();
    }

protected:
    BaseVisual() = default;
    // Asks the port world's host for the unit's checker (at the visual's GameInit); a checker made
    // for another unit (the town's promotion rebuilds its units) is made again for this one.
    void MakeNotifications(::SimPort* port, ::SimUnit* unit);
    // A clone makes its own checker when it is initialised.
    BaseVisual(const BaseVisual& other)
        : Component(other), SpriteUI(other.SpriteUI), NameID(other.NameID), VisualUI(other.VisualUI)
    {
    }

private:
    std::unique_ptr<IUnitNotifications> m_Notifications;
    // The unit and port the made checker reads; not owned.
    const ::SimPort* m_NotificationsPort = nullptr;
    const ::SimUnit* m_NotificationsUnit = nullptr;
    bool m_Given = false;
};

} // namespace Ostrel::Game
