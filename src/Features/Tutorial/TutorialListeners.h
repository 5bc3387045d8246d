#pragma once

#include "Features/Tutorial/TutorialStepValue.h"

namespace Ostrel::Game
{

// The tutorial's hints as the director reports to them: the current step and its status every
// frame, and each step replayed while loading. Quiet unless overridden.
class ITutorialOverlay
{
public:
    virtual ~ITutorialOverlay() = default;
    virtual void UpdateStatus(TutorialStepValue /*step*/, TutorialStepStatus /*status*/) {}
    virtual void LoadIteration(TutorialStepValue /*step*/) {}
};

// Who else hears of the tutorial: told once the tutorial is finished (at its last completion, or
// at a start whose saved step is past the list). Quiet unless overridden.
class ITutorialHost
{
public:
    virtual ~ITutorialHost() = default;
    virtual void TutorialFinished() {}
};

} // namespace Ostrel::Game
