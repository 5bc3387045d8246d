#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

// The audio's part of the game: the mixer's fades (installed when the root wakes, before the
// device options load and fade the groups in; silent until then) and the music of each region,
// cross-faded whenever the game enters a region.
class AudioPart
{
public:
    static void InstallMixer();
    static void UninstallMixer();
    // The row of the game's parts table: the music's two sources and its list of clips made at the
    // set-up, the region's music at every region entered.
    static std::unique_ptr<IGamePart> MakeMusic();
};

} // namespace Ostrel::Game
