#pragma once

#include "engine/Platform/AdsService.h"
#include "engine/Platform/LocalAds.h"

#include <memory>

namespace TestSupport
{

// The local ads, each watched to its end by a scripted viewer after its countdown (the game's ads
// manager starts on them).
inline void InstallWatchedLocalAds(float countdownSeconds = 1.0f)
{
    Engine::LocalAds::Options options;
    options.CountdownSeconds = countdownSeconds;
    options.Closer = Engine::LocalAds::Viewer::WatchToEnd;
    Engine::AdsService::Install(std::make_shared<Engine::LocalAds>(options));
}

} // namespace TestSupport
