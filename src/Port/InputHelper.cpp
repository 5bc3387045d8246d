/*
 * Copies the engine's touches into a list from the last index down, without wrapping the unsigned
 * counter.
 */
#include "Port/InputHelper.h"

namespace Ostrel::Game
{

int32_t InputHelper::GetTouches(std::vector<Engine::Touch>& touches)
{
    touches.clear();
    for (size_t i = Engine::Input::TouchCount(); i > 0; --i)
        touches.push_back(Engine::Input::GetTouch(i - 1));
    return int32_t(touches.size());
}

} // namespace Ostrel::Game
