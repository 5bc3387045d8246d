#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/Hud/HudServices.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class GuiActionBar;
class GuiBoosterBar;
class GuiFlyovers;
class GuiScreenScrollNotification;
class GuiStatusBar;
class IScrollNotificationDock;

// The mini-games that take over the HUD.
enum class E_MiniGame : int32_t
{
    Battle = 0,
    Race = 1,
};

// The screen manager of the main scene and the single way of game code to the GUI: every main-scene
// screen opens through Instance(). It also owns the HUD over the port and the world map: the status
// bar, the action bar, the booster bar, the off-screen dock indicator, the flying reward texts and
// the two mini-game overlays. While any screen is open the HUD hides its secondary buttons; they
// return when the last screen closes.
// One instance per process: a second one destroys itself; the first is moved to a scene root that
// survives scene loads. While it exists the game's toggles play their clicks through it.
class GuiGameMain : public GuiGame
{
public:
    using CurrencySoundHandler = std::function<void(E_Currency currency)>;

    // The HUD's scene parts (any may be absent).
    struct HudParts
    {
        // The HUD's root: hidden until the first region is activated (the intro plays before).
        Engine::GameObject* Root = nullptr;
        // The darker background shown instead of the usual fade when the shop opens first.
        Engine::GameObject* ScreenFadeShop = nullptr;
        GuiScreenScrollNotification* ScrollNotification = nullptr;
        GuiActionBar* ActionBar = nullptr;
        GuiStatusBar* StatusBar = nullptr;
        GuiBoosterBar* BoosterBar = nullptr;
        // The start points of HUD flyovers.
        Engine::Transform* NotificationPos1 = nullptr;
        Engine::Transform* NotificationPos2 = nullptr;
        Engine::GameObject* MiniGameBattle = nullptr;
        Engine::GameObject* MiniGameRace = nullptr;
    };

    GuiGameMain() = default;
    GuiGameMain(const GuiGameMain&) = delete;

    static GuiGameMain* Instance() { return s_Instance; }

    GuiFlyovers* Flyovers() const { return m_Flyovers; }
    void SetFlyovers(GuiFlyovers* flyovers) { m_Flyovers = flyovers; }
    void SetHudParts(const HudParts& parts) { m_Hud = parts; }
    const HudParts& Hud() const { return m_Hud; }
    // The map button's transform; nullptr without an action bar.
    Engine::Transform* MapButton() const;
    Engine::GameObject* MiniGameBattle() const { return m_Hud.MiniGameBattle; }
    Engine::GameObject* MiniGameRace() const { return m_Hud.MiniGameRace; }
    static Engine::Transform* NotificationPos1();
    static Engine::Transform* NotificationPos2();

    // The shop screen class (a GuiScreen that is an IGuiShopScreen), once the shop exists.
    template <class Shop>
    void SetShopScreen();
    // Opens the shop over everything and, when it opened, scrolls it to the category; the opened
    // shop, or nullptr (no shop, or the shop is open lower in the stack).
    IGuiShopScreen* OpenShop(std::optional<IAPSettings::ECategory> category);
    // How the feedback screen opens, once it exists.
    void SetFeedbackOpener(std::function<void()> opener) { m_OpenFeedback = std::move(opener); }
    void OpenFeedback();

    // The gem shortfall of a purchase: the shop (opened here, or the one already open lower in
    // the stack) offers the first gem pack that covers cost minus the player's gems; onFinished
    // gets whether it was bought, and a shop opened here closes again afterwards. False, without
    // a call of onFinished, when there is no shop.
    bool NotEnoughHardCurrency(const Currency& cost, std::function<void(bool)> onFinished);

    // Opens the generic popup (without a close button) with the texts.
    void ShowPopup(std::string_view caption, std::string_view text, bool hidePrevious);
    // Opens the generic yes/no popup over everything with the texts and the answer callback.
    void ShowPopupYesNo(std::string_view caption, std::string_view text,
                        std::function<void(bool)> onConfirmation);

    // Shows the mini-game's overlay instead of the action and status bars; false (nothing changes)
    // for any other value.
    bool SwitchToMiniGame(E_MiniGame miniGame);
    void SwitchToDefaultMode();
    // The player's prestige changed (textID is not used).
    void OnPrestigeChanged(int64_t prestige, int32_t textID);

    // The off-screen dock indicator's registrations (see GuiScreenScrollNotification).
    void RegisterScrollNotification(IScrollNotificationDock* dock);
    void RegisterScrollNotification(IScrollNotificationDock* dock, const Currency& price);
    // A dock that goes away leaves the indicator.
    void UnregisterScrollNotification(const IScrollNotificationDock* dock);
    // The tutorial objective of a town (its region id).
    void ShowObjective(int32_t text, const Shared::SettingsID& objectiveTown);
    void ShowObjective(std::string_view text, const Shared::SettingsID& objectiveTown);
    void ObjectiveFinished();

    // Asks the status bar's counter of the currency to play its change sound once after its delay,
    // and tells the installed handler (if any).
    void TriggerCurrencyChangeSound(E_Currency currencyType);
    void SetCurrencySoundHandler(CurrencySoundHandler handler) { m_CurrencySound = std::move(handler); }

    // The action bar, the status bar and the off-screen dock indicator hide (true) or restore
    // (false) their secondary buttons.
    void HideUnncessaryButtons(bool hide);
    void ForceShowPiggy();
    void UpdatePiggy(float delay);

    // Around a region switch: the bars follow the region (after the registry's pass on
    // activation, before it on deactivation).
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BackgroundFadeEnable(bool enable, std::optional<std::type_index> screen) override;
    void OnFirstScreenActivated() override { HideUnncessaryButtons(true); }
    void OnAllScreensClosed() override { HideUnncessaryButtons(false); }

private:
    Shared::SettingsID ActiveRegionID();

    static inline GuiGameMain* s_Instance = nullptr;
    GuiFlyovers* m_Flyovers = nullptr;
    HudParts m_Hud;
    CurrencySoundHandler m_CurrencySound;
    std::optional<std::type_index> m_ShopType;
    std::function<IGuiShopScreen*()> m_OpenShop;
    std::function<IGuiShopScreen*()> m_FindShop;
    std::function<void()> m_OpenFeedback;
};

template <class Shop>
void GuiGameMain::SetShopScreen()
{
    m_ShopType = std::type_index(typeid(Shop));
    m_OpenShop = [this]() -> IGuiShopScreen* { return OpenScreen<Shop>(true); };
    m_FindShop = [this]() -> IGuiShopScreen* { return FindScreen<Shop>(); };
}

} // namespace Ostrel::Game
