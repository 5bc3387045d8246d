#pragma once

#include "engine/Anim/AnimationSystem.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

// A number drawn uniformly from [Min, Max] for each particle (Min = Max for a constant).
struct ParticleRange
{
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : Min(value), Max(value) {}
    constexpr ParticleRange(float min, float max) : Min(min), Max(max) {}
};

// A number of particles sent out at once, Time seconds into each cycle; Cycles times (0: in
// every repetition of the cycle time), Interval apart.
struct ParticleBurst
{
    float Time = 0.0f;
    int32_t Count = 1;
    int32_t Cycles = 1;
    float Interval = 0.01f;
};

// Where particles start and which way they fly: from the centre upwards (+y); from a circle in
// the x-y plane outwards; from the centre within a cone of Angle degrees around +y; from a ball
// in every direction.
enum class ParticleShape : uint8_t
{
    Point,
    Circle,
    Cone,
    Sphere,
};

// Local: particles move with the emitter's object; World: they stay where they were sent out.
enum class ParticleSpace : uint8_t
{
    Local,
    World,
};

struct ParticleColorKey
{
    float Time = 0.0f; // 0 at birth, 1 at death
    Color Value = Color::White();
};

struct ParticleSizeKey
{
    float Time = 0.0f;
    float Value = 1.0f;
};

// Everything that makes an effect look as it does; a plain record, set before playing.
struct ParticleSettings
{
    // Main.
    float Duration = 1.0f; // seconds of one emission cycle
    bool Looping = false;
    float StartDelay = 0.0f;
    ParticleRange StartLifetime = 1.0f;
    ParticleRange StartSpeed = 1.0f;
    ParticleRange StartSize = 1.0f;
    ParticleRange StartRotation = 0.0f;   // degrees
    ParticleRange AngularVelocity = 0.0f; // degrees per second
    Color StartColor = Color::White();
    Vector3 Gravity = Vector3::Zero(); // acceleration, units per second squared
    int32_t MaxParticles = 100;
    ParticleSpace SimulationSpace = ParticleSpace::Local;
    float SimulationSpeed = 1.0f;
    bool UseUnscaledTime = false;
    bool PlayOnAwake = true;
    // 0: a new seed at every play; else the same particles every time.
    uint32_t RandomSeed = 0;
    // Emission.
    float RateOverTime = 0.0f; // particles per second
    std::vector<ParticleBurst> Bursts;
    // Shape.
    ParticleShape Shape = ParticleShape::Point;
    float Radius = 1.0f;
    float Angle = 25.0f;
    // Over the lifetime (empty: unchanged): the start colour and size times these keys.
    std::vector<ParticleColorKey> ColorOverLifetime;
    std::vector<ParticleSizeKey> SizeOverLifetime;
    // Drawing: the sprite each particle shows, and the draw order among effects.
    std::string Sprite;
    int32_t SortingOrder = 0;
};

struct Particle
{
    Vector3 Position; // in the simulation space
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float StartSize = 1.0f;
    float Size = 1.0f;
    Color StartColor = Color::White();
    Color Tint = Color::White();
    float Rotation = 0.0f; // degrees
    float AngularVelocity = 0.0f;
};

// A particle emitter. Playing, it sends particles out for its duration (over and over when
// looping), by rate and bursts, and moves them until their lifetime ends; it stops by itself once
// a non-looping effect has no particles left. Deactivating its object stops and clears it; with
// play on awake it plays each time it is enabled. Particles are simulated here and drawn by the
// drawing layer (Particles, WorldPosition, ActiveSystems).
class ParticleSystem : public AnimatedComponent
{
public:
    ParticleSystem() = default;
    // An effect of the given duration (and nothing else set).
    explicit ParticleSystem(float duration, bool loop = false, bool playOnAwake = true);
    explicit ParticleSystem(ParticleSettings settings) : m_Settings(std::move(settings)) {}
    // A copy has the same settings, nothing playing.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    const ParticleSettings& Settings() const { return m_Settings; }
    ParticleSettings& MutableSettings() { return m_Settings; }
    void SetSettings(ParticleSettings settings) { m_Settings = std::move(settings); }
    bool PlayOnAwake() const { return m_Settings.PlayOnAwake; }

    // Starts (a stopped effect from the beginning) or resumes (a paused one); with children, the
    // effects below do the same.
    void Play(bool withChildren = true);
    // Stops sending particles out; those alive finish their lives, unless clear.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Sends out count particles now.
    void Emit(int32_t count);

    // Playing (emitting, or particles of a stopped emission still alive) and not paused.
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsEmitting() const { return m_Emitting && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsStopped() const { return !m_Playing && m_Particles.empty(); }
    // Emitting or with particles alive; with children, also any effect below.
    bool IsAlive(bool withChildren = true) const;
    int32_t ParticleCount() const { return static_cast<int32_t>(m_Particles.size()); }
    // Seconds into the current emission cycle.
    float Time() const { return m_Time; }

    std::span<const Particle> Particles() const { return m_Particles; }
    Vector3 WorldPosition(const Particle& particle) const;
    // The effects enabled now, for drawing.
    static std::span<ParticleSystem* const> ActiveSystems();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime, float unscaledDeltaTime) override;

private:
    template <class Visit>
    void ForSelfAndChildren(bool withChildren, Visit visit);
    void Restart();
    void Simulate(float deltaTime);
    void Spawn();
    float Random01();
    float Pick(ParticleRange range) { return range.Min + (range.Max - range.Min) * Random01(); }
    void EmitFor(float from, float to, bool includeFrom);

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Paused = false;
    bool m_FromStart = false;
    float m_Time = 0.0f;
    float m_Delay = 0.0f;
    float m_RateDebt = 0.0f;
    uint64_t m_Random = 0;
    int64_t m_ActiveIndex = -1;
};

} // namespace Engine
