#pragma once

#include "Simulation/Data/ISaveRequest.h"

#include <cstdint>

namespace TestSupport
{

// The save root as the persisted records see it: counts the save requests that reach it.
class CountingSaveRequest final : public Ostrel::Game::ISaveRequest
{
public:
    void RequestSave() override { ++Requests; }

    int32_t Requests = 0;
};

} // namespace TestSupport
