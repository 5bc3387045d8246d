#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Settings/ShipVisual.h"
#include "Simulation/Settings/Sprite.h"
#include "Simulation/Units/SimWorkerPhase.h"
#include "Utils/DynamicMaterial.h"
#include "engine/Anim/AnimationClip.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

class ColorVariant;
class ShipSettings;
class SimShip;

namespace Engine
{
class Animation;
class Material;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The model of a dock's ship: a pooled instance of the ship kind's template (one pool per kind,
// kept by the ship catalogue), painted with the hull and sail colours saved for the ship, following
// its simulated ship by polling. Hidden while the ship is stopped, rocking at the quay while it
// waits and loads, sailing out on a clip timed to the outward trip, sailing in on a clip timed to
// the way home, and at home a turn and the floating money texts of the sale. The same phase on
// consecutive frames starts nothing. Main thread only.
class ShipVisual final : public ::ShipVisual
{
public:
    // Height of the money text and of the bonus text above the ship's root, world units.
    static constexpr float MONEY_TEXT_HEIGHT = 150.0f;
    static constexpr float BONUS_TEXT_HEIGHT = 75.0f;
    static constexpr double BONUS_THRESHOLD = 0.0001;
    // The arrival plays a little slower than the trip so that it ends with the phase.
    static constexpr float ARRIVAL_SPEED_FACTOR = 0.95f;

    ShipVisual() = default;
    ShipVisual(const ShipVisual& other);

    // The dock's model for a ship: the saved ship kind, else the dock's default kind; nullptr when
    // the kind is unknown or its model cannot be made.
    static ShipVisual* Spawn(::SimShip& simShip, const Shared::SettingsID& defaultShipID,
                             Engine::Transform* parent);

    void Initialize(::SimShip* simShip, ShipSettings* settings);
    // Re-reads the ship's saved name and colours.
    void Refresh();
    void SetHullVariant(const ColorVariant* variant);
    void SetSailsVariant(const ColorVariant* variant);
    void GameUpdate(float deltaTime, bool globalBoosterActive, float timeScale = 1.0f);
    void Synchronize(SimWorkerPhase phase, float remainingTime, float speedup, float globalSpeedup,
                     bool globalBoosterActive);
    void OnDeactivate();
    void FixShipOrientation();

    Shared::SettingsID HullID() const override;
    Shared::SettingsID SailsID() const override;

    // The clip of a GUI copy, or "".
    std::string AnimUI() const;
    // The ship's extent in the scene: (size, world centre).
    std::pair<Engine::Vector2, Engine::Vector2> SceneSizeAndOffset() const;
    Engine::Transform* Root() const { return m_Ship; }
    ShipSettings* GetSettings() const { return m_Settings; }
    SimWorkerPhase LastSyncPhase() const { return m_LastSyncPhase; }
    // The clip started last ("" before any).
    const std::string& LastClip() const { return m_LastClip; }
    bool OperationRunning() const;
    // The departure or arrival normalised time set when its clip started.
    float StartNormalizedTime() const { return m_StartNormalizedTime; }
    float StartSpeed() const { return m_StartSpeed; }
    // Seconds the arrival waits before its clip (0 when none).
    float ArrivalDelay() const { return m_ArrivalDelay; }
    const DynamicMaterial& HullMaterial() const { return m_HullMaterial; }
    const DynamicMaterial& SailsMaterial() const { return m_SailsMaterial; }

    // The departure clip's normalised start: 0 while the trip is longer than the clip, else the
    // share of the clip already behind the ship.
    static float DepartureNormalizedTime(float clipLength, float remainingTime, float speed,
                                         float globalScale);

    // The picture and model the screens show for the ship.
    Sprite SpriteUI;
    Engine::GameObject* VisualUI = nullptr;
    bool Hack_ForUI = false;
    ::SimShip* SimShip = nullptr;

    // The template's parts.
    Engine::Transform* m_Ship = nullptr;
    Engine::Vector2 m_ShipSceneVolumeSize{700.0f, 800.0f};
    Engine::Vector2 m_ShipSceneVolumeCenter;
    std::shared_ptr<const Engine::AnimationClip> m_ShipIdle;
    std::shared_ptr<const Engine::AnimationClip> m_ShipArrival;
    std::shared_ptr<const Engine::AnimationClip> m_ShipDeparture;
    std::shared_ptr<const Engine::AnimationClip> m_ShipTurn;
    std::shared_ptr<const Engine::AnimationClip> m_ShipUI;
    // The parts the two palette materials recolour, and the shared materials their renderers hold.
    Engine::Transform* m_HullPart = nullptr;
    Engine::Transform* m_SailsPart = nullptr;
    Engine::Material* m_HullSourceMaterial = nullptr;
    Engine::Material* m_SailsSourceMaterial = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Departure(float remainingTime, float speed, float globalScale);
    Engine::Routine TurnShip();
    Engine::Routine Arrive(float remainingTime, float speed, float globalScale);
    Engine::Routine PlayAnim(std::string animName, bool waitForFinish);
    void PlayIdle();
    void FaceFor(SimWorkerPhase phase);
    void ShowMoneyTexts(bool globalBoosterActive);
    void StopOperation();
    Engine::Animation* Player();

    DynamicMaterial m_HullMaterial;
    DynamicMaterial m_SailsMaterial;
    SimWorkerPhase m_LastSyncPhase = SimWorkerPhase::Idle;
    ShipSettings* m_Settings = nullptr;
    Engine::Animation* m_Animation = nullptr;
    Engine::RoutineHandle m_CurrentOperation;
    std::string m_LastClip;
    float m_StartNormalizedTime = 0.0f;
    float m_StartSpeed = 0.0f;
    float m_ArrivalDelay = 0.0f;
};

} // namespace Ostrel::Game
