/*
 * Lets the player try random colours on a dock's ship and keep them by paying, watching an ad or
 * using a free repaint. The screen works on its own copy of the ship, m_ShipVariant; the random
 * and reset buttons change that copy and call OnDataSet, which redraws the screen and decides
 * which offers show. Each way of getting the repaint ends in ApplyRepaint, which counts it and
 * writes the look through the dock visual. Purchase and ad answers may come late, so their
 * callbacks hold a weak reference to the screen and check it before touching it.
 */
#include "UI/GuiGame/Ships/GuiShipRepaintScreen.h"

#include "Shared/Log.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiShipPicture.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <utility>

namespace Ostrel::Game
{

namespace
{
void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

void SetActive(GuiButton* button, bool active)
{
    if (button != nullptr)
        button->GetGameObject().SetActive(active);
}

// The click handlers use this to ignore a click on a button that has already been hidden.
bool IsShown(const GuiButton* button)
{
    return button != nullptr && button->GetGameObject().ActiveSelf();
}
} // namespace

// The screen keeps plain pointers to the dock and the visual, so both must outlive its use of
// them.
GuiShipRepaintScreen* GuiShipRepaintScreen::Show(GuiGame& gui, SimDock& dock, IDockShipVisual& visual,
                                                 bool hidePrevious)
{
    auto* screen = gui.OpenScreen<GuiShipRepaintScreen>(hidePrevious);
    if (screen != nullptr)
        screen->SetData(dock, visual);
    return screen;
}

void GuiShipRepaintScreen::OnPreopen()
{
    SetActive(m_Parts.Particle, false);
    // The position in this list is also the index into m_Handles. OnClosed lists the same eight
    // buttons in the same order, so a new button goes into both lists at the same place.
    const std::pair<GuiButton*, std::function<void()>> bindings[] = {
        {m_Parts.RandomHullButton, [this] { OnHullRandom(); }},
        {m_Parts.RandomSailsButton, [this] { OnSailsRandom(); }},
        {m_Parts.ResetButton, [this] { OnReset(); }},
        {m_Parts.BuyButton, [this] { OnExclusiveBuy(); }},
        {m_Parts.AdsButton, [this] { OnAds(); }},
        {m_Parts.FreeButton, [this] { OnFreeRepaint(); }},
        {m_Parts.FreeButtonVIP, [this] { OnFreeRepaint(); }},
        {m_Parts.CloseButton, [this] { Close(); }},
    };
    // A missing button gets handle 0, and OnClosed skips it.
    for (size_t i = 0; i < m_Handles.size(); ++i)
        m_Handles[i] = bindings[i].first != nullptr ? bindings[i].first->AddListener(bindings[i].second) : 0;
    m_PurchasePending = false;
    // The two functions ask the host at each call, so a change in its ad service is noticed while
    // the screen is open.
    m_AdsState = AdsButtonState([this] { return GuiGame::HostOf(*this).Ships().IsRewardedVideoAvailable(); },
                                [this] { return GuiGame::HostOf(*this).Ships().IsRewardedVideoReady(); });
    m_AdsState.EnableAdsChecking();
    // The first check now, so an ad that is ready shows at once.
    m_AdsState.Update(AdsButtonState::CHECK_TIME);
}

void GuiShipRepaintScreen::OnClosed()
{
    StopAllCoroutines();
    // The stopped coroutine's handle is dropped too, so the next opening does not try to stop it
    // again.
    m_CheckAds = {};
    GuiButton* buttons[] = {m_Parts.RandomHullButton, m_Parts.RandomSailsButton, m_Parts.ResetButton,
                            m_Parts.BuyButton,        m_Parts.AdsButton,         m_Parts.FreeButton,
                            m_Parts.FreeButtonVIP,    m_Parts.CloseButton};
    for (size_t i = 0; i < m_Handles.size(); ++i)
    {
        if (buttons[i] != nullptr)
            buttons[i]->RemoveListener(m_Handles[i]);
        m_Handles[i] = 0;
    }
}

void GuiShipRepaintScreen::OnUpdate(float deltaTime)
{
    m_AdsState.Update(deltaTime);
    if (m_Parts.AdsButton != nullptr)
        m_Parts.AdsButton->SetInteractable(m_AdsState.Interactable());
}

void GuiShipRepaintScreen::SetData(SimDock& simDock, IDockShipVisual& visual)
{
    m_SimDock = &simDock;
    m_DockVisual = &visual;
    // A copy is taken, so trying colours leaves the dock's ship alone until a repaint is applied.
    m_ShipVariant = visual.ActiveShipVariant();
    if (m_ShipVariant.Settings == nullptr)
        Shared::Log::WarningAlways("GuiShipRepaintScreen: the dock " + std::to_string(simDock.ID()) +
                                   " has no ship to repaint");
    // Nothing has been changed yet, so no repaint is offered until the first random or reset
    // click.
    OnDataSet(false);
}

// One reason is enough: VIP, the free repaint still unused, or an exclusive ship without custom
// colours. For a player who is not VIP and has used the free repaint, an exclusive ship is free in
// its default colours and paid in custom ones.
bool GuiShipRepaintScreen::IsFree() const
{
    const ShipSettings* settings = m_ShipVariant.Settings;
    if (settings == nullptr)
        return false;
    const IShipScreenServices& services = GuiGame::HostOf(*this).Ships();
    return services.IsVIP() || !services.FreeRepaintUsed() ||
           (settings->IsExclusive() && !m_ShipVariant.HasCustomColors());
}

// Redraws everything from the preview. For a player who is not VIP and has used the free repaint,
// a new hull colour on an ordinary ship shows the buy and ad buttons; with the free repaint unused
// the free button shows instead. shipChanged is false only for the first display.
void GuiShipRepaintScreen::OnDataSet(bool shipChanged)
{
    const ShipSettings* settings = m_ShipVariant.Settings;
    const bool exclusive = settings != nullptr && settings->IsExclusive();
    const bool vip = GuiGame::HostOf(*this).Ships().IsVIP();
    const bool free = IsFree();
    // Nothing is offered for a ship that is not there, nor a second time while a paid repaint waits.
    const bool offer = shipChanged && settings != nullptr && !m_PurchasePending;
    SetActive(m_Parts.ResetButton, exclusive && m_ShipVariant.HasCustomColors());
    ShowPaidButtons(!free && offer);
    SetActive(m_Parts.FreeButton, free && !vip && offer);
    SetActive(m_Parts.FreeButtonVIP, free && vip && offer);
    SetActive(m_Parts.RandomHullButton, true);
    SetActive(m_Parts.RandomSailsButton, true);
    SetActive(m_Parts.NormalBackground, !exclusive);
    SetActive(m_Parts.ExclusiveBackground, exclusive);
    if (m_Parts.GuiSprite != nullptr)
        m_Parts.GuiSprite->Show(m_ShipVariant);
    if (m_Parts.ShipName != nullptr)
        m_Parts.ShipName->SetID(m_ShipVariant.NameID);
    // A new preview has not been bought, so the caption of the last repaint goes away.
    SetActive(m_Parts.RepaintedCaption, false);
    if (settings != nullptr)
    {
        if (m_Parts.BuyButtonPrice != nullptr)
            m_Parts.BuyButtonPrice->SetText(
                GuiStringBuilder::Get(settings->RepaintShipCost.Amount(), true, false));
        if (m_Parts.BuyButtonPriceImage != nullptr)
            m_Parts.BuyButtonPriceImage->SetSpritePath(GuiUtils::GetImage(settings->RepaintShipCost));
    }
    if (!m_AdsState.AdsReady())
    {
        SetActive(m_Parts.AdsNoAvailImage, true);
        // The earlier wait is stopped first, so repeated colour changes do not pile up coroutines.
        if (m_CheckAds)
            StopCoroutine(m_CheckAds);
        m_CheckAds = StartCoroutine(CheckAdsReady());
    }
}

// Looks once a frame at the state that OnUpdate refreshes and takes the no-ad picture away when an
// ad is ready. It ends there, or when OnDataSet or OnClosed stops it.
Engine::Routine GuiShipRepaintScreen::CheckAdsReady()
{
    while (true)
    {
        co_yield Engine::WaitForEndOfFrame{};
        if (m_AdsState.AdsReady())
        {
            SetActive(m_Parts.AdsNoAvailImage, false);
            co_return;
        }
    }
}

void GuiShipRepaintScreen::OnHullRandom()
{
    m_ShipVariant.RepaintHull();
    OnDataSet(true);
}

void GuiShipRepaintScreen::OnSailsRandom()
{
    m_ShipVariant.RepaintSails();
    OnDataSet(true);
}

void GuiShipRepaintScreen::OnReset()
{
    if (m_DockVisual == nullptr)
        return;
    // The name comes from the dock's ship, so a reset brings back the default colours but keeps
    // the name.
    m_ShipVariant = ShipBuilder::GetShipDefaultVariant(m_DockVisual->CurrentShipSettings(),
                                                       m_DockVisual->ActiveShipVariant().NameID);
    OnDataSet(true);
}

void GuiShipRepaintScreen::ShowPaidButtons(bool show)
{
    SetActive(m_Parts.BuyButton, show);
    SetActive(m_Parts.AdsButton, show);
}

void GuiShipRepaintScreen::OnExclusiveBuy()
{
    ShipSettings* settings = m_ShipVariant.Settings;
    if (m_SimDock == nullptr || m_DockVisual == nullptr || settings == nullptr || m_PurchasePending ||
        !IsShown(m_Parts.BuyButton))
        return;
    // Buttons and flag are set before the call, so an answer given at once finds the flag up and
    // can clear it. The other way round, the flag would stay set and block further offers.
    ShowPaidButtons(false);
    m_PurchasePending = true;
    // What is paid for is the preview of this moment, on this dock, also when the answer comes
    // after the screen has moved on or closed.
    m_SimDock->RepaintShip(settings->RepaintShipCost, *settings,
                           [alive = std::weak_ptr<GuiShipRepaintScreen*>(m_Alive), ship = m_ShipVariant,
                            visual = m_DockVisual](EPurchaseResult result)
                           {
                               // The record is changed whether or not the screen is still there.
                               // The visual is held as a plain pointer and has to live until the
                               // answer.
                               if (result == EPurchaseResult::Success)
                                   ApplyRepaint(*visual, ship);
                               if (const std::shared_ptr<GuiShipRepaintScreen*> screen = alive.lock())
                                   (*screen)->OnRepaintAnswered(result, true);
                           });
}

void GuiShipRepaintScreen::OnAds()
{
    if (m_SimDock == nullptr || m_DockVisual == nullptr || m_ShipVariant.Settings == nullptr ||
        !IsShown(m_Parts.AdsButton))
        return;
    ShowPaidButtons(false);
    // The answer acts only through the screen: if that is gone, no repaint follows.
    GuiGame::HostOf(*this).Ships().ShowRewardedVideo(
        EAdsPlacement::ShipRepaint,
        [alive = std::weak_ptr<GuiShipRepaintScreen*>(m_Alive)](bool rewarded)
        {
            if (const std::shared_ptr<GuiShipRepaintScreen*> screen = alive.lock())
                (*screen)->RepaintForFreeAfterAd(rewarded);
        });
}

// Repaints with the preview as it is when the ad ends. Without a reward, the paid buttons come
// back for another try.
void GuiShipRepaintScreen::RepaintForFreeAfterAd(bool rewarded)
{
    ShipSettings* settings = m_ShipVariant.Settings;
    if (!rewarded || m_SimDock == nullptr || m_DockVisual == nullptr || settings == nullptr)
    {
        ShowPaidButtons(true);
        return;
    }
    // A price of zero sends the ad's repaint through the same dock call as a bought one, so
    // success and failure are answered alike.
    m_SimDock->RepaintShip(Currency::Soft(LargeNumber(0)), *settings,
                           [alive = std::weak_ptr<GuiShipRepaintScreen*>(m_Alive), ship = m_ShipVariant,
                            visual = m_DockVisual](EPurchaseResult result)
                           {
                               if (result == EPurchaseResult::Success)
                                   ApplyRepaint(*visual, ship);
                               if (const std::shared_ptr<GuiShipRepaintScreen*> screen = alive.lock())
                                   (*screen)->OnRepaintAnswered(result, false);
                           });
}

void GuiShipRepaintScreen::OnRepaintAnswered(EPurchaseResult result, bool paid)
{
    // Only a purchase raised the flag, so an ad's answer leaves it alone.
    if (paid)
        m_PurchasePending = false;
    if (result == EPurchaseResult::Success)
        ShowRepainted();
    else
        ShowPaidButtons(true);
}

// Skips the dock's purchase call and applies the repaint directly. Both free buttons are hidden
// first, so a second click finds neither shown and does nothing.
void GuiShipRepaintScreen::OnFreeRepaint()
{
    if (m_DockVisual == nullptr || m_ShipVariant.Settings == nullptr ||
        !(IsShown(m_Parts.FreeButton) || IsShown(m_Parts.FreeButtonVIP)))
        return;
    SetActive(m_Parts.FreeButton, false);
    SetActive(m_Parts.FreeButtonVIP, false);
    GameServices::BlackBoard().SetShipRepaintTutorialSeen(true);
    // Marked for each free repaint, also when VIP or an exclusive ship's default colours made it
    // free.
    GuiGame::HostOf(*this).Ships().SetFreeRepaintUsed();
    DoRepaint();
}

void GuiShipRepaintScreen::DoRepaint()
{
    if (m_DockVisual == nullptr)
        return;
    ApplyRepaint(*m_DockVisual, m_ShipVariant);
    ShowRepainted();
}

// Takes the visual and the ship as arguments and uses no member, so a purchase callback can run it
// after the screen is gone.
void GuiShipRepaintScreen::ApplyRepaint(IDockShipVisual& visual, const ShipBuilder::ShipVariant& ship)
{
    GameServices::ActiveTownStatistics().ShipsRepainted.Inc();
    visual.RepaintShip(ship);
}

void GuiShipRepaintScreen::ShowRepainted()
{
    SetActive(m_Parts.Particle, true);
    SetActive(m_Parts.RepaintedCaption, true);
    // The reset button stays hidden until the next preview, when OnDataSet decides on it again.
    SetActive(m_Parts.ResetButton, false);
}

} // namespace Ostrel::Game
