#pragma once

#include "engine/Core/Vector3.h"
#include "engine/Gui/Toggle.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
class Transform;
} // namespace Engine

// The game's on/off switch: a GUI toggle that shrinks while pressed and plays a click sound.
// While EnabledTransform is set, only the toggle on that transform reacts to presses and clicks
// (a tutorial step that allows one control).
class GuiToggle : public Engine::Toggle
{
public:
    static constexpr float DEFAULT_PRESS_SCALE = 0.93f;

    // Plays a sound clip once through the screen manager, with pitch variation when asked; the
    // screen framework installs it while the main screen manager exists.
    using SoundPlayer = std::function<void(std::string_view clip, bool variatePitch)>;

    explicit GuiToggle(std::string clickSound = {}, float pressScale = DEFAULT_PRESS_SCALE)
        : m_ClickSound(std::move(clickSound)), m_PressScale(pressScale)
    {
    }
    GuiToggle(const GuiToggle&) = default;

    static Engine::Transform* EnabledTransform() { return m_EnabledTransform; }
    static void SetEnabledTransform(Engine::Transform* transform) { m_EnabledTransform = transform; }
    static void SetSoundPlayer(SoundPlayer player) { SoundPlayerSlot() = std::move(player); }

    const std::string& ClickSound() const { return m_ClickSound; }
    float PressScale() const { return m_PressScale; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit() override;
    void PlayClickSound() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // True while EnabledTransform names another transform.
    bool IsLockedOut() const;
    static SoundPlayer& SoundPlayerSlot();

    std::string m_ClickSound;
    float m_PressScale;
    Engine::Vector3 m_InitScale = Engine::Vector3::One();
    static inline Engine::Transform* m_EnabledTransform = nullptr;
};
