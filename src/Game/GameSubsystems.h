#pragma once

#include "Simulation/Services/IArtifactManager.h"
#include "Utils/GamePart.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

class DataWorld;
class Game;
class GameUnlocks;
class Town;
class User;

// The steps of one frame, in their order: the parts' updates and the root's own.
enum class FrameStep : int32_t
{
    FPSManager,
    AdsManager,
    Offers,
    Leaderboard,
    Medals,
    TutorialDirector,
    GuiTutorialDirector,
    BoosterManager,
    ActiveRegion,
    ExpeditionManager,
    MiniGames,
    FlyoverManagerUI,
    GuiGameMain,
    SaveCheck,
    AnalyticsEndOfUpdate,
};

// What a part is made over: the root, its player (loaded once the root has woken; read it from
// the set-up on), the feature unlock flags and the towns in map order (built before TownsBuilt).
struct GamePartContext
{
    Game& Root;
    const std::unique_ptr<User>& Player;
    GameUnlocks& Unlocks;
    const std::vector<Town*>& Towns;
};

using GamePartFactory = std::function<std::unique_ptr<IGamePart>(const GamePartContext& context)>;

// One part of the game: its step in the frame (none for a part without a per-frame update), its
// name, and how it is made (once, when the root wakes).
struct GamePartRow
{
    std::optional<FrameStep> Step;
    std::string_view Name;
    GamePartFactory Make;
};

// The parts of the game that the main-scene root drives, as one ordered table. Every pass of the
// root (awake, set-up, towns built, init, start, pause, region switches) calls the parts in the table's
// order; the frame calls them at their steps; the quit's done pass calls those DoneOrder names
// first, in its order, and the others after them in the table's order. Defaults() holds the parts
// that exist today and narrow stand-ins that do nothing for the others: adding a part is one row,
// and tests replace a row's factory.
struct GameSubsystems
{
    std::vector<GamePartRow> Parts;
    std::vector<std::string_view> DoneOrder;
    // The game's one artifact inventory, made over the world records when the root starts (the
    // towns, the rewards and the map reach it).
    std::function<std::unique_ptr<IArtifactManager>(DataWorld& world)> ArtifactManager;

    // The row of that name, or nullptr.
    GamePartRow* Find(std::string_view name);
    const GamePartRow* Find(std::string_view name) const;
    // The factory of the row of that name (which must exist) replaced.
    void Replace(std::string_view name, GamePartFactory make);

    static GameSubsystems Defaults();
};

} // namespace Ostrel::Game
