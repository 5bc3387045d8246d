#pragma once

#include "Simulation/Settings/Sprite.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <string>
#include <string_view>

namespace Ostrel::Game::LeaguesGui
{

// The small steps the league screens share.

inline void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr && object->ActiveSelf() != active)
        object->SetActive(active);
}

// Shows the picture unless it is shown already (nothing for an empty name).
inline void ShowSprite(Engine::Image* image, const Sprite& sprite)
{
    if (image == nullptr || sprite.empty())
        return;
    if (image->GetSprite() == nullptr || image->GetSprite()->Name() != sprite)
        image->SetSpritePath(sprite);
}

// format with its first "{0}" replaced by value.
inline std::string Fill(std::string format, std::string_view value)
{
    if (const size_t at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, value);
    return format;
}

} // namespace Ostrel::Game::LeaguesGui
