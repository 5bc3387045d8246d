/*
 * Delivers a component's lifecycle calls by comparing flags: Refresh sets what the component
 * should be (WantsLive) against what it has been told so far (m_Awoken, m_Live) and makes the
 * missing Awake, OnEnable or OnDisable call. Enabling and destroying change their flag first and
 * then go through Refresh. A callback may delete the component, so a life token is checked before
 * members are touched again. Routines run in the shared scheduler with the component as their
 * owner.
 */
#include "engine/Core/Component.h"

#include "engine/Core/Debug.h"
#include "engine/Core/ObjectWorld.h"

namespace Engine
{

Component::Component() : Object(std::string()) {}

Component::Component(const Component& other)
    : Object(other), m_Enabled(other.m_Enabled), m_RenderNode(other.m_RenderNode),
      m_LayoutRect(other.m_LayoutRect)
{
}

Component::~Component()
{
    ObjectWorld::Instance().Unregister(*this);
    RoutineScheduler::Instance().StopAll(this);
}

const std::string& Component::Name() const
{
    return m_GameObject ? m_GameObject->Name() : Object::Name();
}

void Component::SetName(std::string name)
{
    if (m_GameObject)
        m_GameObject->SetName(std::move(name));
}

Transform& Component::GetTransform() const
{
    return m_GameObject->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const
{
    return m_Live;
}

bool Component::WantsLive() const
{
    return m_Enabled && !m_Destroying && m_GameObject->ActiveInHierarchy();
}

void Component::Refresh()
{
    if (ObjectWorld::Instance().InBatch())
    {
        // No callback runs while a batch is open; only the object is noted.
        ObjectWorld::Instance().NoteInBatch(*m_GameObject);
        return;
    }
    const std::weak_ptr<const void> alive = LifeToken();
    if (!m_Awoken && !m_Destroying && m_GameObject->ActiveInHierarchy())
    {
        m_Awoken = true;
        Awake();
        if (alive.expired())
            return;
    }
    // A change made inside OnEnable / OnDisable refreshes again from there.
    if (m_Awoken && WantsLive() != m_Live)
    {
        // Flipped before the callback, so a nested change compares against the new state:
        // SetEnabled(false) inside OnEnable finds m_Live true and WantsLive false, and OnDisable
        // is delivered from there.
        m_Live = !m_Live;
        if (m_Live)
        {
            ObjectWorld::Instance().NoteStartPending(*this);
            OnEnable();
        }
        else
        {
            ObjectWorld::Instance().NoteNotLive(*this);
            OnDisable();
        }
        if (alive.expired())
            return;
    }
    if (!m_GameObject->ActiveInHierarchy() || m_Destroying)
        RoutineScheduler::Instance().StopAll(this);
}

void Component::Update()
{
    // An override that calls this base version is noted as having no update too.
    if (!m_NoUpdate)
    {
        m_NoUpdate = true;
        ObjectWorld::Instance().NotePassesChanged(*this);
    }
}

void Component::LateUpdate()
{
    if (!m_NoLateUpdate)
    {
        m_NoLateUpdate = true;
        ObjectWorld::Instance().NotePassesChanged(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    if (!m_GameObject->ActiveInHierarchy() || m_Destroying)
    {
        Debug::LogError("Coroutine couldn't be started because the game object '" + Name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Instance().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle)
{
    RoutineScheduler::Instance().Stop(handle);
}

void Component::StopAllCoroutines()
{
    RoutineScheduler::Instance().StopAll(this);
}

void Component::RequestDestroy(bool immediate)
{
    if (m_Destroyed)
        return;
    if (immediate)
    {
        DestroyNow();
        return;
    }
    if (!m_Destroying)
    {
        m_Destroying = true;
        ObjectWorld::Instance().QueueDestroy(*this);
    }
}

void Component::CallOnDestroy()
{
    if (m_Awoken && !m_Destroyed)
    {
        // Set before the call, so a destroy request made inside OnDestroy returns at once.
        m_Destroyed = true;
        OnDestroy();
    }
    m_Destroyed = true;
}

void Component::DestroyNow()
{
    if (m_Destroyed)
        return;
    const std::weak_ptr<const void> alive = LifeToken();
    m_Destroying = true;
    Refresh();
    if (alive.expired())
        return;
    CallOnDestroy();
    // Removal deletes this component, so nothing may follow it.
    if (!alive.expired())
        m_GameObject->RemoveComponent(*this);
}

} // namespace Engine
