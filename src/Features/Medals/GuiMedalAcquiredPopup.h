#pragma once

#include "UI/GuiGame/GuiScreen.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"

#include <string_view>

namespace Engine
{
class Animation;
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

class IMedal;

// The small banner that announces a newly earned medal over the HUD: the medal's colour, picture,
// name and progress. It slides in, stays 2 s, slides out and closes. When a screen opened above it
// closes again, the banner closes at once.
class GuiMedalAcquiredPopup final : public GuiScreen
{
public:
    static constexpr std::string_view ANIM_OPEN = "RibbonsHud_In";
    static constexpr std::string_view ANIM_CLOSE = "RibbonsHud_Out";

    struct Parts
    {
        Engine::GameObject* BackgroundBronze = nullptr;
        Engine::GameObject* BackgroundSilver = nullptr;
        Engine::GameObject* BackgroundGold = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Title = nullptr;
        Engine::Slider* Progress = nullptr;
        Shared::LocalizedText* ProgressText = nullptr;
        Engine::Animation* Animation = nullptr;
    };

    GuiMedalAcquiredPopup() = default;
    explicit GuiMedalAcquiredPopup(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }

    // Fills the banner and starts its show sequence.
    void SetData(const IMedal& medal);
    bool ShowSequenceRuns() const { return m_Showing; }

    // A notice over the game: the town stays in view.
    bool DimsBackground() const override { return false; }
    void OnActivated() override;
    void OnClosed() override;

    float WaitTime = 2.0f;

private:
    Engine::Routine ShowSequence();
    Engine::Routine Play(std::string_view clip);

    Parts m_Parts;
    Engine::RoutineHandle m_Sequence;
    bool m_Showing = false;
};

} // namespace Ostrel::Game
