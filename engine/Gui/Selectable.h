#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector3.h"
#include "engine/Input/PointerEvents.h"
#include "engine/Render/Color.h"
#include "engine/Render/Sprite.h"

namespace Engine
{

class Graphic;
class Image;

// How a control shows its state (normal, pressed, disabled) on its target graphic.
enum class Transition : int32_t
{
    None,
    ColorTint,  // a tint laid over the target graphic, faded in over FadeDuration
    SpriteSwap, // the target image shows the state's sprite
    Scale,      // the target graphic's object (or the control's) is scaled
};

struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

struct SpriteState
{
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

// The state scales of the Scale transition, times the scale the target had when the control woke.
struct ScaleBlock
{
    float normalScale = 1.0f;
    float pressedScale = 0.93f;
    float disabledScale = 1.0f;
};

// Base of the GUI controls (buttons, toggles, sliders, scrollbars, input fields). A control is
// interactable while its own flag is set, it is active and enabled, and every canvas group above it
// allows interaction; only then do presses, clicks and drags act. It is pressed between a pointer
// going down on it and going up, and shows its state through its transition.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    enum class SelectionState : int32_t
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled,
    };

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // The flag, active and enabled, and every canvas group above allowing interaction (checked now).
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return m_SpriteState; }
    void SetSpriteState(SpriteState state);
    const ScaleBlock& Scales() const { return m_Scales; }
    void SetScales(const ScaleBlock& scales);
    // The graphic the transition acts on (by default the graphic on the control's own object).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic as an image, or nullptr.
    Image* GetImage() const;

    bool IsPressed() const { return m_PointerDown && IsInteractable(); }
    SelectionState CurrentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the state made elsewhere (canvas groups, the flag).
    void Update() override;
    void OnCloned(const CloneMap& map) override;

    // Shows a state (at once, or with the transition's fade).
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Shows the current state when it changed (or always, when forced).
    void Refresh(bool instant, bool force = false);

private:
    // The object the scale transition scales.
    Transform& ScaleTarget() const;
    // Interactable as the last canvas update saw the groups (cheap, for the per-frame look).
    bool ShownInteractable() const;
    // Takes back everything a transition showed.
    void ClearTransition();

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    ScaleBlock m_Scales;
    mutable WeakRef<Graphic> m_TargetGraphic;
    bool m_TargetSet = false;
    bool m_PointerDown = false;
    SelectionState m_ShownState = SelectionState::Normal;
    Vector3 m_BaseScale = Vector3::One();
    bool m_BaseScaleTaken = false;
};

} // namespace Engine
