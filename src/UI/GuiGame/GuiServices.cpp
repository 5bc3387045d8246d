#include "UI/GuiGame/GuiServices.h"

namespace Ostrel::Game
{

namespace
{
struct Slots
{
    GuiServices::SceneBlocker blocker;
    GuiServices::FadeQuery fade;
};

Slots& Installed()
{
    static Slots slots;
    return slots;
}
} // namespace

void GuiServices::BlockSceneInteractions(bool block, InputBlockLayer layer)
{
    if (const SceneBlocker& blocker = Installed().blocker)
        blocker(block, layer);
}

void GuiServices::SetSceneBlocker(SceneBlocker blocker)
{
    Installed().blocker = std::move(blocker);
}

bool GuiServices::TutorialDirectorExists()
{
    return static_cast<bool>(Installed().fade);
}

bool GuiServices::HasActiveStepWithFade()
{
    const FadeQuery& fade = Installed().fade;
    return fade && fade();
}

void GuiServices::SetTutorialFadeQuery(FadeQuery query)
{
    Installed().fade = std::move(query);
}

void GuiServices::Reset()
{
    Installed() = Slots();
}

} // namespace Ostrel::Game
