#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Utils/GameFramework.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine
{
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class IHudGame;
class IScrollNotificationDock;

// The off-screen dock indicator at the bottom of the HUD. The dock overlays register every dock
// that offers an action (build, upgrade, activation), maybe with its price, again on each of their
// updates; a check 2 s after a region became active and then every 0.4 s drops the docks whose
// lower edge is on screen, and while some registered dock is still off screen and no screen is
// open, the indicator shows (with the price of such a dock when one has a price; a later one
// replaces an earlier). A tap scrolls the town down until the lowest off-screen dock it points at
// stands whole above the HUD's bottom bar (to the town's last dock when none is off screen). The
// action bar's scroll-down button takes the indicator's place while it is not showing.
class GuiScreenScrollNotification : public GameFramework
{
public:
    static constexpr float FIRST_CHECK_DELAY = 2.0f;
    static constexpr float CHECK_PERIOD = 0.4f;
    // Registrations are kept by value in a list reserved for this many docks, so registering
    // allocates nothing in play.
    static constexpr size_t INITIAL_CAPACITY = 10;
    // The share of the dock's height below its position that must be on screen.
    static constexpr float LOWER_EDGE = 0.1f;

    // One registered dock; Price is the invalid currency when the dock has no price.
    struct Data
    {
        IScrollNotificationDock* Dock = nullptr;
        Currency Price = Currency::Invalid();
    };

    struct Parts
    {
        GuiButton* IndicatorButton = nullptr;
        Engine::GameObject* Parent = nullptr;
        Engine::GameObject* Indicator = nullptr;
        Engine::GameObject* IndicatorPrice = nullptr;
        Engine::Image* PriceImage = nullptr;
        Shared::LocalizedText* Price = nullptr;
    };
    void SetParts(const Parts& parts) { m_Parts = parts; }

    GuiScreenScrollNotification();

    bool NotificationActive() const { return m_NotificationActive; }
    void SetNotificationActive(bool active) { m_NotificationActive = active; }
    Engine::Vector3 NotificationPos() const { return m_NotificationPos; }
    void SetNotificationPos(Engine::Vector3 position) { m_NotificationPos = position; }

    // Registers the dock, or replaces its price when it is registered already.
    void RegisterScrollNotification(IScrollNotificationDock* dock, const Currency& price);
    void RegisterScrollNotification(IScrollNotificationDock* dock)
    {
        RegisterScrollNotification(dock, Currency::Invalid());
    }
    // Drops the dock's registration (a dock that goes away while registered calls it).
    void UnregisterScrollNotification(const IScrollNotificationDock* dock);
    void HideUnncessaryButtons(bool hide);
    // The registered docks, in their current order.
    const std::vector<Data>& Registrations() const { return m_NotificationList; }

    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::None; }
    void OnActivate() override;
    void OnDeactivate() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // One check of the registrations (the routine runs it on its schedule).
    void Check();
    void OnScrollPressed();

private:
    // The point of a dock that must be on screen for its registration to drop.
    static Engine::Vector3 CheckPoint(const IScrollNotificationDock& dock);
    // The lower edge of the lowest registered dock now off screen; none when none is.
    std::optional<Engine::Vector3> OffScreenTarget(const IHudGame& game) const;
    Engine::Routine CheckRoutine();
    void StopCheck();
    void HideIndicators();
    void DropAt(size_t index);

    Parts m_Parts;
    bool m_NotificationActive = false;
    Engine::Vector3 m_NotificationPos;
    std::vector<Data> m_NotificationList;
    Engine::RoutineHandle m_CheckRoutine;
    int32_t m_Listener = -1;
};

} // namespace Ostrel::Game
