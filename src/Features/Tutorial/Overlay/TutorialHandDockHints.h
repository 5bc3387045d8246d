#pragma once

#include "Port/PortHost.h"

namespace Ostrel::Game
{

class TutorialHandUI;

// The unit panels' hand hints answered by the game's hand hints (none while no hand object exists),
// and the overlay director's fade, under which no panel shows a hand.
class TutorialHandDockHints final : public IDockHints
{
public:
    bool CanShowTutorial(Kind kind) const override;
    bool IsActive(Kind kind, int32_t unitIndex) const override;
    void Show(Kind kind, int32_t unitIndex, Engine::Transform& parent, Engine::Vector3 position) override;
    void Cancel(Kind kind, int32_t unitIndex) override;
    void Finish(Kind kind, int32_t unitIndex) override;
    bool HasActiveStepWithFade() const override;
};

} // namespace Ostrel::Game
