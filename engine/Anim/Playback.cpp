/*
 * Counts scaled frame time from Play until the duration is reached; when looping, elapsed grows on
 * without wrapping.
 */
#include "engine/Anim/Playback.h"

#include "engine/Core/Time.h"

namespace Engine
{

void Playback::Play()
{
    m_Playing = true;
    m_Elapsed = 0.0f;
}

void Playback::Update()
{
    if (!m_Playing)
        return;
    m_Elapsed += Time::DeltaTime();
    if (!m_Loop && m_Elapsed >= m_Duration)
        m_Playing = false;
}

} // namespace Engine
