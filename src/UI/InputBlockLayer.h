#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// Why the scene's scrolling and taps are blocked: a bit per cause. The shared touch input and
// each town's scroller keep a mask of them and stay blocked while any bit is set.
enum class InputBlockLayer : int32_t
{
    None = 0,
    // A screen of the screen manager is open.
    GameUI = 1,
    // A tutorial step freezes scrolling.
    Tutorial = 2,
};

} // namespace Ostrel::Game
