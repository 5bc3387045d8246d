#include "engine/Anim/ParticleSystem.h"

#include "engine/Core/GameObject.h"

namespace Engine
{

void ParticleSystem::Stop(bool withChildren)
{
    if (!withChildren)
    {
        Playback::Stop();
        return;
    }
    for (ParticleSystem* effect : GetComponentsInChildren<ParticleSystem>(true))
        effect->Playback::Stop();
}

void ParticleSystem::OnEnable()
{
    if (m_PlayOnAwake)
        Play();
}

void ParticleSystem::OnDisable()
{
    Playback::Stop();
}

} // namespace Engine
