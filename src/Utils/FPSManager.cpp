/*
 * Keeps the engine's target frame rate at the highest live request or the default. Request can
 * raise the rate immediately, while Release and SetDefaultFPS only schedule a frame at which
 * Update recomputes it.
 */
#include "Utils/FPSManager.h"

#include "engine/Core/Time.h"

#include <vector>

namespace Ostrel
{

void FPSManager::Initialize()
{
    if (!IsInitialized())
        SetFPS(m_Default);
}

void FPSManager::SetFPS(int32_t fps)
{
    m_Current = fps;
    Engine::Time::SetTargetFrameRate(fps);
    m_NextUpdateFrameCount = NOTHING_SCHEDULED;
}

void FPSManager::SetDefaultFPS(int32_t fps)
{
    m_Default = fps;
    m_NextUpdateFrameCount = Engine::Time::FrameCount();
}

void FPSManager::Request(const Owner& who, int32_t fps)
{
    // Starting first makes the comparison below run against the default; against -1, a request of
    // 20 would win over a default of 30.
    Initialize();
    m_RequestedFPS.emplace_back(who, fps);
    if (m_Current < fps)
        SetFPS(fps);
}

bool FPSManager::IsOwnedBy(const Owner& owner, const Owner& who)
{
    return !owner.owner_before(who) && !who.owner_before(owner);
}

void FPSManager::Release(const Owner& who, int32_t delayFrameCount)
{
    Initialize();
    std::erase_if(m_RequestedFPS, [&who](const auto& request)
                  { return request.first.expired() || IsOwnedBy(request.first, who); });
    const int64_t frame = Engine::Time::FrameCount() + delayFrameCount;
    // With frame 120 scheduled, a release at frame 100 with delay 10 keeps 120. The idle marker is
    // the largest value, so it needs its own test.
    if (m_NextUpdateFrameCount < frame || m_NextUpdateFrameCount == NOTHING_SCHEDULED)
        m_NextUpdateFrameCount = frame;
}

void FPSManager::Update()
{
    if (Engine::Time::FrameCount() < m_NextUpdateFrameCount)
        return;
    m_NextUpdateFrameCount = NOTHING_SCHEDULED;
    int32_t best = m_Default;
    for (auto it = m_RequestedFPS.rbegin(); it != m_RequestedFPS.rend(); ++it)
    {
        if (!it->first.expired() && it->second > best)
            best = it->second;
    }
    SetFPS(best);
}

void FPSManager::Reset()
{
    m_RequestedFPS.clear();
    m_Default = DEFAULT_FPS;
    m_Current = -1;
    m_NextUpdateFrameCount = NOTHING_SCHEDULED;
}

} // namespace Ostrel
