/*
 * Runs the particles of one effect: spawns them from timed bursts and a steady rate, moves and
 * ages them, and drops them when their life is over. Enabling the component enters it in a shared
 * list of active effects and may start it; each Step then moves the living particles before it
 * emits new ones. Play, Stop and Pause mainly switch flags that the next Step reads, while Restart
 * also resets the clock and the random state. Emitting and playing are separate: a one-shot effect
 * stops emitting at its duration but keeps playing until its last particle is gone.
 */
#include "engine/Anim/ParticleSystem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{

namespace
{
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Emission cycles one step works through at most (a long frame of a very short looping effect).
constexpr int32_t kMaxCyclesPerStep = 16;

std::vector<ParticleSystem*>& Active()
{
    // Allocated once and never freed, so effects destroyed during program exit can still take
    // themselves off the list.
    static auto* active = new std::vector<ParticleSystem*>();
    return *active;
}

uint64_t& SeedCounter()
{
    static uint64_t counter = 0x9E3779B97F4A7C15ull;
    return counter;
}

// Reads a curve whose keys must be in ascending time. Outside the keys the nearest end value
// holds, and without keys the fallback does. Keys (0, 1) and (0.5, 3) at t = 0.25 give a fraction
// of 0.5 and so the value 2.
template <class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Lerp lerp)
{
    if (keys.empty())
        return fallback;
    if (t <= keys.front().Time)
        return keys.front().Value;
    for (size_t i = 1; i < keys.size(); ++i)
    {
        if (t <= keys[i].Time)
        {
            const float span = keys[i].Time - keys[i - 1].Time;
            return lerp(keys[i - 1].Value, keys[i].Value, span > 0.0f ? (t - keys[i - 1].Time) / span : 1.0f);
        }
    }
    return keys.back().Value;
}

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

ParticleSystem::ParticleSystem(float duration, bool loop, bool playOnAwake)
{
    m_Settings.Duration = duration;
    m_Settings.Looping = loop;
    m_Settings.PlayOnAwake = playOnAwake;
}

// Only the settings are taken over; the copy has no particles, no running clock and no place in
// the active list.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : AnimatedComponent(other), m_Settings(other.m_Settings)
{
}

// A pointer left in the active list would dangle, so an effect still registered is taken off here.
ParticleSystem::~ParticleSystem()
{
    if (m_ActiveIndex >= 0)
        OnDisable();
}

// The span views the live list: enabling or disabling an effect can move its storage or reorder
// it, so it must not be kept across such calls.
std::span<ParticleSystem* const> ParticleSystem::ActiveSystems()
{
    return Active();
}

template <class Visit>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Visit visit)
{
    if (!withChildren)
    {
        visit(*this);
        return;
    }
    for (ParticleSystem* effect : GetComponentsInChildren<ParticleSystem>(true))
        visit(*effect);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSelfAndChildren(withChildren,
                       [](ParticleSystem& effect)
                       {
                           if (!effect.IsActiveAndEnabled())
                               return;
                           // A paused effect resumes where it stood, and one already playing is
                           // left alone. Only an idle one starts over.
                           if (effect.m_Paused)
                               effect.m_Paused = false;
                           else if (!effect.m_Playing)
                               effect.Restart();
                       });
}

// Particles left from an earlier run stay alive; only the clock, the delay, the emission debt and
// the random state begin anew.
void ParticleSystem::Restart()
{
    m_Playing = true;
    m_Emitting = true;
    m_Paused = false;
    m_FromStart = true;
    m_Time = 0.0f;
    m_Delay = std::max(m_Settings.StartDelay, 0.0f);
    m_RateDebt = 0.0f;
    uint64_t seed = m_Settings.RandomSeed;
    // A seed of 0 asks for a different sequence on each start: the shared counter moves on and is
    // mixed with the instance ID. Any other seed repeats its sequence.
    if (seed == 0)
    {
        SeedCounter() = SeedCounter() * 6364136223846793005ull + 1442695040888963407ull;
        seed = SeedCounter() ^ static_cast<uint64_t>(static_cast<uint32_t>(GetInstanceID()));
    }
    // The generator can't leave a state of zero, and the mixing above could produce one.
    m_Random = seed == 0 ? 1 : seed;
    m_Particles.reserve(static_cast<size_t>(std::max(m_Settings.MaxParticles, 0)));
}

// Without clear, the living particles stay and Step goes on moving them until they die. The pause
// is lifted too, or they would hang frozen.
void ParticleSystem::Stop(bool withChildren, bool clear)
{
    ForSelfAndChildren(withChildren,
                       [clear](ParticleSystem& effect)
                       {
                           effect.m_Playing = false;
                           effect.m_Emitting = false;
                           effect.m_Paused = false;
                           if (clear)
                               effect.m_Particles.clear();
                       });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForSelfAndChildren(withChildren,
                       [](ParticleSystem& effect)
                       {
                           // An idle effect must not be marked as paused: the next Play would
                           // merely lift the pause and never reach Restart.
                           if (effect.m_Playing || !effect.m_Particles.empty())
                               effect.m_Paused = true;
                       });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& effect) { effect.m_Particles.clear(); });
}

// An effect still waiting out its start delay counts as alive, because Restart sets the emitting
// flag at once.
bool ParticleSystem::IsAlive(bool withChildren) const
{
    auto alive = [](const ParticleSystem& effect)
    { return effect.m_Emitting || !effect.m_Particles.empty(); };
    if (!withChildren)
        return alive(*this);
    bool any = false;
    GetGameObject().VisitComponentsInChildren(true,
                                              [&](Component& component)
                                              {
                                                  const auto* effect =
                                                      dynamic_cast<const ParticleSystem*>(&component);
                                                  any = effect != nullptr && alive(*effect);
                                                  // Answering false ends the visit at the first living
                                                  // effect, which also keeps a later component from
                                                  // overwriting the result.
                                                  return !any;
                                              });
    return any;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const
{
    return m_Settings.SimulationSpace == ParticleSpace::Local
               ? GetTransform().TransformPoint(particle.Position)
               : particle.Position;
}

void ParticleSystem::OnEnable()
{
    AnimatedComponent::OnEnable();
    m_ActiveIndex = static_cast<int64_t>(Active().size());
    Active().push_back(this);
    // Children are left out, so that each effect follows its own PlayOnAwake when it is enabled.
    if (m_Settings.PlayOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Stop(false, true);
    if (m_ActiveIndex >= 0)
    {
        auto& active = Active();
        // Removal in constant time: the last entry fills the gap and learns its new index. If this
        // effect is itself the last, it is written over itself, so its own index may be reset only
        // after the pop.
        active[static_cast<size_t>(m_ActiveIndex)] = active.back();
        active[static_cast<size_t>(m_ActiveIndex)]->m_ActiveIndex = m_ActiveIndex;
        active.pop_back();
        m_ActiveIndex = -1;
    }
    AnimatedComponent::OnDisable();
}

float ParticleSystem::Random01()
{
    // xorshift64*
    m_Random ^= m_Random >> 12;
    m_Random ^= m_Random << 25;
    m_Random ^= m_Random >> 27;
    // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1, and a float
    // holds each of them exactly.
    return static_cast<float>((m_Random * 2685821657736338717ull) >> 40) / 16777216.0f;
}

// Works on an effect that was never started, since Step moves particles whether or not it is
// playing. A count of 0 or less spawns nothing.
void ParticleSystem::Emit(int32_t count)
{
    if (m_Particles.capacity() < static_cast<size_t>(std::max(m_Settings.MaxParticles, 0)))
        m_Particles.reserve(static_cast<size_t>(m_Settings.MaxParticles));
    // Restart may not have run yet, and from a zero state each draw would be 0.
    if (m_Random == 0)
        m_Random = m_Settings.RandomSeed != 0 ? m_Settings.RandomSeed : 0x2545F4914F6CDD1Dull;
    for (int32_t i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn()
{
    // At the limit the new particle is dropped; no older one makes room for it.
    if (static_cast<int32_t>(m_Particles.size()) >= m_Settings.MaxParticles)
        return;
    Vector3 position;
    Vector3 direction{0.0f, 1.0f, 0.0f};
    switch (m_Settings.Shape)
    {
    case ParticleShape::Point:
        break;
    case ParticleShape::Circle:
    {
        const float angle = Random01() * 2.0f * std::numbers::pi_v<float>;
        direction = {std::cos(angle), std::sin(angle), 0.0f};
        // The square root spreads particles evenly over the disc's area; a plain random radius
        // would crowd them at the centre.
        position = direction * (m_Settings.Radius * std::sqrt(Random01()));
        break;
    }
    case ParticleShape::Cone:
    {
        // A flat fan in the XY plane around +Y: with Angle 30, a draw of 0.75 leans 15 degrees
        // towards +X.
        const float angle = (Random01() * 2.0f - 1.0f) * m_Settings.Angle * kDegToRad;
        direction = {std::sin(angle), std::cos(angle), 0.0f};
        position = {(Random01() * 2.0f - 1.0f) * m_Settings.Radius, 0.0f, 0.0f};
        break;
    }
    case ParticleShape::Sphere:
    {
        // An even z with an even angle gives directions spread evenly over the sphere, and the
        // cube root below does the same for the volume.
        const float z = Random01() * 2.0f - 1.0f;
        const float angle = Random01() * 2.0f * std::numbers::pi_v<float>;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {r * std::cos(angle), r * std::sin(angle), z};
        position = direction * (m_Settings.Radius * std::cbrt(Random01()));
        break;
    }
    }
    Particle particle;
    const Vector3 velocity = direction * Pick(m_Settings.StartSpeed);
    // World particles are placed once and no longer follow the object. Local ones stay in its
    // space and are converted by WorldPosition when asked for.
    if (m_Settings.SimulationSpace == ParticleSpace::World)
    {
        particle.Position = GetTransform().TransformPoint(position);
        particle.Velocity = GetTransform().TransformDirection(velocity);
    }
    else
    {
        particle.Position = position;
        particle.Velocity = velocity;
    }
    // The lower bound keeps the division by Lifetime in Simulate valid.
    particle.Lifetime = std::max(Pick(m_Settings.StartLifetime), 0.0001f);
    particle.StartSize = Pick(m_Settings.StartSize);
    particle.Size = particle.StartSize * Sample(m_Settings.SizeOverLifetime, 0.0f, 1.0f,
                                                [](float a, float b, float t) { return a + (b - a) * t; });
    particle.StartColor = m_Settings.StartColor;
    particle.Tint = particle.StartColor;
    particle.Rotation = Pick(m_Settings.StartRotation);
    particle.AngularVelocity = Pick(m_Settings.AngularVelocity);
    m_Particles.push_back(particle);
}

// Emits what falls after from and up to to, so that adjoining windows don't fire a burst twice;
// includeFrom adds the start itself for a burst at time 0.
void ParticleSystem::EmitFor(float from, float to, bool includeFrom)
{
    for (const ParticleBurst& burst : m_Settings.Bursts)
    {
        // Zero or fewer cycles means repeating until the effect's duration ends the loop.
        const int32_t cycles = burst.Cycles > 0 ? burst.Cycles : INT32_MAX;
        const float interval = std::max(burst.Interval, 0.0001f);
        for (int32_t k = 0; k < cycles; ++k)
        {
            // Times are worked out afresh from the first cycle, so no burst progress is stored.
            // With Time 0 and Interval 0.5, the window from 0.4 to 1.2 in a 2 second effect fires
            // at 0.5 and 1.0.
            const float at = burst.Time + float(k) * interval;
            if (at > to || at >= m_Settings.Duration + 1e-6f)
                break;
            if (at > from || (includeFrom && at >= from))
                Emit(burst.Count);
        }
    }
    // Fractions carry over between steps: a rate of 10 over 0.25 seconds makes 2.5, so 2 are
    // emitted and 0.5 waits. Particles refused at the limit are still paid for, so no backlog
    // builds up.
    m_RateDebt += std::max(m_Settings.RateOverTime, 0.0f) * (to - from);
    const auto whole = static_cast<int32_t>(std::floor(m_RateDebt));
    if (whole > 0)
    {
        m_RateDebt -= float(whole);
        Emit(whole);
    }
}

void ParticleSystem::Simulate(float deltaTime)
{
    const Vector3 gravity = m_Settings.Gravity;
    for (size_t i = 0; i < m_Particles.size();)
    {
        Particle& p = m_Particles[i];
        p.Age += deltaTime;
        if (p.Age >= p.Lifetime)
        {
            // The last particle takes the dead one's place and i stays put, so that the moved one
            // is also handled in this step. The order of particles is therefore not stable.
            p = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already acts on this step's movement.
        p.Velocity += gravity * deltaTime;
        p.Position += p.Velocity * deltaTime;
        p.Rotation += p.AngularVelocity * deltaTime;
        const float life = p.Age / p.Lifetime;
        // Size and tint are computed from the starting values, not the previous ones, so the
        // curves don't compound from step to step.
        p.Size = p.StartSize * Sample(m_Settings.SizeOverLifetime, life, 1.0f,
                                      [](float a, float b, float t) { return a + (b - a) * t; });
        p.Tint = Multiply(p.StartColor, Sample(m_Settings.ColorOverLifetime, life, Color::White(),
                                               [](Color a, Color b, float t)
                                               {
                                                   return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                                a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
                                               }));
        ++i;
    }
}

void ParticleSystem::Step(float deltaTime, float unscaledDeltaTime)
{
    if (m_Paused)
        return;
    float dt = (m_Settings.UseUnscaledTime ? unscaledDeltaTime : deltaTime) * m_Settings.SimulationSpeed;
    // Written as a negation so that NaN becomes 0 too, along with negative time.
    if (!(dt > 0.0f))
        dt = 0.0f;
    // Runs before emission, so new particles are first seen where they were spawned, at age 0.
    Simulate(dt);
    if (m_Playing && m_Emitting)
    {
        if (m_Delay > 0.0f)
        {
            m_Delay -= dt;
            // Time beyond the delay goes to emission: 0.3 seconds of delay and a step of 0.5 leave
            // 0.2.
            dt = m_Delay < 0.0f ? -m_Delay : 0.0f;
            m_Delay = std::max(m_Delay, 0.0f);
        }
        if (m_Delay <= 0.0f)
        {
            const float duration = std::max(m_Settings.Duration, 0.0001f);
            float remaining = dt;
            for (int32_t cycle = 0; cycle < kMaxCyclesPerStep; ++cycle)
            {
                // The flag is used up on reading, so bursts at time 0 fire once per cycle, even
                // when the first step has no length.
                const bool fromStart = std::exchange(m_FromStart, false);
                if (m_Time + remaining < duration)
                {
                    EmitFor(m_Time, m_Time + remaining, fromStart);
                    m_Time += remaining;
                    break;
                }
                // Finishes this cycle and carries the rest over: at 0.9 of 1 second, a step of 0.3
                // emits up to 1, then from 0 to 0.2. Time left when the cycle limit is reached is
                // dropped.
                EmitFor(m_Time, duration, fromStart);
                remaining -= duration - m_Time;
                if (!m_Settings.Looping)
                {
                    m_Time = duration;
                    m_Emitting = false;
                    break;
                }
                m_Time = 0.0f;
                m_FromStart = true;
            }
        }
    }
    // A looping effect never ends here, since its emitting flag stays set until Stop.
    if (m_Playing && !m_Emitting && m_Particles.empty())
        m_Playing = false;
}

} // namespace Engine
