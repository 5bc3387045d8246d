#pragma once

#include "UI/GuiGame/GuiListenerList.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector3.h"
#include "engine/Gui/Button.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{
class AudioClip;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// When a button acts: on the press, on the press and again while held, on the release over it, or
// on the release after a short visual press.
enum class ButtonInteraction : int32_t
{
    OnPress = 0,
    OnPressAutorepeat = 1,
    OnRelease = 2,
    OnReleaseIgnorePress = 3,
};

// The one button of the game: the toolkit's button (its states, transitions and its own click
// event stay) with four interaction modes, a press-scale effect, a click sound, click statistics and
// a global restriction that lets the tutorial allow exactly one button. Game code listens through
// AddListener (clicks, as the mode drives them) and AddReleaseListener (releases).
//
// A hold in OnPressAutorepeat mode clicks one delayed-listener wait after the press, repeats one
// repeat delay after it, four more times one interval apart and then one fast interval apart; the
// waits are timed waits quantised to hundredths (0.09 s, 0.31 s, 0.11 s, 0.04 s by default).
class GuiButton : public Engine::Button
{
public:
    static constexpr float AUTOREPEAT_DELAY = 0.3f;
    static constexpr int32_t AUTOREPEAT_FAST_LIMIT = 4;
    static constexpr float AUTOREPEAT_INTERVAL = 0.1f;
    static constexpr float AUTOREPEAT_FAST_INTERVAL = 0.0333f;
    // The wait of the delayed click after a press, and of the visual press after a release.
    static constexpr float DELAYED_LISTENER_TIME = 0.08f;
    static constexpr float VISUAL_PRESS_TIME = 0.1f;
    static constexpr float DEFAULT_PRESS_SCALE = 0.93f;

    using Listener = std::function<void()>;

    explicit GuiButton(ButtonInteraction interaction = ButtonInteraction::OnRelease)
        : m_Iteraction(interaction)
    {
    }
    // A copy has the same settings and no listeners.
    GuiButton(const GuiButton& other);

    // While set, only the button on this transform reacts to pointer and submit events (the
    // tutorial's one allowed button).
    static Engine::Transform* EnabledTransform() { return s_EnabledTransform; }
    static void SetEnabledTransform(Engine::Transform* transform) { s_EnabledTransform = transform; }
    // The next pointer release of any button is swallowed (set while the world map is dragged).
    static bool IgnoreNextRelease() { return s_IgnoreNextRelease; }
    static void SetIgnoreNextRelease(bool ignore) { s_IgnoreNextRelease = ignore; }
    // Both back to unset (between tests).
    static void ResetStatics();

    // Click listeners and release listeners; each add answers a handle for its removal.
    int32_t AddListener(Listener listener);
    void RemoveListener(int32_t handle);
    int32_t AddReleaseListener(Listener listener);
    void RemoveReleaseListener(int32_t handle);
    size_t ListenerCount() const { return m_Listeners.Count(); }
    size_t ReleaseListenerCount() const { return m_ReleaseListeners.Count(); }

    // One click: the active town's click counter, the analytics hook, then every click listener
    // registered when it fires, in registration order.
    virtual void UniveralListener();
    // Every release listener registered when it fires, in registration order.
    virtual void UniveralReleaseListener();
    // Plays the click sound through the main screen manager while the button is active and
    // interactable.
    void PlayClickSound();

    // True while the press routine runs and more than AUTOREPEAT_FAST_LIMIT repeats were made in
    // this hold (the upgrade screens then buy two levels a repeat).
    bool FastAutorepeatActive() const;
    int32_t Autorepeats() const { return m_Autorepeats; }

    // Settings (scene content).
    ButtonInteraction Interaction() const { return m_Iteraction; }
    void SetInteraction(ButtonInteraction interaction) { m_Iteraction = interaction; }
    const std::shared_ptr<Engine::AudioClip>& ClickSound() const { return m_ClickSound; }
    void SetClickSound(std::shared_ptr<Engine::AudioClip> clip) { m_ClickSound = std::move(clip); }
    float PressScale() const { return m_PressScale; }
    void SetPressScale(float scale) { m_PressScale = scale; }
    bool UsePressScaleEffect() const { return m_UsePressScaleEffect; }
    void SetUsePressScaleEffect(bool use) { m_UsePressScaleEffect = use; }
    // Used instead of the constants when above 0.
    void SetAutorepeatOverrides(float delay, float interval, float fastInterval);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLockedOut() const;
    Engine::Transform& ScaleTarget() const;
    void TakeInitScale();
    void PressScaleEffect(bool activate);
    // Puts back the scale a press changed; a scale the press did not set is left alone.
    void RestoreScale();
    void StopRoutine(Engine::RoutineHandle& handle);
    bool IsRunning(Engine::RoutineHandle handle) const;

    Engine::Routine PressRoutine(bool autorepeat);
    Engine::Routine DelayedListener();
    Engine::Routine VisualPress();

    std::shared_ptr<Engine::AudioClip> m_ClickSound;
    ButtonInteraction m_Iteraction;
    float m_PressScale = DEFAULT_PRESS_SCALE;
    bool m_UsePressScaleEffect = true;
    float m_AutorepeatDelayOverride = -1.0f;
    float m_AutorepeatIntervalOverride = -1.0f;
    float m_AutorepeatFastIntervalOverride = -1.0f;
    Engine::Vector3 m_InitScale = Engine::Vector3::One();
    bool m_PressScaleShown = false;
    GuiListenerList<> m_Listeners;
    GuiListenerList<> m_ReleaseListeners;
    int32_t m_Autorepeats = 0;
    bool m_Held = false;
    // The toolkit's click that follows a swallowed release is swallowed too.
    bool m_SwallowClick = false;
    Engine::RoutineHandle m_Pressed;
    Engine::RoutineHandle m_DelayedListener;
    Engine::RoutineHandle m_VisualPress;

    static inline Engine::Transform* s_EnabledTransform = nullptr;
    static inline bool s_IgnoreNextRelease = false;
};

} // namespace Ostrel::Game
