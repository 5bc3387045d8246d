#pragma once

#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/Sprite.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Slider.h"

#include <string>
#include <string_view>
#include <utility>

namespace Ostrel::Game::MedalsGui
{

// The small steps the medal views share.

inline void SetActive(Engine::Component* component, bool active)
{
    if (component != nullptr && component->GetGameObject().ActiveSelf() != active)
        component->GetGameObject().SetActive(active);
}

inline void ShowSprite(Engine::Image* image, const Sprite& sprite)
{
    if (image == nullptr || sprite.empty())
        return;
    if (image->GetSprite() == nullptr || image->GetSprite()->Name() != sprite)
        image->SetSpritePath(sprite);
}

// A text shown when it is not empty, hidden when it is.
inline void ShowText(Shared::LocalizedText* label, std::string_view text)
{
    if (label == nullptr)
        return;
    SetActive(label, !text.empty());
    if (!text.empty())
        label->SetText(text);
}

// The progress bar and its text, shown only for a medal with a progress text.
inline void ShowProgress(Engine::Slider* slider, Shared::LocalizedText* label, std::string_view progress,
                         float value)
{
    SetActive(slider, !progress.empty());
    ShowText(label, progress);
    if (slider != nullptr && !progress.empty())
        slider->SetValue(value);
}

// The background of the medal's colour shown, the other two hidden.
inline void ShowSetBackground(Engine::GameObject* bronze, Engine::GameObject* silver,
                              Engine::GameObject* gold, MedalSet set)
{
    for (auto [background, shown] :
         {std::pair{bronze, set == MedalSet::Bronze}, std::pair{silver, set == MedalSet::Silver},
          std::pair{gold, set == MedalSet::Gold}})
    {
        if (background != nullptr)
            background->SetActive(shown);
    }
}

} // namespace Ostrel::Game::MedalsGui
