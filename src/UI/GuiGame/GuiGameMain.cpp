/*
 * Connects game code to the GUI of the main scene: calls on the one instance either open screens
 * on the inherited stack or are passed on to HUD parts. Those parts may be absent, so a call to a
 * missing one does nothing. The shop and feedback screens are reached through stored functions,
 * which stay empty until they are installed. In the other direction, the stack's hooks arrive here
 * to hide the HUD's buttons and to choose the fade.
 */
#include "UI/GuiGame/GuiGameMain.h"

#include "UI/GuiGame/IScreenHost.h"

#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiGenericPopupYesNo.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "Utils/GuiToggle.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"

#include <algorithm>
#include <vector>

namespace Ostrel::Game
{

void GuiGameMain::Awake()
{
    GuiGame::Awake();
    // A duplicate leaves before it touches the shared state, so the toggles' sound player stays
    // with the first instance.
    if (s_Instance != nullptr && s_Instance != this)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    if (GetTransform().Parent() != nullptr)
        GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    // The player captures nothing and asks for the instance at each click, so it keeps no pointer
    // to a manager that may be gone.
    GuiToggle::SetSoundPlayer(
        [](std::string_view clip, bool variatePitch)
        {
            if (GuiGameMain* main = Instance())
                main->PlayOneShot(Engine::AudioClip::Load(clip), variatePitch);
        });
}

void GuiGameMain::OnDestroy()
{
    // A duplicate being destroyed must not clear the first instance or silence the toggles.
    if (s_Instance == this)
    {
        s_Instance = nullptr;
        GuiToggle::SetSoundPlayer({});
    }
    GuiGame::OnDestroy();
}

Engine::Transform* GuiGameMain::MapButton() const
{
    return m_Hud.ActionBar != nullptr ? m_Hud.ActionBar->MapButton() : nullptr;
}

Engine::Transform* GuiGameMain::NotificationPos1()
{
    return s_Instance != nullptr ? s_Instance->m_Hud.NotificationPos1 : nullptr;
}

Engine::Transform* GuiGameMain::NotificationPos2()
{
    return s_Instance != nullptr ? s_Instance->m_Hud.NotificationPos2 : nullptr;
}

Shared::SettingsID GuiGameMain::ActiveRegionID()
{
    const IHudGame* game = Host().Hud();
    return game != nullptr ? game->ActiveRegionID() : Shared::SettingsID();
}

IGuiShopScreen* GuiGameMain::OpenShop(std::optional<IAPSettings::ECategory> category)
{
    // shop is null when none is installed or registered, and also when it is open lower in the
    // stack; the category is then ignored.
    IGuiShopScreen* shop = m_OpenShop ? m_OpenShop() : nullptr;
    if (shop != nullptr && category)
        shop->ScrollToCategory(*category);
    return shop;
}

void GuiGameMain::OpenFeedback()
{
    if (m_OpenFeedback)
        m_OpenFeedback();
}

bool GuiGameMain::NotEnoughHardCurrency(const Currency& cost, std::function<void(bool)> onFinished)
{
    // A shop already open (on top, or lower in the stack) is taken as it is and stays open.
    const std::vector<GuiScreen*> stack = Stack();
    // m_FindShop returns the registered shop whether or not it is open, so the stack decides. A
    // destroyed entry casts to null and cannot match, because open is known to be non-null by
    // then. An open shop is used directly, as m_OpenShop returns null for one lower down.
    IGuiShopScreen* open = m_FindShop ? m_FindShop() : nullptr;
    const bool wasOpen =
        open != nullptr &&
        std::any_of(stack.begin(), stack.end(),
                    [open](GuiScreen* screen) { return dynamic_cast<IGuiShopScreen*>(screen) == open; });
    IGuiShopScreen* shop = wasOpen ? open : (m_OpenShop ? m_OpenShop() : nullptr);
    const bool openedHere = !wasOpen && shop != nullptr;
    if (shop == nullptr)
        return false;
    // With a cost of 50 and a balance of 20, missing is 30. Nothing here tests whether the balance
    // already covers the cost, so that is up to the caller.
    const LargeNumber missing = cost.Amount() - HudBalance(E_Currency::Hard);
    shop->ShowNotEnoughPopup(missing, openedHere, std::move(onFinished));
    return true;
}

void GuiGameMain::ShowPopup(std::string_view caption, std::string_view text, bool hidePrevious)
{
    // If this popup is already on top, OpenScreen returns it and the new texts go to the same
    // popup. If it is open lower down the result is null and the message is dropped.
    if (auto* popup = OpenScreen<GuiGenericPopup>(hidePrevious))
        popup->SetData(caption, text, false);
}

void GuiGameMain::ShowPopupYesNo(std::string_view caption, std::string_view text,
                                 std::function<void(bool)> onConfirmation)
{
    // When the popup cannot be opened, onConfirmation is dropped without being called.
    if (auto* popup = OpenScreen<GuiGenericPopupYesNo>(true))
        popup->SetData(caption, text, std::move(onConfirmation));
}

bool GuiGameMain::SwitchToMiniGame(E_MiniGame miniGame)
{
    Engine::GameObject* overlay = miniGame == E_MiniGame::Race     ? m_Hud.MiniGameRace
                                  : miniGame == E_MiniGame::Battle ? m_Hud.MiniGameBattle
                                                                   : nullptr;
    // Tested before anything is switched. A valid mini-game whose overlay is absent still hides
    // the bars and returns true.
    if (miniGame != E_MiniGame::Race && miniGame != E_MiniGame::Battle)
        return false;
    if (overlay != nullptr)
        overlay->SetActive(true);
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->GetGameObject().SetActive(false);
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->GetGameObject().SetActive(false);
    return true;
}

void GuiGameMain::SwitchToDefaultMode()
{
    // Which mini-game was shown is not remembered, so both overlays are turned off.
    for (Engine::GameObject* overlay : {m_Hud.MiniGameBattle, m_Hud.MiniGameRace})
    {
        if (overlay != nullptr)
            overlay->SetActive(false);
    }
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->GetGameObject().SetActive(true);
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->GetGameObject().SetActive(true);
}

void GuiGameMain::OnPrestigeChanged(int64_t prestige, int32_t /*textID*/)
{
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->OnPrestigeChanged(prestige);
}

void GuiGameMain::RegisterScrollNotification(IScrollNotificationDock* dock)
{
    if (m_Hud.ScrollNotification != nullptr)
        m_Hud.ScrollNotification->RegisterScrollNotification(dock);
}

void GuiGameMain::RegisterScrollNotification(IScrollNotificationDock* dock, const Currency& price)
{
    if (m_Hud.ScrollNotification != nullptr)
        m_Hud.ScrollNotification->RegisterScrollNotification(dock, price);
}

void GuiGameMain::UnregisterScrollNotification(const IScrollNotificationDock* dock)
{
    if (m_Hud.ScrollNotification != nullptr)
        m_Hud.ScrollNotification->UnregisterScrollNotification(dock);
}

void GuiGameMain::ShowObjective(int32_t text, const Shared::SettingsID& objectiveTown)
{
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->ShowObjective(text, objectiveTown);
}

void GuiGameMain::ShowObjective(std::string_view text, const Shared::SettingsID& objectiveTown)
{
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->ShowObjective(text, objectiveTown);
}

void GuiGameMain::ObjectiveFinished()
{
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->ObjectiveFinished();
}

void GuiGameMain::TriggerCurrencyChangeSound(E_Currency currencyType)
{
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->TriggerCurrencyChangeSound(currencyType);
    // The handler is told even when there is no status bar.
    if (m_CurrencySound)
        m_CurrencySound(currencyType);
}

void GuiGameMain::HideUnncessaryButtons(bool hide)
{
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->HideUnncessaryButtons(hide);
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->HideUnncessaryButtons(hide);
    if (m_Hud.ScrollNotification != nullptr)
        m_Hud.ScrollNotification->HideUnncessaryButtons(hide);
}

void GuiGameMain::ForceShowPiggy()
{
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->ForceShowPiggy();
}

void GuiGameMain::UpdatePiggy(float delay)
{
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->UpdatePiggy(delay);
}

void GuiGameMain::OnActivate()
{
    if (m_Hud.Root != nullptr && !m_Hud.Root->ActiveSelf())
        m_Hud.Root->SetActive(true);
    GuiGame::OnActivate();
    const Shared::SettingsID region = ActiveRegionID();
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->OnRegionActivation(region);
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->OnRegionActivation(region);
}

void GuiGameMain::OnDeactivate()
{
    // The region is asked of the host at the time of the call, before the bars and then the
    // registry are told. The HUD root stays as it is.
    const Shared::SettingsID region = ActiveRegionID();
    if (m_Hud.ActionBar != nullptr)
        m_Hud.ActionBar->OnRegionDeactivation(region);
    if (m_Hud.StatusBar != nullptr)
        m_Hud.StatusBar->OnRegionDeactivation(region);
    GuiGame::OnDeactivate();
}

void GuiGameMain::BackgroundFadeEnable(bool enable, std::optional<std::type_index> screen)
{
    GuiGame::BackgroundFadeEnable(enable, screen);
    // The shop's fade comes on top of the usual one, which the base call has just switched. It
    // shows only if the screen that brought up the fade is exactly the shop class, so a shop
    // opened over an already dimmed screen leaves it off. Both optionals are tested before they
    // are read, and with enable false it goes off whatever the screen.
    if (m_Hud.ScreenFadeShop != nullptr)
        m_Hud.ScreenFadeShop->SetActive(enable && screen && m_ShopType && *screen == *m_ShopType);
}

} // namespace Ostrel::Game
