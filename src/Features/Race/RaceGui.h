#pragma once

#include "engine/Core/GameObject.h"

#include <string>
#include <string_view>

namespace Ostrel::Game::RaceGui
{

// The small steps the race's screens share.

inline void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr && object->ActiveSelf() != active)
        object->SetActive(active);
}

// format with its first "{0}" replaced by value.
inline std::string Fill(std::string format, std::string_view value)
{
    if (const size_t at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, value);
    return format;
}

} // namespace Ostrel::Game::RaceGui
