#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

// The audio's parts of the game: the mixer's fades and the music of each region, cross-faded
// whenever the game enters a region.
class AudioPart
{
public:
    // The row of the game's parts table that holds the mixer: installed when the root wakes,
    // before the device options load and fade its groups in (silent until then), and removed when
    // the part goes.
    static std::unique_ptr<IGamePart> MakeMixer();
    // The row of the game's parts table: the music's two sources and its list of clips made at the
    // set-up, the region's music at every region entered.
    static std::unique_ptr<IGamePart> MakeMusic();
};

} // namespace Ostrel::Game
