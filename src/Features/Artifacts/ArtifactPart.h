#pragma once

#include "Features/Artifacts/MergeScreenHost.h"

#include "Simulation/Services/IArtifactManager.h"
#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class DataWorld;
class GuiGame;
class GuiGameMain;
class IScreenHost;
class WorldMap;

// What the foundry's part reaches of the running game beside what its merge screen does: the world
// map whose foundry marker opens the foundry's screens (none without a map), and the screens' host
// whose rewards count the player's stars for the map.
class IFoundryHost : public IMergeScreenHost
{
public:
    virtual WorldMap* Map() const { return nullptr; }
    virtual std::weak_ptr<IScreenHost> Screens() const { return {}; }
};

// The artifacts feature as the game root makes it: the game's one artifact manager (with the
// foundry's merges) and the foundry's screens in the main GUI and on the map.
class ArtifactPart
{
public:
    // The manager over the world record (which must outlive it).
    static std::unique_ptr<IArtifactManager> Make(DataWorld& world);
    // The row of the game's parts table: the foundry's screens in the main GUI from the set-up on,
    // with the host, until the part goes; once the towns are built, the map's unlock screens, its
    // foundry's lock, gift and merge screens.
    static std::unique_ptr<IGamePart> MakeScreens(std::unique_ptr<IFoundryHost> host);
    // Before the main GUI's game-init; the host stays alive until UninstallScreens.
    static void InstallScreens(GuiGameMain& main, IMergeScreenHost* host);
    static void UninstallScreens(GuiGameMain& main);
    // The foundry over what is shown (hiding it); false when it did not open.
    static bool OpenMergeScreen(GuiGame& gui);
};

} // namespace Ostrel::Game
