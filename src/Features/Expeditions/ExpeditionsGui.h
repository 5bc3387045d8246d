#pragma once

#include "Simulation/Settings/Sprite.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Game
{
class GeneralReward;
}

namespace Ostrel::Game::ExpeditionsGui
{

// The small steps the expedition screens share.

inline void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr && object->ActiveSelf() != active)
        object->SetActive(active);
}

inline void SetActive(Engine::Component* component, bool active)
{
    if (component != nullptr)
        SetActive(&component->GetGameObject(), active);
}

inline void ShowSprite(Engine::Image* image, const Sprite& sprite)
{
    if (image == nullptr || sprite.empty())
        return;
    if (image->GetSprite() == nullptr || image->GetSprite()->Name() != sprite)
        image->SetSpritePath(sprite);
}

inline void SetText(Shared::LocalizedText* label, std::string_view text)
{
    if (label != nullptr)
        label->SetText(text);
}

// The text of id with its first "{0}" replaced.
std::string Format(int32_t textId, std::string_view value);
// "{0}x" of the value.
std::string Times(int64_t value);
// A duration as a short time text.
std::string ShortTime(double seconds);
// The multiplier value of a multiplier card, 0 for any other.
int32_t MultiplierOf(const GeneralReward* reward);
// The rank text of an artifact card ("Rank 2"), empty for any other.
std::string RankText(const GeneralReward* reward);

} // namespace Ostrel::Game::ExpeditionsGui
