/*
 * Keeps the tutorial's fade query in one static slot, whose being filled is itself the sign that a
 * director exists.
 */
#include "UI/GuiGame/GuiServices.h"

namespace Ostrel::Game
{

namespace
{
struct Slots
{
    GuiServices::FadeQuery fade;
};

Slots& Installed()
{
    static Slots slots;
    return slots;
}
} // namespace

bool GuiServices::TutorialDirectorExists()
{
    return static_cast<bool>(Installed().fade);
}

bool GuiServices::HasActiveStepWithFade()
{
    const FadeQuery& fade = Installed().fade;
    // Without a query the answer is false and nothing is called.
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
