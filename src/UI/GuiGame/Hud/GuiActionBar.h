#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Settings/Sprite.h"
#include "Utils/GameFramework.h"

#include <cstdint>

namespace Engine
{
class Canvas;
class Component;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class GuiScreenScrollNotification;
class IGuiPiggyBank;

// The bottom bar of the HUD: the shop, the world map (or back to the port) with its lock overlay
// and attention marker, the piggy bank, the feedback button, the special ad slot, the limited
// offers and the two buttons that scroll a town up to its production and down to its last dock.
// Every element keeps its own set of reasons to be hidden (a screen is open, the world map is
// active, the feature is still locked) and shows only when none is left. Unlocks, the map marker
// and the scroll buttons are checked every 0.2 s (scaled time) and at once after a region switch;
// the scroll-down button takes the off-screen dock indicator's place whenever that is not showing.
class GuiActionBar : public GameFramework
{
public:
    static constexpr float UPDATE_PERIOD = 0.2f;
    // A town shows its scroll buttons from this many active docks on.
    static constexpr int32_t SCROLL_MIN_ACTIVE_DOCKS = 4;
    // The scroll-up button aims this far above the production.
    static constexpr float SCROLL_UP_OFFSET = 550.0f;
    static constexpr int32_t MAP_CAPTION_IN_TOWN = 20000015;
    static constexpr int32_t MAP_CAPTION_ON_MAP = 20000016;

    // Why an element is hidden (flags); 0 is shown and usable.
    struct ButtonStatus
    {
        static constexpr int32_t Hidden = 1;
        static constexpr int32_t HiddenOnWorldMap = 2;
        static constexpr int32_t Locked = 4;
    };

    struct Parts
    {
        Engine::RectTransform* RectTransform = nullptr;
        Engine::Canvas* Canvas = nullptr;
        IGuiPiggyBank* Piggy = nullptr;
        // The piggy widget's object, shown and hidden by the bar.
        Engine::GameObject* PiggyObject = nullptr;
        GuiButton* Map = nullptr;
        Engine::GameObject* MapLocked = nullptr;
        Engine::Image* MapIcon = nullptr;
        Shared::LocalizedText* MapText = nullptr;
        GuiButton* Shop = nullptr;
        Engine::GameObject* AdSlot = nullptr;
        GuiButton* Feedback = nullptr;
        // Enabled or disabled as a component.
        Engine::Component* Offers = nullptr;
        // The slot a later feature puts its offer buttons into.
        Engine::GameObject* OffersObject = nullptr;
        GuiButton* ScrollUp = nullptr;
        GuiButton* ScrollDown = nullptr;
        Engine::Image* ScrollUpImage = nullptr;
        Engine::Image* ScrollUpNotification = nullptr;
        GuiScreenScrollNotification* ScrollNotification = nullptr;
        Engine::GameObject* MapNotify = nullptr;
        Sprite IconForMap;
        Sprite IconForPort;
    };
    void SetParts(Parts parts) { m_Parts = std::move(parts); }
    const Parts& GetParts() const { return m_Parts; }
    // The piggy widget a later feature puts into the bar's piggy slot (nullptr: none).
    void SetPiggy(IGuiPiggyBank* piggy) { m_Parts.Piggy = piggy; }
    // The offer column a later feature puts into the bar's offers slot (nullptr: none).
    void SetOffers(Engine::Component* offers) { m_Parts.Offers = offers; }

    Priority ObjectPriority() const override { return Priority::GameUI; }
    EventType RegisterFor() const override { return EventType::Update; }
    void GameInit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void GameDone() override;

    // The map button's transform (the map tutorial points at it).
    Engine::Transform* MapButton() const;
    void HideUnncessaryButtons(bool hide);
    void ForceShowPiggy();
    void UpdatePiggy(float delay);
    void OnRegionActivation(const Shared::SettingsID& region);
    void OnRegionDeactivation(const Shared::SettingsID& region);

    // Shows and hides the elements as their flags say.
    void UpdateButtonsState();
    // The scroll buttons' lock from the active town's docks and its low-production icon; whether
    // the scroll status changed.
    bool ScrollUpDownUpdate();

    void OnScrollUp();
    void OnScrollDown();
    void OnShop();
    void ShowMap();
    void SendFeedback();

    int32_t PiggyStatus() const { return m_PiggyStatus; }
    int32_t ScrollStatus() const { return m_ScrollStatus; }
    int32_t MapStatus() const { return m_MapStatus; }
    int32_t FeedbackStatus() const { return m_FeedbackStatus; }
    int32_t ShopStatus() const { return m_ShopStatus; }
    int32_t AdSlotStatus() const { return m_AdSlotStatus; }
    int32_t OffersStatus() const { return m_OffersStatus; }
    bool MapNotificationActive() const { return m_MapNotificationActive; }

private:
    int32_t* Statuses(size_t index);
    static void SetShown(Engine::GameObject* object, bool shown);
    static void SetShown(Engine::Component* component, bool shown);
    static bool ClearLock(int32_t& status, bool unlocked);
    void PlaceScrollDown();

    Parts m_Parts;
    bool m_ForceShowPiggy = false;
    int32_t m_PiggyStatus = 0;
    int32_t m_ScrollStatus = 0;
    int32_t m_MapStatus = 0;
    int32_t m_FeedbackStatus = 0;
    int32_t m_ShopStatus = 0;
    int32_t m_AdSlotStatus = 0;
    int32_t m_OffersStatus = 0;
    bool m_MapNotificationActive = false;
    float m_UpdateTimer = 0.0f;
    int32_t m_Listeners[5] = {-1, -1, -1, -1, -1};
};

} // namespace Ostrel::Game
