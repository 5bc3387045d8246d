#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>

namespace Engine
{
class GameObject;
class Image;
class Slider;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class IMedal;

// A medal's details: its colour, picture, name, description (a riddle while a secret medal is not
// earned), progress and copies. Nothing in the game opens it yet. Closed by its button or the back
// key.
class GuiMedalInfoPopup final : public GuiScreen
{
public:
    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        Engine::GameObject* BackgroundBronze = nullptr;
        Engine::GameObject* BackgroundSilver = nullptr;
        Engine::GameObject* BackgroundGold = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Title = nullptr;
        Shared::LocalizedText* Description = nullptr;
        Shared::LocalizedText* Count = nullptr;
        Engine::Slider* Progress = nullptr;
        Shared::LocalizedText* ProgressText = nullptr;
    };

    GuiMedalInfoPopup() = default;
    explicit GuiMedalInfoPopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    void SetData(const IMedal& medal);
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    Parts m_Parts;
    int32_t m_CloseHandle = 0;
};

} // namespace Ostrel::Game
