/*
 * Makes the effect in Awake, then ties its game object to the component's enabled state. OnEnable
 * activates the object, Update polls it and disables the component once it no longer plays, and
 * OnDisable stops and deactivates it until the next enabling.
 */
#include "Utils/ParticleRenderer.h"

#include "engine/Core/GameObject.h"

void ParticleRenderer::Awake()
{
    SetEnabled(false);
    // An effect that is already set is kept, so a second one is not instantiated over it.
    if (m_ParticleAsset != nullptr && m_ParticleSystem == nullptr)
        MakeEffect();
}

void ParticleRenderer::MakeEffect()
{
    m_ParticleSystem = Engine::GameObject::Instantiate(*m_ParticleAsset, &GetTransform());
    Engine::Transform& effect = m_ParticleSystem->GetTransform();
    effect.SetLocalPosition(m_Offset);
    // Half a turn about y sends the effect's +z to -z.
    effect.SetLocalRotation(m_FlipForward ? Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                          : Engine::Quaternion::Identity());
    Engine::GameObject& object = m_ParticleSystem->GetGameObject();
    object.SetActive(false);
    const int32_t layer = GetGameObject().Layer();
    for (Engine::Transform* part : object.GetComponentsInChildren<Engine::Transform>(true))
        part->GetGameObject().SetLayer(layer);
}

void ParticleRenderer::OnEnable()
{
    // With no effect to show, enabling undoes itself.
    if (m_ParticleSystem == nullptr)
    {
        SetEnabled(false);
        return;
    }
    m_ParticleSystem->GetGameObject().SetActive(true);
}

void ParticleRenderer::Update()
{
    if (m_ParticleSystem == nullptr || !m_ParticleSystem->IsPlaying())
        SetEnabled(false);
}

void ParticleRenderer::OnDisable()
{
    if (m_ParticleSystem == nullptr)
        return;
    m_ParticleSystem->Stop(true);
    m_ParticleSystem->GetGameObject().SetActive(false);
}

void ParticleRenderer::OnCloned(const Engine::CloneMap& map)
{
    // A copied renderer keeps the copy of the effect, not the original's.
    m_ParticleSystem = map.Map(m_ParticleSystem);
}
