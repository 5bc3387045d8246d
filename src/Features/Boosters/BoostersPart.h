#pragma once

#include "Port/PortHost.h"

#include <memory>

namespace Ostrel::Game
{

// The manual boosters panels and the low-production help as the game root makes them for the
// unit overlays (through the port world's host).
class BoostersPart
{
public:
    static std::unique_ptr<IManualBoostersPanel> MakeManualBoosters(Engine::Transform& parent,
                                                                    Engine::Vector2 position);
    // The farm's or the stable's help over the game's rewarded ads.
    static std::unique_ptr<LowProductionHelp>
    MakeLowProductionHelp(Engine::Transform& parent, const IPortHost::LowProductionHelpSetup& setup);
};

} // namespace Ostrel::Game
