/*
 * Runs a dock's fireworks: Activate shuffles the particle systems and starts the Show coroutine,
 * which plays them one by one and then hides them. IsActive is how outside code learns that the
 * show is over.
 */
#include "Port/Docks/DockFireworks.h"

#include "Utils/ArrayExtension.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Routine.h"

namespace Ostrel::Game
{

// Copies only the particle pointers, which still name the source's systems until OnCloned maps
// them to the clone's own. IsActive is not copied and starts false.
DockFireworks::DockFireworks(const DockFireworks& other)
    : Component(other), m_CelebrationParticles(other.m_CelebrationParticles)
{
}

void DockFireworks::OnCloned(const Engine::CloneMap& map)
{
    for (Engine::ParticleSystem*& particles : m_CelebrationParticles)
        particles = map.Map(particles);
}

void DockFireworks::Awake()
{
    HideAll();
}

void DockFireworks::HideAll()
{
    for (Engine::ParticleSystem* particles : m_CelebrationParticles)
    {
        if (particles != nullptr)
            particles->GetGameObject().SetActive(false);
    }
}

void DockFireworks::Activate()
{
    GetGameObject().SetActive(true);
    Shared::ArrayExtension::Shuffle(m_CelebrationParticles);
    StartCoroutine(Show());
}

Engine::Routine DockFireworks::Show()
{
    IsActive = true;
    // The loop's iterators live across the yields, so the vector must not change size during a
    // show.
    for (Engine::ParticleSystem* particles : m_CelebrationParticles)
    {
        if (particles != nullptr)
        {
            particles->GetGameObject().SetActive(true);
            particles->Play();
        }
        // Null entries and the last entry wait too: four entries take between 4 x 1.5 + 5.5 = 11.5
        // s and 4 x 1.8 + 5.5 = 12.7 s.
        co_yield Engine::WaitForSeconds(GAP_SECONDS + GAP_RANDOM_SECONDS * Engine::Random::Value());
    }
    co_yield Engine::WaitForSeconds(TAIL_SECONDS);
    HideAll();
    IsActive = false;
}

void DockFireworks::Deactivate()
{
    HideAll();
    IsActive = false;
}

} // namespace Ostrel::Game
