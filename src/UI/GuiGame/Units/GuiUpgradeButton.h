#pragma once

#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <functional>
#include <string_view>

class SimUnit;

namespace Engine
{
class GameObject;
class Image;
class Label;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;

// The buy/enhance button pair of the upgrade screen: the price (or a free text) on both, coloured
// by whether the player can pay it, a hide that ordinary refreshes do not undo, and a hint under the
// buy button on a counted schedule kept in the device preference store.
class GuiUpgradeButton : public GuiBehaviour
{
public:
    // The device preference counting the openings that could show the hint.
    static constexpr std::string_view HINTS_PREFS_KEY = "Upgrade button hints";
    // From this count on the hint never shows again.
    static constexpr int32_t HINTS_LIMIT = 1000;
    // The colour factor of a disabled pair.
    static constexpr float DISABLED_FACTOR = 0.9f;

    struct Parts
    {
        // The group holding both buttons (Show hides and shows it).
        Engine::GameObject* Pair = nullptr;
        GuiButton* BuyButton = nullptr;
        Shared::LocalizedText* BuyCaption = nullptr;
        Shared::LocalizedText* BuyPrice = nullptr;
        Shared::LocalizedText* BuyPriceFree = nullptr;
        Engine::Image* BuyPriceImage = nullptr;
        Engine::GameObject* BuyButtonHint = nullptr;
        GuiButton* EnhanceButton = nullptr;
        Shared::LocalizedText* EnhancePrice = nullptr;
        Engine::Image* EnhancePriceImage = nullptr;
    };

    GuiUpgradeButton() = default;
    GuiUpgradeButton(const GuiUpgradeButton&) = delete;

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // The buy button's transform: the tutorial's anchor.
    Engine::Transform* BuyButtonPosTransform_Tutorial() const;
    bool BuyButtonFastAutorepeatActive() const;

    // The same click listener on both buttons (one at a time; a new one replaces it).
    void AddListener(std::function<void()> listener);
    void RemoveListener();

    // At an opening: buy shown, enhance hidden, the hint decision and the special hide cleared.
    void Prepare();
    void SwitchToNormalMode();
    void SwitchToEnhancedMode();
    // An invalid currency or a zero amount shows the free text and no price picture on both.
    void SetPrice(const Currency& price);
    // With specialOffFlag a hide lasts until a Show(true, true) or Prepare; without it nothing
    // changes while such a hide lasts.
    void Show(bool show, bool specialOffFlag);
    bool IsShown() const;
    // Both buttons' interactable state and the colours: white price and the caption's own colour,
    // or both times DISABLED_FACTOR over red and the caption's colour.
    void Enable(bool enable);
    // The hint under the buy button, counted per opening (see HINTS_PREFS_KEY).
    void UpdateBuyHint(SimUnit& unit, bool allowHint);

    static bool HintOnCount(int32_t count)
    {
        return count == 0 || count % 200 == 0 || (count <= 100 && count % 30 == 0);
    }
    static Engine::Color Scaled(Engine::Color color, float factor)
    {
        return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
    }

private:
    Parts m_Parts;
    std::function<void()> m_Listener;
    int32_t m_BuyHandle = 0;
    int32_t m_EnhanceHandle = 0;
    Engine::Color m_BuyCaptionOrigColor = Engine::Color::White();
    bool m_BuyCaptionOrigColorInitialized = false;
    bool m_BuyHintShowed = false;
    bool m_SpecialOffFlag = false;
};

} // namespace Ostrel::Game
