#pragma once

class SimPort;

namespace Ostrel::Game
{

// A town region as the economy's managers see it: the way to the town's simulation. The port
// world implements it; PortTown stands in for headless runs and tests.
class ITown
{
public:
    virtual ~ITown() = default;

    // The town's simulation; nullptr while the town has none.
    virtual ::SimPort* SimPort() const = 0;
};

// A town that is nothing but its simulation.
class PortTown final : public ITown
{
public:
    explicit PortTown(::SimPort* port) : m_Port(port) {}

    ::SimPort* SimPort() const override { return m_Port; }

private:
    ::SimPort* m_Port;
};

} // namespace Ostrel::Game
