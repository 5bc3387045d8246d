/*
 * Watches an animation each frame and switches the whole scene object off once it is not playing,
 * which includes one that has not begun by the first Update.
 */
#include "Utils/HideAfterAnimation.h"

#include "engine/Core/GameObject.h"

void HideAfterAnimation::Start()
{
    if (m_Animation == nullptr)
        SetEnabled(false);
}

void HideAfterAnimation::Update()
{
    if (m_Animation != nullptr && !m_Animation->IsPlaying())
        GetGameObject().SetActive(false);
}

void HideAfterAnimation::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor took over the source's pointer; the map turns it into the one for the
    // clone.
    m_Animation = map.Map(m_Animation);
}
