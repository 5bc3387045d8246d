/*
 * Shows and hides the looks of a dock, one component per status, and borrows pooled parts only
 * while a look needs them. The derived Activate methods switch the group on through the base class
 * and then load their parts with LoadAsset; the fireworks are loaded on request instead.
 * Deactivate switches the group off and hands the parts back with ReturnAsset. A null part pointer
 * means nothing is borrowed, so repeated calls neither load nor return a part twice. Copying takes
 * over template names and anchor transforms but no borrowed parts, and OnCloned then redirects the
 * anchors.
 */
#include "Port/Docks/DockVisualStates.h"

#include "Port/Docks/AnimationProgress.h"
#include "Port/Docks/DockFireworks.h"
#include "Port/PortHost.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{

// ---- DockVisualState -----------------------------------------------------------------------------

void DockVisualState::Activate()
{
    // Both flags must be set to skip the work. Activation itself clears IsInitialized, so a second
    // call runs again unless something has set that flag in between. This return does not stop a
    // derived Activate, which is why each one checks its own part pointer before loading.
    if (IsActive && IsInitialized)
        return;
    GetGameObject().SetActive(true);
    IsActive = true;
    IsInitialized = false;
}

void DockVisualState::Deactivate()
{
    if (!IsActive && IsInitialized)
        return;
    GetGameObject().SetActive(false);
    IsActive = false;
    IsInitialized = false;
}

Engine::GameObject* DockVisualState::LoadAsset(const std::string& templateName, const Engine::Transform* at)
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    if (cache == nullptr || templateName.empty())
        return nullptr;
    Engine::GameObject* asset = cache->Get(templateName);
    if (asset == nullptr)
        return nullptr;
    asset->GetTransform().SetParent(&GetTransform(), false);
    // Set after parenting, so the part ends at the anchor's world position whatever offset it had
    // under its previous parent.
    asset->GetTransform().SetPosition(at != nullptr ? at->Position() : GetTransform().Position());
    return asset;
}

void DockVisualState::ReturnAsset(Engine::GameObject*& asset)
{
    if (asset == nullptr)
        return;
    if (Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache())
        cache->Return(asset);
    // Cleared through the reference even when there is no cache, so the caller's pointer is ready
    // for the next load and the part cannot be returned a second time.
    asset = nullptr;
}

// ---- cliff states --------------------------------------------------------------------------------

DockVisualStateCliff::DockVisualStateCliff(const DockVisualStateCliff& other)
    : DockVisualState(other), HasCliff(other.HasCliff), m_CliffPos(other.m_CliffPos),
      m_CliffTemplateName(other.m_CliffTemplateName)
{
}

void DockVisualStateCliff::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor took the source's pointer; without this the clone would place its cliff
    // at the source's anchor.
    m_CliffPos = map.Map(m_CliffPos);
}

void DockVisualStateCliff::Activate()
{
    DockVisualState::Activate();
    // HasCliff is read only here, so it has to be set before the call; setting it on a shown state
    // has no effect until Activate runs again.
    if (!HasCliff || m_Cliff != nullptr)
        return;
    m_Cliff = LoadAsset(m_CliffTemplateName, m_CliffPos);
    m_CliffHandler = m_Cliff != nullptr ? m_Cliff->GetComponent<CliffHandler>() : nullptr;
    // A pooled cliff may still carry the removal progress of its last use.
    if (m_CliffHandler != nullptr)
        m_CliffHandler->Reset();
}

void DockVisualStateCliff::Deactivate()
{
    DockVisualState::Deactivate();
    ReturnAsset(m_Cliff);
    // The handler is a component of the returned cliff and must not be used once the pool has it;
    // the progress methods then do nothing.
    m_CliffHandler = nullptr;
}

void DockVisualStateCliff::CliffRemovalProgress(double progress01, bool canPlay)
{
    if (m_CliffHandler != nullptr)
        m_CliffHandler->SetRemovalProgress(progress01, canPlay);
}

void DockVisualStateCliff::CliffFastFinish(double progress01)
{
    if (m_CliffHandler != nullptr)
        m_CliffHandler->FastFinish(progress01);
}

DockVisualRevealed::DockVisualRevealed(const DockVisualRevealed& other)
    : DockVisualStateCliff(other), m_BuoyPos(other.m_BuoyPos), m_BuoyTemplateName(other.m_BuoyTemplateName),
      m_CliffLockPos(other.m_CliffLockPos), m_CliffLockTemplateName(other.m_CliffLockTemplateName)
{
}

void DockVisualRevealed::OnCloned(const Engine::CloneMap& map)
{
    DockVisualStateCliff::OnCloned(map);
    m_BuoyPos = map.Map(m_BuoyPos);
    m_CliffLockPos = map.Map(m_CliffLockPos);
}

void DockVisualRevealed::Activate()
{
    DockVisualStateCliff::Activate();
    if (HasCliff)
    {
        if (m_CliffLock == nullptr)
            m_CliffLock = LoadAsset(m_CliffLockTemplateName, m_CliffLockPos);
        // Runs even for a lock that is already loaded, so a lock hidden in the meantime shows
        // again.
        if (m_CliffLock != nullptr)
            m_CliffLock->SetActive(true);
    }
    else if (m_Buoy == nullptr)
    {
        m_Buoy = LoadAsset(m_BuoyTemplateName, m_BuoyPos);
    }
}

void DockVisualRevealed::Deactivate()
{
    DockVisualStateCliff::Deactivate();
    // Both parts are returned without asking HasCliff, which may have changed since Activate;
    // ReturnAsset ignores the one that was never loaded.
    ReturnAsset(m_Buoy);
    ReturnAsset(m_CliffLock);
}

// ---- building states -----------------------------------------------------------------------------

DockVisualWaitingForBuild::DockVisualWaitingForBuild(const DockVisualWaitingForBuild& other)
    : DockVisualState(other), m_BuoyPos(other.m_BuoyPos), m_BuoyTemplateName(other.m_BuoyTemplateName)
{
}

void DockVisualWaitingForBuild::OnCloned(const Engine::CloneMap& map)
{
    m_BuoyPos = map.Map(m_BuoyPos);
}

void DockVisualWaitingForBuild::Activate()
{
    DockVisualState::Activate();
    if (m_Buoy == nullptr)
        m_Buoy = LoadAsset(m_BuoyTemplateName, m_BuoyPos);
}

void DockVisualWaitingForBuild::Deactivate()
{
    DockVisualState::Deactivate();
    ReturnAsset(m_Buoy);
}

// ---- active --------------------------------------------------------------------------------------

DockVisualActive::DockVisualActive(const DockVisualActive& other)
    : DockVisualState(other), m_ParticlePos(other.m_ParticlePos),
      m_ParticleTemplateName(other.m_ParticleTemplateName)
{
}

void DockVisualActive::OnCloned(const Engine::CloneMap& map)
{
    m_ParticlePos = map.Map(m_ParticlePos);
}

void DockVisualActive::Deactivate()
{
    DockVisualState::Deactivate();
    DeactivateParticles();
}

void DockVisualActive::PlayCelebrationParticles()
{
    // A new celebration ends the running one first, otherwise its instance would be lost to the
    // pool when the pointer is overwritten.
    if (m_Particles != nullptr)
        DeactivateParticles();
    m_Particles = LoadAsset(m_ParticleTemplateName, m_ParticlePos);
    m_ParticlesScript = m_Particles != nullptr ? m_Particles->GetComponent<DockFireworks>() : nullptr;
    // Without a script or on a hidden dock no watcher starts, and the loaded instance is kept
    // until the next celebration or Deactivate.
    if (m_ParticlesScript == nullptr || !GetGameObject().ActiveInHierarchy())
        return;
    m_ParticlesScript->Activate();
    StartCoroutine(WatchFireworks());
}

Engine::Routine DockVisualActive::WatchFireworks()
{
    // The member is read again after each wait, so the loop also ends when Deactivate has already
    // cleared the script; the final call then finds nothing to do.
    while (m_ParticlesScript != nullptr && m_ParticlesScript->IsActive)
        co_yield Engine::WaitForSeconds(POLL_SECONDS);
    DeactivateParticles();
}

void DockVisualActive::DeactivateParticles()
{
    // The script is stopped before its object goes back, so the pool does not receive fireworks
    // that are still running.
    if (m_ParticlesScript != nullptr)
        m_ParticlesScript->Deactivate();
    m_ParticlesScript = nullptr;
    ReturnAsset(m_Particles);
}

// ---- rebuilding ----------------------------------------------------------------------------------

DockVisualRebuilding::DockVisualRebuilding(const DockVisualRebuilding& other)
    : DockVisualState(other), m_RebuildArtPos(other.m_RebuildArtPos),
      m_RebuildArtTemplateName(other.m_RebuildArtTemplateName)
{
}

void DockVisualRebuilding::OnCloned(const Engine::CloneMap& map)
{
    m_RebuildArtPos = map.Map(m_RebuildArtPos);
}

void DockVisualRebuilding::Activate()
{
    DockVisualState::Activate();
    if (m_RebuildArt == nullptr)
        m_RebuildArt = LoadAsset(m_RebuildArtTemplateName, m_RebuildArtPos);
}

void DockVisualRebuilding::Deactivate()
{
    DockVisualState::Deactivate();
    ReturnAsset(m_RebuildArt);
}

} // namespace Ostrel::Game
