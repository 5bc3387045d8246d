#pragma once

#include "Utils/GamePart.h"

#include <memory>
#include <vector>

namespace Ostrel::Game
{

class DataWorld;
class GameUnlocks;
class IDockHints;
class Town;
class User;

// The screens of other features the tutorial's overlays open, as the game root offers them. This
// base opens none.
class ITutorialScreensHost
{
public:
    virtual ~ITutorialScreensHost() = default;
    // The offline money's one-button explanation; false when it did not open.
    virtual bool OpenOfflineMoneyTutorial() { return false; }
};

// The tutorial as the game root makes it: two rows of the game's parts table.
class TutorialPart
{
public:
    // The tutorial's steps (TutorialDirector) over the player's world record, the unlock flags and
    // the first town: initialised once the towns are built (before their init reads the flags),
    // stepped every frame.
    static std::unique_ptr<IGamePart> MakeDirector(const std::unique_ptr<User>& player, GameUnlocks& unlocks,
                                                   const std::vector<Town*>& towns);
    // Every control of the town that the steps open, open from the start (set once the towns are
    // built, before their init reads the flags): the row for plays whose subject is not the
    // tutorial's order.
    static std::unique_ptr<IGamePart> MakeOpenControls(GameUnlocks& unlocks);
    // The tutorial's screen side over the towns in map order: the overlays, objectives and hints.
    static std::unique_ptr<IGamePart> MakeGuiDirector(const std::vector<Town*>& towns);
    // The same with the loaded player, whose preferences keep the hand hints' use counts.
    static std::unique_ptr<IGamePart> MakeGuiDirector(const std::vector<Town*>& towns,
                                                      const std::unique_ptr<User>& player);
    // The same with the screens of other features that the overlays open.
    static std::unique_ptr<IGamePart> MakeGuiDirector(const std::vector<Town*>& towns,
                                                      const std::unique_ptr<User>& player,
                                                      std::unique_ptr<ITutorialScreensHost> screens);
    // The unit panels' hand hints, for the port world's host.
    static IDockHints& DockHints();
    // The unit upgrade screens' view of the upgrade hand hints (unitKind: 0 the farm, 1 the
    // stable, 2 a dock): whether the unit's hint shows, and its end as used.
    static bool IsUpgradeHintActive(int32_t unitKind, int32_t index);
    static void FinishUpgradeHint(int32_t unitKind, int32_t index);
    // The exclusive-ship gift was claimed (in the frame its blueprints were added): while the record
    // stands at the gift step it moves past it, finished, with a save asked for, so that no save
    // holds the gift with the step still to come and offers it again after a restart.
    static void ExclusiveShipGiftClaimed(DataWorld& world);
};

} // namespace Ostrel::Game
