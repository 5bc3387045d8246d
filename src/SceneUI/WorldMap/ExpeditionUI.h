#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/PointerEvents.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace Engine
{
class Animation;
class GameObject;
class MeshText;
class SpriteRenderer;
} // namespace Engine

namespace Ostrel::Game
{
class I_Expedition;
}

namespace SceneUI
{

class IWorldMapUIHost;

// One destination slot around a town on the world map: it shows the expedition that occupies the
// slot in one of four parts (locked with the town's fleet against the ships needed, available, in
// progress with its time left, finished) and hides itself while the slot is empty. A locked
// expedition that becomes available plays the unlock animation while the map is shown (at the
// next opening when it happened elsewhere). A tap opens the expedition's detail screen; when the
// player sent it from there, the notice that it was sent opens 0.25 s after the screen closed.
// Main thread only.
class ExpeditionUI final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    enum class Part : int32_t
    {
        None = 0,
        Locked = 1,
        Available = 2,
        InProgress = 3,
        Finished = 4,
    };
    // The slots around a town's pin, marker-local: two on its left (its part takes the right, its
    // name the bottom) and one up on its right, over its part; each with its expedition's name
    // above and its label below clear of the others' and above the HUD's action bar in the map's
    // first view.
    static constexpr Engine::Vector2 SLOT_OFFSETS[] = {
        {-200.0f, -40.0f}, {-200.0f, 140.0f}, {190.0f, 250.0f}};
    static constexpr int32_t SLOTS = int32_t(std::size(SLOT_OFFSETS));
    static constexpr Engine::Vector2 SIZE{112.0f, 112.0f};
    static constexpr float REPEAT_STEP = 0.2f;
    static constexpr float SENT_POPUP_DELAY = 0.25f;
    static constexpr uint32_t LOCKED_COLOR = 0xe6564a;
    static constexpr uint32_t UNLOCKED_COLOR = 0x7cc26b;

    ExpeditionUI() = default;
    ExpeditionUI(const ExpeditionUI&) = delete;

    // The marker of a slot under a town's pin (hidden until it shows an expedition).
    static ExpeditionUI& Build(Engine::GameObject& pin, int32_t slot, IWorldMapUIHost* host);

    // The expedition of the slot (nullptr empties it).
    void SetData(Ostrel::Game::I_Expedition* expedition);
    void OnWorldMapActivation();
    void OnWorldMapDeactivation();
    void OnLanguageChanged();
    // One frame of world-map time.
    void GameUpdate(float deltaTime);
    // A tap that is not the end of a drag: false when no screen opened.
    bool Tap();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static Part PartOf(const Ostrel::Game::I_Expedition* expedition);
    Part Shown() const { return m_State; }
    Ostrel::Game::I_Expedition* Expedition() const { return m_Expedition; }
    bool Transitioning() const { return m_Transition; }
    // The label of the shown part (the fleet's "{0} / {1}" or the time left) and how often the
    // time label was written.
    std::string Label() const;
    int32_t TimeLabelWrites() const { return m_TimeLabelWrites; }
    // The expedition's name under the marker (empty while the slot is empty).
    std::string ExpeditionName() const;
    bool LabelInUnlockedColor() const { return m_Enough; }

private:
    Engine::GameObject* PartObject(Part part) const;
    void Fill(Part part);
    void FillName();
    void FillLocked();
    void FillInProgress();
    void PutUp(Part part);
    void TakeDown();
    void UpdateState();
    void StartTransition();
    void FinishTransition();
    bool MapActive() const;

    IWorldMapUIHost* m_Host = nullptr;
    Ostrel::Game::I_Expedition* m_Expedition = nullptr;
    Part m_State = Part::None;
    Part m_StateNext = Part::None;
    bool m_Transition = false;
    bool m_Enough = false;
    int32_t m_LastRemainingTime = 0;
    int32_t m_TimeLabelWrites = 0;
    float m_Time2Update = std::numeric_limits<float>::infinity();
    float m_RepeatTimer = 0.0f;
    // The sent notice waits this long (negative: none pending).
    float m_SentTimer = -1.0f;
    Engine::GameObject* m_Body = nullptr;
    Engine::GameObject* m_Parts[5] = {};
    Engine::MeshText* m_Name = nullptr;
    Engine::MeshText* m_LockedLabel = nullptr;
    Engine::SpriteRenderer* m_LockedBar = nullptr;
    Engine::MeshText* m_TimeLabel = nullptr;
    Engine::SpriteRenderer* m_TimeBar = nullptr;
    Engine::Animation* m_UnlockAnimation = nullptr;
};

} // namespace SceneUI
