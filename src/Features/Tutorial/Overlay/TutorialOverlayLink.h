#pragma once

#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"
#include "Features/Tutorial/TutorialListeners.h"

namespace Ostrel::Game
{

// The tutorial director's reports, passed on to the overlay director while one exists.
class TutorialOverlayLink final : public ITutorialOverlay
{
public:
    void UpdateStatus(TutorialStepValue step, TutorialStepStatus status) override
    {
        if (GuiTutorialDirector* overlay = GuiTutorialDirector::Instance())
            overlay->UpdateStatus(step, status);
    }
    void LoadIteration(TutorialStepValue step) override
    {
        if (GuiTutorialDirector* overlay = GuiTutorialDirector::Instance())
            overlay->LoadIteration(step);
    }
};

} // namespace Ostrel::Game
