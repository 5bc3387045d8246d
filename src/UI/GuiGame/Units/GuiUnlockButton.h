#pragma once

#include "engine/Core/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

namespace Engine
{
class Animation;
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButton;

// A button of the unit screens whose feature unlocks during play (the captain, repaint and change
// ship buttons). It shows a locked or an unlocked look; when the owner reports the feature newly
// unlocked it plays a short unlock sequence, remembers in the device preference store that the
// feature's tutorial is pending (stage 1), opens the feature's one-time popup once the owner allows
// it (stage 2) and shows a hand over the button until the first unlocked press (stage 0 again).
// Presses go to one listener with the unlocked flag, so the owner decides what a locked press does.
class GuiUnlockButton : public Engine::Component
{
public:
    enum class UnlockState : int32_t
    {
        INIT = 0,
        PREPARE = 1,
        WAIT_FOR_ANIM = 2,
        FINISH = 3,
        DONE = 4,
    };
    // The device preference keys of the stages in use.
    static constexpr const char* CaptainPrefsId = "Captain";
    static constexpr const char* RepaintPrefsId = "Repaint";
    static constexpr const char* ChangeShipPrefsId = "Change Ship";
    static constexpr float PREPARE_TIME = 0.15f;
    static constexpr float ANIM_TIMEOUT = 2.0f;

    using Listener = std::function<void(bool unlocked)>;

    struct Parts
    {
        GuiButton* Button = nullptr;
        Engine::GameObject* Locked = nullptr;
        Engine::GameObject* Unlocked = nullptr;
        Engine::GameObject* LockedStatic = nullptr;
        Engine::Animation* UnlockAnim = nullptr;
        Engine::GameObject* TutorialHand = nullptr;
        Engine::GameObject* Highlight = nullptr;
    };

    GuiUnlockButton() = default;
    GuiUnlockButton(const GuiUnlockButton&) = delete;

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // The owner's start: the unlocked state it shows now and the preference key of its stage.
    void Initialize(bool unlocked, std::string playerPrefsId);
    void Activate(bool unlocked, std::optional<std::type_index> requestedScreen);
    // Shows the button; with no sequence running, shows the look of the owner's state, or starts
    // the unlock sequence when that state changed since the button last showed it.
    void OnActivate(std::optional<std::type_index> requestedScreen);
    void Deactivate() {}
    void Highlight(bool on);
    void AddListener(Listener listener) { m_Listener = std::move(listener); }
    void RemoveListener() { m_Listener = nullptr; }

    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool IsUnlocking() const { return m_UnlockState != UnlockState::DONE; }
    bool TutorialActived() const { return TutorialStage != 0; }
    UnlockState State() const { return m_UnlockState; }

    // The owner's unlocked state (set directly or through Activate).
    bool m_ButtonUnlocked = true;
    // The owner allows the popup and the hand now.
    bool IsTutorialAllowed = true;
    // 0 none, 1 unlocked and popup pending, 2 popup shown and hand pending.
    int32_t TutorialStage = 0;

    // The press (registered on the button when the object starts).
    void OnPress();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StepSequence();
    void FinishTutorial();
    void StoreStage(int32_t stage);
    static float Now();

    Parts m_Parts;
    bool m_OrigButtonUnlocked = true;
    std::optional<std::type_index> m_RequestedScreen;
    Listener m_Listener;
    std::string m_PlayerPrefsId;
    UnlockState m_UnlockState = UnlockState::DONE;
    float m_Timeout = 0.0f;
    int32_t m_PressHandle = 0;
};

} // namespace Ostrel::Game
