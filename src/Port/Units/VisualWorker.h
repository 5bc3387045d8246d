#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/SimWorkerPhase.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ISimWorker;
class SimDock;

namespace Engine
{
class Animation;
class GameObject;
class SortingGroup;
class SpriteRenderer;
class Sprite;
} // namespace Engine

namespace Ostrel::Game
{

class CommoditySettings;

// One porter of the port scene, on a pooled instance of a worker template. It follows one
// simulated worker by polling: where it stands or walks (interpolated by the phase's progress
// between its load, unload and idle points), which clip it plays, which way it faces, the floating
// cargo text at loading or unloading, a smile after the player pushed cargo by hand and a confused
// gesture after a failed manual activation. An invisible figure keeps its clip player stopped and
// only remembers the clip to play. Main thread only.
class VisualWorker final : public Engine::Component
{
public:
    enum class AnimState : int32_t
    {
        NONE = 0,
        IDLE = 1,
        LOAD = 2,
        UNLOAD = 3,
        WALK_CARGO = 4,
        WALK_WITHOUT_CARGO = 5,
        CONFUSED = 6,
    };

    // Seconds a smile stays.
    static constexpr float SMILE_TIME = 5.0f;
    // The phase memory of a figure that has seen no phase.
    static constexpr SimWorkerPhase NO_PHASE = SimWorkerPhase(1000);
    // Idle clips are named with this prefix; going from one idle clip to another starts at 0.
    static constexpr std::string_view IDLE_PREFIX = "Worker_idle";
    // Where the cargo text rises, from the figure.
    static constexpr Engine::Vector3 FLYOVER_OFFSET{80.0f, 100.0f, 0.0f};

    VisualWorker() = default;
    VisualWorker(const VisualWorker& other) = default;

    bool ShowFlyoversOnLoad = false;
    bool LoadFlyoverMinusSign = false;
    bool ShowFlyoversOnUnload = false;
    bool UnloadFlyoverMinusSign = false;
    const CommoditySettings* FlyoverCommodity = nullptr;
    bool IsActive = false;
    Engine::Vector3 LoadPos;
    Engine::Vector3 UnloadPos;
    Engine::Vector3 IdlePos;

    // The template's parts (set by the template builder; copies follow their instance).
    Engine::Animation* m_Animation = nullptr;
    Engine::GameObject* m_Smajlik = nullptr;
    Engine::SortingGroup* m_SortingGroup = nullptr;
    bool m_LoadIsLeft = false;
    std::vector<std::string> m_IdleAnims;
    std::string m_LoadAnim;
    std::string m_UnloadAnim;
    std::string m_RunNoCargoAnim;
    std::string m_RunCargoAnim;
    std::string m_ConfusedAnim;

    // Takes the points, stands at idlePos and switches on. A reused figure forgets the phase it
    // followed before, so it enters its worker's phase afresh from where it stands.
    void Init(Engine::Vector3 loadPos, Engine::Vector3 unloadPos, Engine::Vector3 idlePos);
    void SetPosition(Engine::Vector3 loadPos, Engine::Vector3 unloadPos, Engine::Vector3 idlePos);
    void SetActive(bool setActive);
    void SetSortingGroupIndex(int32_t index);
    void ShowSmile(bool show);
    void PlayConfusedAnim();
    void GameUpdate(double deltaTime, double animSpeedup);
    // Follows the worker; capacityPerWorker < 0 shows the worker's own last cargo.
    void Synchronize(const ISimWorker& simWorker, const LargeNumber& capacityPerWorker);
    void NewPhase(const ISimWorker& simWorker, SimWorkerPhase newPhase, const LargeNumber& capacityPerWorker);
    bool IsVisible() const;
    void RotateLeft();
    void RotateRight();

    SimWorkerPhase Phase() const { return m_Phase; }
    AnimState CurrentAnimState() const { return m_CurrentAnimState; }
    AnimState NextAnimState() const { return m_NextAnimState; }
    double NextAnimStateTimer() const { return m_NextAnimStateTimer; }
    const std::string& CurrentAnim() const { return m_CurrentAnim; }
    double AnimSpeedup() const { return m_AnimSpeedup; }
    float HideSmileTime() const { return m_HideSmileTime; }
    bool FacesLeft() const;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void UpdateAnim(double deltaTime, double speedup);
    void PlayAnimWithVisibilityCheck(AnimState state, AnimState nextState, float nextClipDelay);
    void PlayAnimInternal(const std::string& clip);
    // Plays clip (which may be m_CurrentAnim itself), from a random time when randomStart.
    void PlayClip(const std::string& clip, bool randomStart);
    const std::string& GetClip(AnimState animation) const;
    float ClipLength(const std::string& clip) const;
    void ShowCargoText(bool minusSign, const LargeNumber& cargo) const;

    Engine::Transform* m_Transform = nullptr;
    int32_t m_DefaultSortingOrder = 0;
    SimWorkerPhase m_Phase = NO_PHASE;
    float m_PrevPhaseRatio = -1000.0f;
    double m_AnimSpeedup = -1.0;
    AnimState m_CurrentAnimState = AnimState::NONE;
    std::string m_CurrentAnim;
    AnimState m_NextAnimState = AnimState::NONE;
    double m_NextAnimStateTimer = -1.0;
    float m_HideSmileTime = -1.0f;
};

// The porters that shuttle between one load point and one unload point: figure i follows simulated
// worker i. Figures come from the shared template-instance cache and go back to it; the group never
// destroys them and never removes one while it lives. Main thread only.
class VisualWorkers : public Engine::Component
{
public:
    static constexpr size_t CAPACITY = 20;
    using SpeedupFunction = std::function<double(const ISimWorker& worker)>;

    VisualWorkers();
    VisualWorkers(const VisualWorkers& other);

    std::vector<VisualWorker*> WorkerVisuals;
    // The group's points and spacing, and the text options every figure gets (template-set).
    Engine::Transform* m_LoadPos = nullptr;
    Engine::Transform* m_UnloadPos = nullptr;
    Engine::Vector3 m_LoadPosOffset;
    Engine::Vector3 m_IdlePosOffset;
    Engine::Vector3 m_UnloadPosOffset;
    bool m_ShowFlyoversOnLoad = false;
    bool m_LoadFlyoverMinusSign = false;
    bool m_ShowFlyoversOnUnload = false;
    bool m_UnloadFlyoverMinusSign = false;
    double m_BasicAnimSpeed = 1.0;

    virtual Engine::Vector3 IdlePos() const;
    void Init(std::string workerTemplateName, const CommoditySettings* commodityToCarry);
    virtual void Deinit();
    void AddNewWorkers(int32_t totalWorkers);
    void RefreshWorkerPositions();
    void Synchronize(const std::vector<ISimWorker*>& workers, const LargeNumber& capacityPerWorker,
                     const SpeedupFunction* animSpeedup, double deltaTime, bool showSmile);
    void OnTownDeactivation() { Deinit(); }
    virtual Engine::Vector3 ComputeOffsetForWorker(int32_t index, Engine::Vector3 offset) const;

    Engine::Vector3 LoadOffsetForWorker(int32_t index) const
    {
        return ComputeOffsetForWorker(index, m_LoadPosOffset);
    }
    Engine::Vector3 UnloadOffsetForWorker(int32_t index) const
    {
        return ComputeOffsetForWorker(index, m_UnloadPosOffset);
    }
    Engine::Vector3 IdleOffsetForWorker(int32_t index) const
    {
        return ComputeOffsetForWorker(index, m_IdlePosOffset);
    }
    int32_t ActiveWorkers() const { return int32_t(WorkerVisuals.size()); }
    Engine::Transform* LoadTransform() const { return m_LoadPos; }
    Engine::Transform* UnloadTransform() const { return m_UnloadPos; }
    const std::vector<VisualWorker*>& RenderSortedWorkers() const { return m_RenderSortedWorkers; }
    const std::string& WorkerTemplateName() const { return m_WorkerTemplateName; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    Engine::Vector3 LoadPoint() const;
    Engine::Vector3 UnloadPoint() const;

private:
    void PlaceWorker(VisualWorker& worker, int32_t index, bool init) const;

    const CommoditySettings* m_CommodityToCarry = nullptr;
    std::string m_WorkerTemplateName;
    std::vector<VisualWorker*> m_RenderSortedWorkers;
};

// The porters of one dock: switched on while the dock's workers work, updated only while the dock
// is on or near the screen, their clips sped up as the dock's boosted loading is faster. The dock
// visual drives it. Main thread only.
class DockVisualWorkers final : public VisualWorkers
{
public:
    DockVisualWorkers();
    DockVisualWorkers(const DockVisualWorkers& other);

    Engine::Vector3 IdlePos() const override;
    Engine::Vector3 ComputeOffsetForWorker(int32_t index, Engine::Vector3 offset) const override;

    void Initialize(::SimDock& dock, std::string workerTemplateName, const CommoditySettings* commodity);
    void Deinitialize() { Deinit(); }
    void OnStatsUpdated(int32_t newWorkerCount);
    void ActivateWorkers();
    void DeactivateWorkers();
    void RecentActivationFailed();
    void GameUpdate(float deltaTime, float unscaledDeltaTime, bool workersActive);
    double GetWorkerAnimSpeedup(const ISimWorker& worker) const;

    bool WorkersEnabled() const { return m_WorkersEnabled; }
    ::SimDock* Dock() const { return m_Dock; }

private:
    void SetAllActive(bool active);

    bool m_WorkersEnabled = false;
    ::SimDock* m_Dock = nullptr;
    SpeedupFunction m_CachedFunc_GetWorkerAnimSpeedup;
};

// A simple sprite porter with endless load and unload loops (an empty and a full picture, a cargo
// text each round). Main thread only; the loops are routines the frame loop resumes.
class VisualWorkerStable final : public Engine::Component
{
public:
    static constexpr Engine::Vector3 FLYOVER_OFFSET{80.0f, 50.0f, 0.0f};

    VisualWorkerStable() = default;
    VisualWorkerStable(const VisualWorkerStable& other) = default;

    bool IsActive = false;
    Engine::SpriteRenderer* m_Worker = nullptr;
    std::shared_ptr<Engine::Sprite> m_EmptySprite;
    std::shared_ptr<Engine::Sprite> m_FullSprite;

    void Init(const CommoditySettings* commodity);
    void SetActive(bool active);
    void ClearCargoToShow() { m_CargoToShow = LargeNumber(0); }
    void AddCargoToShow(const LargeNumber& cargoToAdd) { m_CargoToShow += cargoToAdd; }
    void StartLoadAnimation();
    void StartUnloadAnimation();
    void ShowFlyover(const LargeNumber& number) const;
    const LargeNumber& CargoToShow() const { return m_CargoToShow; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Loop(bool loading);

    Engine::Transform* m_Transform = nullptr;
    const CommoditySettings* m_Commodity = nullptr;
    LargeNumber m_CargoToShow;
};

} // namespace Ostrel::Game
