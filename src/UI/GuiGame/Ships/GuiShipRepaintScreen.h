#pragma once

#include "Plugins/AdSlot/AdButtons.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"

#include <array>
#include <cstdint>
#include <memory>

class SimDock;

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
class GuiGame;
class GuiShipPicture;
class IDockShipVisual;

// The screen on which the player gives a dock's ship new colours: random hull and sail colours
// (and, for an exclusive ship, its default colours back) are previewed on a picture of the ship,
// and the preview is applied for free (the player's first repaint, every repaint of a VIP, an
// exclusive ship going back to its default colours), for the ship's repaint price, or for a
// rewarded ad. Nothing reaches the dock before a repaint is applied.
class GuiShipRepaintScreen : public GuiScreen
{
public:
    struct Parts
    {
        GuiShipPicture* GuiSprite = nullptr;
        Engine::GameObject* Particle = nullptr;
        Engine::GameObject* NormalBackground = nullptr;
        Engine::GameObject* ExclusiveBackground = nullptr;
        Shared::LocalizedText* ShipName = nullptr;
        Engine::GameObject* RepaintedCaption = nullptr;
        GuiButton* ResetButton = nullptr;
        GuiButton* RandomHullButton = nullptr;
        GuiButton* RandomSailsButton = nullptr;
        GuiButton* CloseButton = nullptr;
        GuiButton* BuyButton = nullptr;
        Shared::LocalizedText* BuyButtonPrice = nullptr;
        Engine::Image* BuyButtonPriceImage = nullptr;
        GuiButton* AdsButton = nullptr;
        Engine::GameObject* AdsNoAvailImage = nullptr;
        GuiButton* FreeButton = nullptr;
        GuiButton* FreeButtonVIP = nullptr;
    };

    explicit GuiShipRepaintScreen(Parts parts) : m_Parts(parts) {}
    GuiShipRepaintScreen(const GuiShipRepaintScreen&) = delete;

    // Opens the screen for the dock's ship (hiding the screen below when hidePrevious) and sets it
    // up; null when the manager has no such screen or one is lower in the stack.
    static GuiShipRepaintScreen* Show(GuiGame& gui, SimDock& dock, IDockShipVisual& visual,
                                      bool hidePrevious = true);

    void OnPreopen() override;
    void OnClosed() override;
    // The ad button's state follows the ads service while the screen is on top.
    void OnUpdate(float deltaTime) override;

    // The preview starts as the dock's ship in its current colours. The dock must have a ship.
    void SetData(SimDock& simDock, IDockShipVisual& visual);
    // Refreshes buttons, picture and price; shipChanged after a preview change.
    void OnDataSet(bool shipChanged);
    void OnHullRandom();
    void OnSailsRandom();
    void OnReset();
    void OnExclusiveBuy();
    void OnAds();
    void OnFreeRepaint();
    void DoRepaint();

    // Whether the preview would be applied for free now.
    bool IsFree() const;
    const ShipBuilder::ShipVariant& Preview() const { return m_ShipVariant; }
    // A paid repaint is waiting for the purchase's answer.
    bool PurchasePending() const { return m_PurchasePending; }
    const AdsButtonState& AdsState() const { return m_AdsState; }
    const Parts& GetParts() const { return m_Parts; }

private:
    // Ends once the ad button reports an ad ready, hiding the no-ad image.
    Engine::Routine CheckAdsReady();
    void ShowPaidButtons(bool show);
    // The repaint of ship on visual is applied: counted and written to the dock.
    static void ApplyRepaint(IDockShipVisual& visual, const ShipBuilder::ShipVariant& ship);
    // The screen's part of a repaint: the particle and the caption.
    void ShowRepainted();
    void OnRepaintAnswered(EPurchaseResult result, bool paid);
    void RepaintForFreeAfterAd(bool rewarded);

    Parts m_Parts;
    SimDock* m_SimDock = nullptr;
    IDockShipVisual* m_DockVisual = nullptr;
    ShipBuilder::ShipVariant m_ShipVariant;
    AdsButtonState m_AdsState;
    Engine::RoutineHandle m_CheckAds;
    bool m_PurchasePending = false;
    std::array<int32_t, 8> m_Handles{};
    // Lets an answer that arrives after the screen is gone leave it alone.
    std::shared_ptr<GuiShipRepaintScreen*> m_Alive = std::make_shared<GuiShipRepaintScreen*>(this);
};

} // namespace Ostrel::Game
