#pragma once

#include "engine/Core/Routine.h"

namespace Ostrel::Shared
{

// A wait measured on the engine's unscaled clock, so the game's time scale does not stretch it.
class WaitForUnscaledSeconds final : public Engine::CustomYieldInstruction
{
public:
    explicit WaitForUnscaledSeconds(float seconds);

    bool KeepWaiting() override;

    // Unscaled seconds since start at which the wait ends.
    float endTime;
};

} // namespace Ostrel::Shared
