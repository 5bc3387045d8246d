#pragma once

#include "Shared/SettingsID.h"

#include <string>

namespace Ostrel::Game
{

// The world camera and the shared touch input that a region binds while it is active. The port
// world's camera and input are built with the port scene; until then regions are activated
// without them (nullptr).
class GameCamera;
class InputTouch;

// A region as the main-scene root sees it: one of the towns or the world map. Exactly one region is
// active at a time, and only the active region receives the per-frame update.
class IGameRegion
{
public:
    virtual ~IGameRegion() = default;

    // The town's port settings id, or "World" for the world map.
    virtual const Shared::SettingsID& ID() const = 0;
    // The analytics and statistics name: the town's settings id text ("Port.03_Kabana"), or
    // "WorldMap".
    virtual const std::string& Name() const = 0;
    // The region becomes the active one, binding the shared camera and input (either may be
    // nullptr).
    virtual void Activate(GameCamera* camera, InputTouch* input) = 0;
    // The region stops being the active one.
    virtual void Deactivate() = 0;
    // One frame of the active region; it reads the engine's frame time itself.
    virtual void GameUpdate() = 0;
};

} // namespace Ostrel::Game
