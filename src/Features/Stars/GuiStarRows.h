#pragma once

#include "Features/Stars/StarsRules.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <string_view>

class SimData;
class SimPort;
class SimUnit;

namespace Engine
{
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

// One comparison row of the star and enhancement screens: the group shown or hidden, its
// background, icon, caption and value.
struct GuiStarUpgrade
{
    Engine::GameObject* Parent = nullptr;
    Engine::Image* Background = nullptr;
    Engine::Image* Image = nullptr;
    Shared::LocalizedText* Caption = nullptr;
    Shared::LocalizedText* BonusValue = nullptr;
};

// The five rows of the big star and the enhancement screens: production, workers and upgrades for
// a farm or a dock, the stable's production and upgrades.
struct GuiStarGroups
{
    const GuiStarUpgrade& Production;
    const GuiStarUpgrade& Workers;
    const GuiStarUpgrade& Upgrades;
    const GuiStarUpgrade& ProductionStable;
    const GuiStarUpgrade& UpgradesStable;
};

// The rows' filling, shared by the big star screen, the toast and the enhancement screen.
class GuiStarRows
{
public:
    static void Show(const GuiStarUpgrade& row, bool shown);
    // The production gain with the kind's caption (0 leaves it) and icon ("" leaves it); a value
    // without a percentage (no previous production) hides the value text.
    static void FillProduction(const GuiStarUpgrade& row, int32_t caption, const Sprite& icon,
                               const SimData& previous, const SimData& next);
    // Skipped when the row has no value text.
    static void FillUpgrades(const GuiStarUpgrade& row, int32_t newStarLevel, int32_t unitLevel,
                             int32_t unitMaxLevel);
    static void FillWorkers(const GuiStarUpgrade& row, const SimData& previous, const SimData& next);
    // The row's icon, as laid out (the stable's production picture is the layout's).
    static Sprite IconOf(const GuiStarUpgrade& row);
    // The production row's icon of a unit: the town's goods for a farm, the stable's picture, a
    // dock's currency.
    static Sprite ProductionIcon(const SimUnit& unit, const SimPort* port, const Sprite& stableSprite);
    // A stable shows its two rows, any other unit its three; each filled comparing previous with
    // next (upgrades up to newStarLevel of a unit at unitLevel of at most unitMaxLevel).
    static void Fill(const GuiStarGroups& groups, const SimUnit& unit, const SimPort* port,
                     const Sprite& stableSprite, const SimData& previous, const SimData& next,
                     int32_t newStarLevel, int32_t unitLevel, int32_t unitMaxLevel);
};

} // namespace Ostrel::Game
