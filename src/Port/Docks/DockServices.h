#pragma once

#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Ostrel::Game
{

// The kinds of floating world texts the ships show when they sell their cargo, numbered as the
// floating-text manager numbers them.
enum class FlyoverUIType : int32_t
{
    SOFT_CURRENCY = 1,
    SOFT_CURRENCY_BONUS = 7,
    BOOSTED_SOFT_CURRENCY = 8,
    COAL_CURRENCY = 9,
    BOOSTED_COAL_CURRENCY = 10,
};

// What the dock and ship visuals reach above the port world, each behind a seam with a quiet
// default: the floating world texts over a ship and the HUD's notice of a prestige change. The game
// root installs the real ones; tests install recorders. Main thread only.
class DockServices
{
public:
    using WorldFlyover = std::function<void(FlyoverUIType type, std::string_view text, const Sprite& sprite,
                                            Engine::Vector3 position)>;
    using PrestigeNotice = std::function<void(int64_t prestige, int32_t textID)>;

    // A floating text at a world position. Default: nothing is shown.
    static void ShowFlyoverInfo(FlyoverUIType type, std::string_view text, const Sprite& sprite,
                                Engine::Vector3 position);
    static void SetWorldFlyover(WorldFlyover flyover);
    // The HUD announces the player's prestige after a change, with the text of its source.
    // Default: nothing.
    static void OnPrestigeChanged(int64_t prestige, int32_t textID);
    static void SetPrestigeNotice(PrestigeNotice notice);

    static void Reset();
};

} // namespace Ostrel::Game
