#pragma once

#include "Simulation/Services/IArtifactManager.h"

#include <memory>

namespace Ostrel::Game
{

class DataWorld;

// The artifacts feature as the game root makes it: the game's one artifact manager.
class ArtifactPart
{
public:
    // The manager over the world record (which must outlive it).
    static std::unique_ptr<IArtifactManager> Make(DataWorld& world);
};

} // namespace Ostrel::Game
