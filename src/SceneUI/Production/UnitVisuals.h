#pragma once

namespace Ostrel::Game
{

class BaseVisual;
class ProductionVisual;
class StableVisual;

// The port's unit visuals as the panels see them: their common base (name, screen model). The one
// place of the panels that knows the visuals' own headers.
class UnitVisuals
{
public:
    static BaseVisual* AsBase(ProductionVisual* visual);
    static BaseVisual* AsBase(StableVisual* visual);
};

} // namespace Ostrel::Game
