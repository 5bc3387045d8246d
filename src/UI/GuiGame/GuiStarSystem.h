#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Sprite.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine
{
class Image;
}

namespace Ostrel::Game
{

// A row of two to five star images over two layouts (five places and four places): Init picks the
// images of a star count, ShowStars fills the first ones.
class GuiStarSystem : public Engine::Component
{
public:
    int32_t ActiveStars = -1;
    Engine::SpritePtr Full;
    Engine::SpritePtr Empty;
    // The five-star layout (Star1_5 ... Star5_5) and the four-star layout (Star1_4 ... Star4_4).
    std::array<Engine::Image*, 5> Stars5{};
    std::array<Engine::Image*, 4> Stars4{};

    GuiStarSystem() = default;
    GuiStarSystem(const GuiStarSystem&) = delete;

    // 2: the middle two of four; 3: the middle three of five; 4 and 5: all of their layout. Hides
    // all nine, then shows those; other counts show none.
    void Init(int32_t maxStars);
    // Image i shows Full when i < activeStars, else Empty.
    void ShowStars(int32_t activeStars);
    const std::vector<Engine::Image*>& Stars() const { return m_Stars; }

private:
    std::vector<Engine::Image*> m_Stars;
};

} // namespace Ostrel::Game
