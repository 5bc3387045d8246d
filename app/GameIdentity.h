#pragma once

#include "GameFolders.h"
#include "engine/Core/Screen.h"

#include <cstdint>

namespace App
{

// What the engine is told about this game before anything else runs (its folders, GameFolders.h,
// and its screen). The test programs run with the same identity, so they see the folders and the
// screen the game sees.

// A phone held upright, at half the resolution of a 1080 x 1920 phone.
inline constexpr int32_t ScreenWidth = 540;
inline constexpr int32_t ScreenHeight = 960;

// The game's folder and data folder variable, and its screen: portrait only.
inline void ApplyGameIdentity()
{
    ApplyGameFolders();
    Engine::ScreenSetup screen;
    screen.width = ScreenWidth;
    screen.height = ScreenHeight;
    screen.orientation = Engine::ScreenOrientation::Portrait;
    screen.autorotateToPortrait = true;
    screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = false;
    screen.autorotateToLandscapeRight = false;
    Engine::Screen::Setup(screen);
}

} // namespace App
