/*
 * Offers one action through two buttons that take each other's place and run the same stored
 * listener. The owner binds it with AddListener, calls Prepare at an opening, and then sets
 * visibility, price, hint and mode at its refreshes, with Enable following what the player can do
 * now. Between calls the class remembers the listener handles, a special hide, the caption's first
 * colour and whether this opening's hint was decided. The hint's counter is kept in the
 * preferences, so it outlasts the screen.
 */
#include "UI/GuiGame/Units/GuiUpgradeButton.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefs.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

namespace
{
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

template <class T>
void SetShown(T* component, bool shown)
{
    if (component != nullptr)
        SetShown(&component->GetGameObject(), shown);
}

// The data of the level after the next, as the unit's kind computes it.
SimData LevelAfterNext(const SimUnit& unit)
{
    // For a unit at level 10 the record is computed with level 11, and UpdateBuyHint reads the
    // NextLevelCost of that record. A unit that is neither a stable nor a dock takes the
    // production formula.
    const int32_t level = unit.Level() + 1;
    if (const auto* stable = dynamic_cast<const SimStable*>(&unit))
        return SimUtils::ComputeStableSimData(unit.Settings(), level, stable->ActiveDocks());
    if (dynamic_cast<const SimDock*>(&unit) != nullptr)
        return SimUtils::ComputeDockSimData(unit.Settings(), level, unit.UnitIndex());
    return SimUtils::ComputeProductionSimData(unit.Settings(), level);
}
} // namespace

Engine::Transform* GuiUpgradeButton::BuyButtonPosTransform_Tutorial() const
{
    return m_Parts.BuyButton != nullptr ? &m_Parts.BuyButton->GetTransform() : nullptr;
}

bool GuiUpgradeButton::BuyButtonFastAutorepeatActive() const
{
    return m_Parts.BuyButton != nullptr && m_Parts.BuyButton->FastAutorepeatActive();
}

void GuiUpgradeButton::AddListener(std::function<void()> listener)
{
    // The old handles must be given back before new ones overwrite them, or the earlier
    // registrations would stay on the buttons.
    RemoveListener();
    m_Listener = std::move(listener);
    auto call = [this]
    {
        if (m_Listener)
            m_Listener();
    };
    if (m_Parts.BuyButton != nullptr)
        m_BuyHandle = m_Parts.BuyButton->AddListener(call);
    if (m_Parts.EnhanceButton != nullptr)
        m_EnhanceHandle = m_Parts.EnhanceButton->AddListener(call);
}

void GuiUpgradeButton::RemoveListener()
{
    if (m_Parts.BuyButton != nullptr && m_BuyHandle != 0)
        m_Parts.BuyButton->RemoveListener(m_BuyHandle);
    if (m_Parts.EnhanceButton != nullptr && m_EnhanceHandle != 0)
        m_Parts.EnhanceButton->RemoveListener(m_EnhanceHandle);
    m_BuyHandle = 0;
    m_EnhanceHandle = 0;
    m_Listener = nullptr;
}

void GuiUpgradeButton::Prepare()
{
    // Clearing the special hide below does not show the pair again; it just lets the next ordinary
    // Show take effect.
    SwitchToNormalMode();
    m_BuyHintShowed = false;
    m_SpecialOffFlag = false;
}

void GuiUpgradeButton::SwitchToNormalMode()
{
    SetShown(m_Parts.BuyButton, true);
    SetShown(m_Parts.EnhanceButton, false);
}

void GuiUpgradeButton::SwitchToEnhancedMode()
{
    SetShown(m_Parts.BuyButton, false);
    SetShown(m_Parts.EnhanceButton, true);
}

void GuiUpgradeButton::SetPrice(const Currency& price)
{
    // The free label belongs to the buy button; on the enhance button a free price simply hides
    // the amount and its picture.
    const bool free = price.Type() == E_Currency::Invalid || price.Amount().IsZero();
    SetShown(m_Parts.BuyPrice, !free);
    SetShown(m_Parts.BuyPriceImage, !free);
    SetShown(m_Parts.BuyPriceFree, free);
    SetShown(m_Parts.EnhancePrice, !free);
    SetShown(m_Parts.EnhancePriceImage, !free);
    if (free)
        return;
    const std::string text = GuiStringBuilder::Get(price.Amount(), true, false);
    const Sprite sprite = GuiUtils::GetImage(price);
    for (Shared::LocalizedText* label : {m_Parts.BuyPrice, m_Parts.EnhancePrice})
    {
        if (label != nullptr)
            label->SetText(text);
    }
    for (Engine::Image* image : {m_Parts.BuyPriceImage, m_Parts.EnhancePriceImage})
    {
        if (image != nullptr)
            image->SetSpritePath(sprite);
    }
}

void GuiUpgradeButton::Show(bool show, bool specialOffFlag)
{
    Engine::GameObject* pair = m_Parts.Pair != nullptr ? m_Parts.Pair : &GetGameObject();
    if (specialOffFlag)
    {
        // A special hide sets the flag and a special show clears it. After Show(false, true), a
        // refresh calling Show(true, false) stops at the test below and the pair stays hidden.
        m_SpecialOffFlag = !show;
        SetShown(pair, show);
        return;
    }
    if (m_SpecialOffFlag)
        return;
    SetShown(pair, show);
}

bool GuiUpgradeButton::IsShown() const
{
    const Engine::GameObject* pair = m_Parts.Pair != nullptr ? m_Parts.Pair : &GetGameObject();
    return pair->ActiveSelf();
}

void GuiUpgradeButton::Enable(bool enable)
{
    for (GuiButton* button : {m_Parts.BuyButton, m_Parts.EnhanceButton})
    {
        if (button != nullptr)
            button->SetInteractable(enable);
    }
    // The caption's colour is read once, before any dimming. Reading it at every call would dim
    // the dimmed colour again: 0.9, then 0.81, and so on.
    if (!m_BuyCaptionOrigColorInitialized && m_Parts.BuyCaption != nullptr)
    {
        m_BuyCaptionOrigColor = m_Parts.BuyCaption->GetColor();
        m_BuyCaptionOrigColorInitialized = true;
    }
    const Engine::Color price =
        enable ? Engine::Color::White() : Scaled(Engine::Color::Red(), DISABLED_FACTOR);
    const Engine::Color caption =
        enable ? m_BuyCaptionOrigColor : Scaled(m_BuyCaptionOrigColor, DISABLED_FACTOR);
    for (Shared::LocalizedText* label : {m_Parts.BuyPrice, m_Parts.EnhancePrice})
    {
        if (label != nullptr)
            label->SetColor(price);
    }
    if (m_Parts.BuyCaption != nullptr)
        m_Parts.BuyCaption->SetColor(caption);
}

void GuiUpgradeButton::UpdateBuyHint(SimUnit& unit, bool allowHint)
{
    const IGameUnlocks& unlocks = GameServices::Unlocks();
    if (!allowHint || !unlocks.ShipRepaintUnlocked() || !unlocks.ShipChangeUnlocked())
    {
        SetShown(m_Parts.BuyButtonHint, false);
        return;
    }
    const int32_t count = Engine::Prefs::GetInt(HINTS_PREFS_KEY, 0);
    // The hint needs money well beyond this upgrade: with a cost of 100 and a following cost of
    // 20, the player must own 100 + 20 * 10 = 300.
    const Currency sum = unit.UpgradeCost() + LevelAfterNext(unit).NextLevelCost * LargeNumber(10);
    if (count >= HINTS_LIMIT || !GameServices::User()->HasEnough(sum))
    {
        SetShown(m_Parts.BuyButtonHint, false);
        return;
    }
    // Later refreshes keep the first decision. If a test above has hidden the hint since then, it
    // stays hidden until Prepare.
    if (m_BuyHintShowed)
        return;
    m_BuyHintShowed = true;
    // Below the limit this shows the hint at counts 0, 30, 60, 90, 200, 400, 600 and 800. The
    // count rises even when the hint stays hidden, or the schedule would stop at 1.
    SetShown(m_Parts.BuyButtonHint, HintOnCount(count));
    Engine::Prefs::SetInt(HINTS_PREFS_KEY, count + 1);
}

} // namespace Ostrel::Game
