/*
 * Keeps a list of docks and polls it to choose between the plain indicator, the one with a price,
 * or none. OnActivate empties the list and starts CheckRoutine, and OnDeactivate undoes both the
 * routine and the button's listener. Check removes docks that are on screen, so such a dock counts
 * again only after registering anew. Docks are held as raw pointers and dereferenced by Check and
 * OffScreenTarget, so a dock has to be unregistered before it is destroyed.
 */
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/Hud/HudPriceText.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

GuiScreenScrollNotification::GuiScreenScrollNotification()
{
    m_NotificationList.reserve(INITIAL_CAPACITY);
}

void GuiScreenScrollNotification::RegisterScrollNotification(IScrollNotificationDock* dock,
                                                             const Currency& price)
{
    // Check dereferences the stored docks without a test, so null must never enter the list.
    if (dock == nullptr)
        return;
    // A dock has at most one entry, which lets UnregisterScrollNotification stop at its first
    // match.
    for (Data& data : m_NotificationList)
    {
        if (data.Dock == dock)
        {
            data.Price = price;
            return;
        }
    }
    m_NotificationList.push_back({dock, price});
}

void GuiScreenScrollNotification::UnregisterScrollNotification(const IScrollNotificationDock* dock)
{
    for (size_t i = 0; i < m_NotificationList.size(); ++i)
    {
        if (m_NotificationList[i].Dock == dock)
        {
            DropAt(i);
            return;
        }
    }
}

void GuiScreenScrollNotification::HideUnncessaryButtons(bool hide)
{
    if (m_Parts.IndicatorButton != nullptr)
        m_Parts.IndicatorButton->SetInteractable(!hide);
    if (m_Parts.Parent != nullptr)
        m_Parts.Parent->SetActive(!hide);
}

void GuiScreenScrollNotification::OnActivate()
{
    m_NotificationList.clear();
    // A second activation without a deactivation would otherwise leave two check routines running;
    // the m_Listener test below likewise keeps one tap from scrolling twice.
    StopCheck();
    HideIndicators();
    m_CheckRoutine = StartCoroutine(CheckRoutine());
    if (m_Parts.IndicatorButton != nullptr && m_Listener < 0)
        m_Listener = m_Parts.IndicatorButton->AddListener([this] { OnScrollPressed(); });
    m_NotificationActive = false;
    // The places of this frame's layout.
    Engine::Canvas::ForceUpdateCanvases();
    if (m_Parts.Indicator != nullptr)
        m_NotificationPos = m_Parts.Indicator->GetTransform().Position();
}

void GuiScreenScrollNotification::OnDeactivate()
{
    StopCheck();
    HideIndicators();
    m_NotificationList.clear();
    if (m_Parts.IndicatorButton != nullptr && m_Listener >= 0)
        m_Parts.IndicatorButton->RemoveListener(m_Listener);
    m_Listener = -1;
    m_NotificationActive = false;
}

void GuiScreenScrollNotification::GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/)
{
    // While nothing is indicated the position is left alone, so NotificationPos keeps its last
    // value or the one given to SetNotificationPos.
    if (!m_NotificationActive)
        return;
    if (m_Parts.Indicator != nullptr && m_Parts.Indicator->ActiveSelf())
        m_NotificationPos = m_Parts.Indicator->GetTransform().Position();
    else if (m_Parts.IndicatorPrice != nullptr)
        m_NotificationPos = m_Parts.IndicatorPrice->GetTransform().Position();
}

void GuiScreenScrollNotification::StopCheck()
{
    if (m_CheckRoutine)
        StopCoroutine(m_CheckRoutine);
    m_CheckRoutine = {};
}

void GuiScreenScrollNotification::HideIndicators()
{
    if (m_Parts.Indicator != nullptr)
        m_Parts.Indicator->SetActive(false);
    if (m_Parts.IndicatorPrice != nullptr)
        m_Parts.IndicatorPrice->SetActive(false);
}

// Fills the gap with the last entry instead of shifting the rest, so the order changes: dropping
// index 0 of A, B, C leaves C, B. The index must be within the list.
void GuiScreenScrollNotification::DropAt(size_t index)
{
    if (index + 1 < m_NotificationList.size())
        m_NotificationList[index] = m_NotificationList.back();
    m_NotificationList.pop_back();
}

Engine::Routine GuiScreenScrollNotification::CheckRoutine()
{
    co_yield Shared::WaitFor::Seconds(FIRST_CHECK_DELAY);
    // The loop has no exit of its own; StopCheck ends it.
    while (true)
    {
        Check();
        co_yield Shared::WaitFor::Seconds(CHECK_PERIOD);
    }
}

Engine::Vector3 GuiScreenScrollNotification::CheckPoint(const IScrollNotificationDock& dock)
{
    const Engine::Vector3 position = dock.WorldPosition();
    // With y pointing up, a dock at y 100 and 400 high is tested at y 60, a little below its
    // position and not at its real lower edge of -100.
    return {position.x, position.y - LOWER_EDGE * dock.Size().y, position.z};
}

void GuiScreenScrollNotification::Check()
{
    const IHudGame* game = GuiGame::HostOf(*this).Hud();
    bool offScreen = false;
    std::optional<Currency> price;
    size_t i = 0;
    while (i < m_NotificationList.size())
    {
        // This reference must not be used after DropAt, which overwrites or removes the slot it
        // points to.
        const Data& data = m_NotificationList[i];
        // Without a game no visibility can be asked for, so the whole list is dropped and the
        // indicators hide.
        if (game == nullptr || game->IsVisible(CheckPoint(*data.Dock), true))
        {
            // The last registration takes its place and is tested next.
            DropAt(i);
            continue;
        }
        offScreen = true;
        // The last priced dock in list order wins, and DropAt may have changed that order since
        // registration.
        if (data.Price.Type() != E_Currency::Invalid)
            price = data.Price;
        ++i;
    }
    if (!offScreen)
    {
        m_NotificationActive = false;
        HideIndicators();
        return;
    }
    const GuiGameMain* main = GuiGameMain::Instance();
    // A missing main GUI counts as no open screen. Under an open screen the off-screen docks stay
    // registered, so the first check after it closes can show the indicator again.
    m_NotificationActive = main == nullptr || main->Top() == nullptr;
    if (!m_NotificationActive)
    {
        HideIndicators();
        return;
    }
    if (!price)
    {
        if (m_Parts.Indicator != nullptr)
            m_Parts.Indicator->SetActive(true);
        if (m_Parts.IndicatorPrice != nullptr)
            m_Parts.IndicatorPrice->SetActive(false);
        return;
    }
    if (m_Parts.Indicator != nullptr)
        m_Parts.Indicator->SetActive(false);
    if (m_Parts.IndicatorPrice != nullptr)
        m_Parts.IndicatorPrice->SetActive(true);
    if (m_Parts.PriceImage != nullptr)
        m_Parts.PriceImage->SetSpritePath(GuiUtils::GetImage(*price));
    if (m_Parts.Price != nullptr)
        m_Parts.Price->SetText(HudPriceText::Get(*price));
}

std::optional<Engine::Vector3> GuiScreenScrollNotification::OffScreenTarget(const IHudGame& game) const
{
    std::optional<Engine::Vector3> target;
    for (const Data& data : m_NotificationList)
    {
        // Visibility is tested afresh, because the town may have scrolled since the last periodic
        // check.
        if (game.IsVisible(CheckPoint(*data.Dock), true))
            continue;
        const Engine::Vector3 position = data.Dock->WorldPosition();
        // Half the height reaches the true lower edge, unlike CheckPoint, so the scroll aims at
        // the whole dock. The smallest y is the lowest dock.
        const Engine::Vector3 lowerEdge{position.x, position.y - 0.5f * data.Dock->Size().y, position.z};
        if (!target || lowerEdge.y < target->y)
            target = lowerEdge;
    }
    return target;
}

void GuiScreenScrollNotification::OnScrollPressed()
{
    IHudGame* game = GuiGame::HostOf(*this).Hud();
    if (game == nullptr || game->ActiveRegionKind() != HudRegionKind::Town)
        return;
    // The point 600 units below the last open dock is often on screen already (under the action
    // bar), so the indicator would point at a dock it never brings into view: it scrolls until the
    // lowest dock it points at stands whole in the band the HUD leaves free.
    if (const std::optional<Engine::Vector3> target = OffScreenTarget(*game))
        game->ScrollToView(*target, true, false);
    else if (const std::optional<Engine::Vector3> last = game->LastDockPos())
        game->ScrollToView(*last, true, true);
}

} // namespace Ostrel::Game
