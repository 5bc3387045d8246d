#include "SceneUI/Production/UnitVisuals.h"

#include "Port/ProductionVisual.h"
#include "Port/StableVisual.h"

namespace Ostrel::Game
{

BaseVisual* UnitVisuals::AsBase(ProductionVisual* visual)
{
    return visual;
}

BaseVisual* UnitVisuals::AsBase(StableVisual* visual)
{
    return visual;
}

} // namespace Ostrel::Game
