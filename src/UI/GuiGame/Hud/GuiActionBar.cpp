/*
 * Drives the buttons of the action bar from one status word per feature, in which each set bit is
 * a reason against showing it and 0 means available. GameInit sets the locks from the unlock
 * services, GameUpdate clears them as features unlock, and region changes and
 * HideUnncessaryButtons set or clear their own bits. UpdateButtonsState then carries the words
 * over to the scene objects, so it has to follow a status change. GameInit and GameDone must be
 * paired, as the button listeners hold this object's pointer.
 */
#include "UI/GuiGame/Hud/GuiActionBar.h"

#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/Hud/HudWidgets.h"
#include "UI/GuiGame/IScreenHost.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

namespace
{
// Must equal the number of entries in the table in Statuses, which HideUnncessaryButtons walks by
// index.
constexpr size_t STATUS_COUNT = 7;

bool IsWorldMap(const IHudGame* game)
{
    return game != nullptr && game->ActiveRegionKind() == HudRegionKind::WorldMap;
}

void SetSprite(Engine::Image* image, const Sprite& sprite)
{
    // An empty sprite keeps the picture the image already has.
    if (image != nullptr && !sprite.empty())
        image->SetSpritePath(sprite);
}
} // namespace

// The index is not checked and must be below STATUS_COUNT.
int32_t* GuiActionBar::Statuses(size_t index)
{
    int32_t* statuses[STATUS_COUNT] = {&m_PiggyStatus, &m_ScrollStatus, &m_MapStatus,   &m_FeedbackStatus,
                                       &m_ShopStatus,  &m_AdSlotStatus, &m_OffersStatus};
    return statuses[index];
}

void GuiActionBar::GameInit()
{
    GuiButton* buttons[5] = {m_Parts.ScrollUp, m_Parts.ScrollDown, m_Parts.Shop, m_Parts.Map,
                             m_Parts.Feedback};
    // Runs parallel to buttons: the handler at place i serves the button at place i. GameDone
    // lists the buttons in the same order, so each listener id goes back to the button that issued
    // it.
    void (GuiActionBar::*handlers[5])() = {&GuiActionBar::OnScrollUp, &GuiActionBar::OnScrollDown,
                                           &GuiActionBar::OnShop, &GuiActionBar::ShowMap,
                                           &GuiActionBar::SendFeedback};
    for (size_t i = 0; i < 5; ++i)
    {
        if (buttons[i] != nullptr)
            m_Listeners[i] = buttons[i]->AddListener([this, handler = handlers[i]] { (this->*handler)(); });
    }
    const IGameUnlocks& unlocks = GameServices::Unlocks();
    // Assigns whole words, so a Hidden bit left in these from before is dropped as well.
    m_PiggyStatus = unlocks.PiggyUnlocked() ? 0 : ButtonStatus::Locked;
    m_MapStatus = unlocks.MapUnlocked() ? 0 : ButtonStatus::Locked;
    m_ShopStatus = unlocks.ShopUnlocked() ? 0 : ButtonStatus::Locked;
    m_AdSlotStatus = unlocks.SpecialAdSlotUnlocked() ? 0 : ButtonStatus::Locked;
    m_FeedbackStatus = 0;
    m_ScrollStatus = 0;
    UpdateButtonsState();
    if (m_Parts.Piggy != nullptr)
        m_Parts.Piggy->GameInit();
}

void GuiActionBar::GameDone()
{
    GuiButton* buttons[5] = {m_Parts.ScrollUp, m_Parts.ScrollDown, m_Parts.Shop, m_Parts.Map,
                             m_Parts.Feedback};
    for (size_t i = 0; i < 5; ++i)
    {
        // A negative id marks a button without a listener; resetting to -1 below makes a second
        // GameDone remove nothing.
        if (buttons[i] != nullptr && m_Listeners[i] >= 0)
            buttons[i]->RemoveListener(m_Listeners[i]);
        m_Listeners[i] = -1;
    }
}

Engine::Transform* GuiActionBar::MapButton() const
{
    return m_Parts.Map != nullptr ? &m_Parts.Map->GetTransform() : nullptr;
}

void GuiActionBar::SetShown(Engine::GameObject* object, bool shown)
{
    // Touches the object only on a real change, so UpdateButtonsState can be called freely.
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void GuiActionBar::SetShown(Engine::Component* component, bool shown)
{
    if (component != nullptr)
        SetShown(&component->GetGameObject(), shown);
}

void GuiActionBar::UpdateButtonsState()
{
    // Unlike the other buttons, a locked map button stays visible with its lock picture on top,
    // because pressing it opens the popup about the lock.
    SetShown(m_Parts.Map, (m_MapStatus & (ButtonStatus::Hidden | ButtonStatus::HiddenOnWorldMap)) == 0);
    SetShown(m_Parts.MapLocked, (m_MapStatus & ButtonStatus::Locked) != 0);
    // The force flag overrides both the lock and the hiding of the piggy.
    SetShown(m_Parts.PiggyObject, m_ForceShowPiggy || m_PiggyStatus == 0);
    SetShown(m_Parts.Feedback, m_FeedbackStatus == 0);
    SetShown(m_Parts.Shop, m_ShopStatus == 0);
    SetShown(m_Parts.AdSlot, m_AdSlotStatus == 0);
    SetShown(m_Parts.ScrollUp, m_ScrollStatus == 0);
    SetShown(m_Parts.ScrollDown, m_ScrollStatus == 0);
    if (m_Parts.Offers != nullptr)
        m_Parts.Offers->SetEnabled(m_OffersStatus == 0);
}

void GuiActionBar::HideUnncessaryButtons(bool hide)
{
    // Hiding ends a forced piggy, which would otherwise stay visible; showing again does not bring
    // the force back.
    if (hide)
        m_ForceShowPiggy = false;
    for (size_t i = 0; i < STATUS_COUNT; ++i)
    {
        int32_t& status = *Statuses(i);
        // Only the Hidden bit changes, so a feature that was Locked before the hiding is still
        // Locked after it.
        status = hide ? (status | ButtonStatus::Hidden) : (status & ~ButtonStatus::Hidden);
    }
    UpdateButtonsState();
}

void GuiActionBar::ForceShowPiggy()
{
    m_ForceShowPiggy = true;
    UpdateButtonsState();
}

void GuiActionBar::UpdatePiggy(float delay)
{
    if (m_Parts.Piggy != nullptr)
        m_Parts.Piggy->UpdatePiggy(delay);
}

bool GuiActionBar::ClearLock(int32_t& status, bool unlocked)
{
    // Works one way: it removes a lock but sets none, and returns true only when the word changed
    // and the buttons need an update.
    if ((status & ButtonStatus::Locked) == 0 || !unlocked)
        return false;
    status &= ~ButtonStatus::Locked;
    return true;
}

void GuiActionBar::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (m_UpdateTimer > 0.0f)
        m_UpdateTimer -= deltaTime;
    if (m_Parts.Piggy != nullptr)
        m_Parts.Piggy->GameUpdate(deltaTime, unscaledDeltaTime);
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    // Unlocks, marker and scroll state are polled once per UPDATE_PERIOD; the piggy above and the
    // scroll-down button below are handled on every call.
    if (m_UpdateTimer <= 0.0f)
    {
        m_UpdateTimer = UPDATE_PERIOD;
        const IGameUnlocks& unlocks = GameServices::Unlocks();
        if (ClearLock(m_PiggyStatus, unlocks.PiggyUnlocked()))
            UpdateButtonsState();
        if (ClearLock(m_MapStatus, unlocks.MapUnlocked()))
            UpdateButtonsState();
        if (ClearLock(m_ShopStatus, unlocks.ShopUnlocked()))
            UpdateButtonsState();
        if (ClearLock(m_AdSlotStatus, unlocks.SpecialAdSlotUnlocked()))
            UpdateButtonsState();
        // Stays false on the world map, which switches off a marker still showing from the town.
        bool marker = false;
        if (!IsWorldMap(game))
        {
            marker = game != nullptr && game->MapMarkerWanted();
            if (ScrollUpDownUpdate())
                UpdateButtonsState();
            PlaceScrollDown();
        }
        if (marker != m_MapNotificationActive)
        {
            m_MapNotificationActive = marker;
            SetShown(m_Parts.MapNotify, marker);
        }
    }
    // Repeated outside the timer, so the scroll-down button gives way to a notification, or
    // returns after it, without waiting for the next poll.
    if (!IsWorldMap(game))
        PlaceScrollDown();
}

void GuiActionBar::PlaceScrollDown()
{
    if (m_Parts.ScrollDown == nullptr)
        return;
    const GuiScreenScrollNotification* notification = m_Parts.ScrollNotification;
    // The button and the active notification exclude each other. When the button comes back it
    // takes the notification's position.
    const bool show = m_ScrollStatus == 0 && !(notification != nullptr && notification->NotificationActive());
    Engine::GameObject& object = m_Parts.ScrollDown->GetGameObject();
    if (object.ActiveSelf() == show)
        return;
    object.SetActive(show);
    if (show && notification != nullptr)
        object.GetTransform().SetPosition(notification->NotificationPos());
}

bool GuiActionBar::ScrollUpDownUpdate()
{
    // Remembers the whole word so that the result reports a change of status only; the warning
    // pictures are switched here directly and do not count.
    const int32_t before = m_ScrollStatus;
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    ::SimPort* port =
        game != nullptr && game->ActiveRegionKind() == HudRegionKind::Town ? game->ActiveTownPort() : nullptr;
    bool warning = false;
    if (port != nullptr)
    {
        // Here Locked means that scrolling is not worthwhile, not that a feature is still to be
        // unlocked, so it can come back when the active docks fall below the minimum. Without a
        // town port it is set too.
        if (port->ActiveDocks() < SCROLL_MIN_ACTIVE_DOCKS)
            m_ScrollStatus |= ButtonStatus::Locked;
        else
            m_ScrollStatus &= ~ButtonStatus::Locked;
        warning = game->LowProductionWarning();
    }
    else
    {
        m_ScrollStatus |= ButtonStatus::Locked;
    }
    SetShown(m_Parts.ScrollUpNotification, warning);
    SetShown(m_Parts.ScrollUpImage, !warning);
    return m_ScrollStatus != before;
}

void GuiActionBar::OnRegionActivation(const Shared::SettingsID& /*region*/)
{
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    if (IsWorldMap(game))
    {
        // A bit of its own for the map keeps this apart from the Locked bit of ScrollUpDownUpdate,
        // so leaving the map does not undo a lock for too few docks.
        m_ScrollStatus |= ButtonStatus::HiddenOnWorldMap;
        // IsWorldMap is false for a null game, so game can be used here without a test.
        game->OnMapActivated();
        SetSprite(m_Parts.MapIcon, m_Parts.IconForPort);
        if (m_Parts.MapText != nullptr)
            m_Parts.MapText->SetID(MAP_CAPTION_ON_MAP);
    }
    else
    {
        m_ScrollStatus &= ~ButtonStatus::HiddenOnWorldMap;
        if (game != nullptr)
            SetSprite(m_Parts.ScrollUpImage, game->PrimaryCommoditySmallSprite());
        SetShown(m_Parts.ScrollUpNotification, false);
        SetShown(m_Parts.ScrollUpImage, true);
        // The result can be ignored, as UpdateButtonsState runs below in either case.
        ScrollUpDownUpdate();
        SetSprite(m_Parts.MapIcon, m_Parts.IconForMap);
        if (m_Parts.MapText != nullptr)
            m_Parts.MapText->SetID(MAP_CAPTION_IN_TOWN);
    }
    UpdateButtonsState();
    // An expired timer makes the next GameUpdate poll at once instead of finishing the old
    // region's period.
    m_UpdateTimer = 0.0f;
}

void GuiActionBar::OnRegionDeactivation(const Shared::SettingsID& /*region*/)
{
    m_UpdateTimer = 0.0f;
}

void GuiActionBar::OnScrollUp()
{
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    if (game == nullptr || game->ActiveRegionKind() != HudRegionKind::Town)
        return;
    // Without a production position the press does nothing; otherwise the view aims
    // SCROLL_UP_OFFSET away from it in y.
    if (const std::optional<Engine::Vector3> production = game->ProductionPos())
        game->ScrollToView({production->x, production->y + SCROLL_UP_OFFSET, production->z}, true, true);
}

void GuiActionBar::OnScrollDown()
{
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    if (game == nullptr || game->ActiveRegionKind() != HudRegionKind::Town)
        return;
    if (const std::optional<Engine::Vector3> target = game->LastDockPos())
        game->ScrollToView(*target, true, true);
}

void GuiActionBar::OnShop()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OpenShop(std::nullopt);
}

void GuiActionBar::ShowMap()
{
    // Any set bit leads to the popup, not just Locked; regions are switched only at status 0.
    if (m_MapStatus != 0)
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            main->OpenScreen<GuiMapLockedPopup>(true);
        return;
    }
    if (IHudGame* game = GuiGame::HostOf(*this).Hud())
        game->SwitchGameRegions();
}

void GuiActionBar::SendFeedback()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OpenFeedback();
}

} // namespace Ostrel::Game
