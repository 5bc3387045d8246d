#pragma once

#include "Simulation/Units/SimStable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Animation;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// One view of a waggon (the side view or the front view), a component on the view's object: its
// anchors for the overlay's boost button and cargo bar, and the cargo pile that grows in stages
// (the children of its cargo object, shown from the first up to the stage the load reaches).
class WaggonVisualState final : public Engine::Component
{
public:
    enum class Type : int32_t
    {
        Left = 0,
        Down = 1,
    };
    static constexpr size_t STAGE_CAPACITY = 10;

    WaggonVisualState() { m_CargoStages.reserve(STAGE_CAPACITY); }
    WaggonVisualState(const WaggonVisualState& other) = default;

    Type m_Type = Type::Left;
    Engine::Transform* m_BoostButtonPos = nullptr;
    Engine::Transform* m_CargoProgressPos = nullptr;
    Engine::Transform* m_Cargo = nullptr;

    void Init();
    void Show(bool show);
    void SetCargo(double cargoProgress01);

    Type VisualType() const { return m_Type; }
    Engine::Transform* BoostButtonPos() const { return m_BoostButtonPos; }
    Engine::Transform* CargoProgressPos() const { return m_CargoProgressPos; }
    int32_t CurrentStage() const { return m_CurrentStage; }
    int32_t CargoStageCount() const { return m_CargoStageCount; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int32_t m_CargoStageCount = 0;
    std::vector<Engine::Transform*> m_CargoStages;
    int32_t m_CurrentStage = -1;
};

// One waggon of the stable, on a pooled instance of the waggon template. It follows one simulated
// waggon by polling: it heads for the target the stable visual chose for the phase, switches
// between its side and front view, plays one clip per phase, eases its clip speed on the dock run
// and the exit, wiggles sideways while it drives off, and shows its load in stages. Main thread
// only.
class WaggonVisual final : public Engine::Component
{
public:
    using Phase = SimStable::SimWaggonPhase;
    static constexpr size_t VIEW_COUNT = 2;

    WaggonVisual() = default;
    WaggonVisual(const WaggonVisual& other) = default;

    std::string m_ArrivalAnim;
    std::string m_ArrivalTurnAnim;
    std::string m_IdleAnim;
    std::string m_RunRightAnim;
    std::string m_RunLeftAnim;
    float m_DockMoveAnimSpeed = 1.0f;
    std::vector<Engine::ParticleSystem*> m_WaggonParticles;
    Engine::Animation* m_Animation = nullptr;

    // The quadratic ease of a run: the eased position, and the clip speed of that moment.
    static float EasyInOut(float ratio01, float& animMoveRatio);
    // The clip speed of a run at progress x: slow at the start and the end, 1 standing still.
    static float Speed(float x);

    void Init();
    void SetCargo(double cargoProgress01);
    void GameUpdate(double deltaTime, double animSpeedup);
    void Synchronize(const SimStable::ISimWaggon& waggon, Engine::Vector3 target, float ratio01);
    void SetNewPhase(const SimStable::ISimWaggon& waggon, Engine::Vector3 target);
    void SwitchVisual(WaggonVisualState::Type newType);

    Engine::Transform* CargoProgressPos() const;
    Engine::Transform* BoostButtonPos() const;
    WaggonVisualState* View(WaggonVisualState::Type type) const { return m_WaggonVisualState[size_t(type)]; }
    WaggonVisualState::Type ActiveType() const { return m_ActiveType; }
    Phase CurrentPhase() const { return m_Phase; }
    const std::string& CurrentAnimation() const { return m_CurrentAnimation; }
    float AnimRatio() const { return m_AnimRatio; }
    double AnimSpeedup() const { return m_AnimSpeedup; }
    Engine::Vector3 RequestedPos() const { return m_RequestedPos; }
    Engine::Vector3 CurrentTarget() const { return m_CurrentTarget; }
    Engine::Vector3 PrevTarget() const { return m_PrevTarget; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void PlayAnim(const std::string& clip, const std::string& next, float nextClipDelay);
    void PlayAnimInternal(const std::string& clip);
    void UpdateAnim(double deltaTime, double speedup);
    void ShowEffects(bool show);
    float ClipLength(const std::string& clip) const;
    Engine::Vector3 Lerp(Engine::Vector3 target, float t) const;

    Engine::Transform* m_Transform = nullptr;
    std::array<WaggonVisualState*, VIEW_COUNT> m_WaggonVisualState{};
    WaggonVisualState::Type m_ActiveType = WaggonVisualState::Type::Down;
    Phase m_Phase = Phase::TravelingOutOfScreen;
    float m_PrevPhaseRatio = -1000.0f;
    Engine::Vector3 m_CurrentTarget;
    Engine::Vector3 m_PrevTarget;
    double m_AnimSpeedup = -1.0;
    std::string m_CurrentAnimation;
    std::string m_NextClip;
    double m_NextClipTimer = -1.0;
    float m_AnimRatio = 1.0f;
    float m_PrevTurnRatio = 1.0f;
    float m_WaggonTravelTimeToEnd = 5.0f;
    Engine::Vector3 m_RequestedPos;
    // Init ran before: the figure came back from the cache.
    bool m_Used = false;
};

// What the stable visual keeps per simulated waggon: the phase it set up the record for, the time
// left in it, the point the waggon heads for (and, unloading, the cargo point of its dock), the
// waggon figure's anchors and the last time it loaded with cargo available.
struct WaggonVisibleInfo
{
    // The phase the record was last set up for; none (-1) when created.
    SimStable::SimWaggonPhase Phase = SimStable::SimWaggonPhase(-1);
    double PhaseRemainingTime = 0.0;
    double PhaseMaxTime = 0.0;
    Engine::Vector3 CurrentTarget;
    Engine::Vector3 CurrentTargetCargo;
    Engine::Transform* GUICargoProgressPivot = nullptr;
    Engine::Transform* GUIBoostButtonPivot = nullptr;
    float LastLoadTime = 0.0f;
};

// The waggon figures of one stable: figure i follows simulated waggon i. Figures are taken from
// the shared template-instance cache on demand and go back to it at Deinit. Main thread only.
class WaggonVisuals final : public Engine::Component
{
public:
    static constexpr size_t CAPACITY = 5;
    using SpeedupFunction = std::function<double(const SimStable::ISimWaggon& waggon)>;

    WaggonVisuals() { m_Waggons.reserve(CAPACITY); }
    WaggonVisuals(const WaggonVisuals& other)
        : Component(other), m_BasicAnimSpeed(other.m_BasicAnimSpeed),
          m_WaggonTemplateName(other.m_WaggonTemplateName)
    {
        m_Waggons.reserve(CAPACITY);
    }

    double m_BasicAnimSpeed = 1.0;

    void Init(std::string templateName) { m_WaggonTemplateName = std::move(templateName); }
    int32_t ActivateNewWaggons(int32_t totalWaggons);
    void Deinit();
    Engine::Transform* GUICargoProgressPivot(int32_t index) const;
    Engine::Transform* GUIBoostButtonPos(int32_t index) const;
    void Synchronize(const std::vector<SimStable::ISimWaggon*>& waggons,
                     const std::vector<WaggonVisibleInfo>& waggonsInfo, double deltaTime,
                     const SpeedupFunction* animSpeedup);

    int32_t ActiveWaggons() const { return int32_t(m_Waggons.size()); }
    const std::vector<WaggonVisual*>& Waggons() const { return m_Waggons; }
    const std::string& WaggonTemplateName() const { return m_WaggonTemplateName; }

private:
    std::vector<WaggonVisual*> m_Waggons;
    std::string m_WaggonTemplateName;
};

} // namespace Ostrel::Game
