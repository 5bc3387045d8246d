/*
 * Converts the concrete visuals to BaseVisual where their full definitions are included, which the
 * implicit upcast needs; null stays null.
 */
#include "SceneUI/Production/UnitVisuals.h"

#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"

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
