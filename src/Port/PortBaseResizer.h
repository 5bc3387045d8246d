#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

namespace Ostrel::Game
{

// The layout box of a town's base picture for each screen shape: the port scene takes the box of
// the screen's aspect ratio (height over width) as the base's size and offset, world units. The
// scene builder sets them.
class PortBaseResizer final : public Engine::Component
{
public:
    struct ColliderSizes
    {
        Engine::Vector2 Offset;
        Engine::Vector2 Size;
    };

    // Screens of a height-to-width ratio below 14/9 take the 4:3 box, below 17.5/9 the 16:9 box,
    // others the 19:9 box.
    static constexpr float RATIO_16_9 = 1.5555556f;
    static constexpr float RATIO_19_9 = 1.9444444f;

    ColliderSizes Collider_4_3;
    ColliderSizes Collider_16_9;
    ColliderSizes Collider_19_9;

    const ColliderSizes& ForAspect(float heightOverWidth) const
    {
        if (heightOverWidth < RATIO_16_9)
            return Collider_4_3;
        if (heightOverWidth < RATIO_19_9)
            return Collider_16_9;
        return Collider_19_9;
    }
};

} // namespace Ostrel::Game
