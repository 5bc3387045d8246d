#include "Features/Artifacts/ArtifactPart.h"

#include "Features/Artifacts/ArtifactManager.h"

namespace Ostrel::Game
{

std::unique_ptr<IArtifactManager> ArtifactPart::Make(DataWorld& world)
{
    return std::make_unique<ArtifactManager>(world);
}

} // namespace Ostrel::Game
