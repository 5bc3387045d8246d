#pragma once

#include "Features/Boosters/BoostersPanelView.h"
#include "Port/UnitPanelBoosters.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <array>
#include <memory>

namespace Engine
{
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{
class IDockHints;
}

namespace SceneUI
{

class ManualBoostersUI;
class SimpleButtonUI;

// The drawn manual boosters panel of a unit overlay: three round buttons (a ready booster's
// picture; a tap starts every ready booster) and three small indicators in their places (the
// booster's picture inside a ring whose fill is the remaining part of its run, gold, or of its
// cooldown, blue). The floating texts rise from the buttons as MANUAL_BOOSTER flyovers. The booster
// hand hint stands at a ready button, through the hand hints of the port world's host; the panel
// answers only for the hand it showed itself (another unit's panel uses the same button indices),
// and its hand goes when the panel does.
class ManualBoostersPanel final : public Ostrel::Game::IManualBoostersPanel, public BoostersPanelView
{
public:
    static constexpr const char* ART_BUTTON = "Art/SceneUI/BoosterButton";
    static constexpr const char* ART_INDICATOR = "Art/SceneUI/BoosterIndicator";
    static constexpr const char* ART_RING = "Art/SceneUI/BoosterRing";
    static constexpr float SLOT_SPACING = 88.0f;
    static constexpr float BUTTON_SIZE = 84.0f;
    static constexpr float INDICATOR_SIZE = 66.0f;
    // The ring's tints and the indicator's opacity, running and cooling.
    static constexpr Engine::Color RING_ACTIVE{0.969f, 0.788f, 0.282f, 1.0f};
    static constexpr Engine::Color RING_COOLDOWN{0.247f, 0.655f, 0.788f, 1.0f};
    static constexpr Engine::Color IMAGE_COOLDOWN{0.7f, 0.7f, 0.7f, 1.0f};
    // Where the hand hint's tip taps, from the button's middle (world units): just under it.
    static constexpr Engine::Vector3 HINT_OFFSET{0.0f, -55.0f, 0.0f};

    // The panel's row centred at position under parent (a unit overlay's canvas).
    ManualBoostersPanel(Engine::Transform& parent, Engine::Vector2 position);
    ~ManualBoostersPanel() override;

    void Activate(::SimUnit* unit) override;
    void Deactivate() override;
    bool IsActive() const override;
    void SetVisible(bool visible) override;
    void Update(float deltaTime) override;

    void ShowButton(int32_t index, const Booster& booster) override;
    void HideButton(int32_t index) override;
    void ShowIndicator(int32_t index, const Booster& booster, bool cooldown) override;
    void SetIndicatorFill(int32_t index, float fraction) override;
    void HideIndicator(int32_t index) override;
    void ShowFlyover(int32_t index, std::string_view text) override;
    std::string EffectText(int32_t textId) override;
    bool CanShowHint() override;
    bool HintShownFor(int32_t index) override;
    void ShowHint(int32_t index) override;
    void CancelHint(int32_t index) override;
    void FinishHint(int32_t index) override;

    // The drawn parts of a slot, for the overlay's tests.
    struct Slot
    {
        SimpleButtonUI* Button = nullptr;
        Engine::Image* ButtonIcon = nullptr;
        Engine::GameObject* Indicator = nullptr;
        Engine::Image* IndicatorIcon = nullptr;
        Engine::Image* Ring = nullptr;
    };
    const Slot& SlotAt(int32_t index) const { return m_Slots[size_t(index)]; }
    ManualBoostersUI& Rules() { return *m_UI; }

private:
    void BuildSlot(int32_t index, Engine::Transform& row);
    Ostrel::Game::IDockHints& Hints() const;

    Engine::Transform& m_Parent;
    Engine::GameObject* m_Row = nullptr;
    // The button index whose hand this panel showed; -1 for none.
    int32_t m_HintIndex = -1;
    std::array<Slot, 3> m_Slots{};
    std::unique_ptr<ManualBoostersUI> m_UI;
};

} // namespace SceneUI
