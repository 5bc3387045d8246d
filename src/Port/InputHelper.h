#pragma once

#include "engine/Input/Input.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// Gathers the device's touches for the world input. Main thread only.
class InputHelper
{
public:
    // Clears touches and appends the current touches from the highest touch index down to index 0,
    // so that the newest touch comes first; returns their number. The list's storage is reused.
    static int32_t GetTouches(std::vector<Engine::Touch>& touches);
};

} // namespace Ostrel::Game
