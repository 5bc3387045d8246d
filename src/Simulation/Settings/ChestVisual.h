#pragma once

#include "engine/Core/Component.h"

// The chest model component of the port: what a chest kind's lazily loaded model answers. The port
// world derives its chest model (spawning, tap and opening animation) from it.
class ChestVisual : public Engine::Component
{
public:
    ChestVisual() = default;
    ChestVisual(const ChestVisual&) = default;
};
