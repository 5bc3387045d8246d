#pragma once

namespace Ostrel::Game
{

// The tutorial's now: seconds since the main scene was loaded.
class ITutorialClock
{
public:
    virtual ~ITutorialClock() = default;
    virtual float Now() const = 0;
};

// The engine's time since the main scene was loaded.
class EngineTutorialClock final : public ITutorialClock
{
public:
    float Now() const override;
};

} // namespace Ostrel::Game
