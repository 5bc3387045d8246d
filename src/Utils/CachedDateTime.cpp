/*
 * Stores the local and the UTC reading, each with the frame number it was taken in, and reads the
 * clock again only when the engine's frame number has changed.
 */
#include "Utils/CachedDateTime.h"

#include "engine/Core/Time.h"

using Ostrel::Shared::DateTime;

DateTime CachedDateTime::Now()
{
    const int64_t frame = Engine::Time::FrameCount();
    if (frame != m_NowFrame)
    {
        m_Now = DateTime::Now();
        m_NowFrame = frame;
    }
    return m_Now;
}

DateTime CachedDateTime::UtcNow()
{
    const int64_t frame = Engine::Time::FrameCount();
    if (frame != m_UtcNowFrame)
    {
        m_UtcNow = DateTime::UtcNow();
        m_UtcNowFrame = frame;
    }
    return m_UtcNow;
}

void CachedDateTime::Reset()
{
    m_Now = {};
    m_NowFrame = -1;
    m_UtcNow = {};
    m_UtcNowFrame = -1;
}
