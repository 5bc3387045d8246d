/*
 * Maps a step to its two fixed names by using its numeric value as an index into one table. Both
 * public functions go through Find and return an empty view when the value has no row. The
 * lower-case name is the id that StepObject sends with its quest-start event.
 */
#include "Features/Tutorial/TutorialStepValue.h"

#include <array>

namespace Ostrel::Game
{
namespace
{

struct StepNames
{
    std::string_view Upper;
    std::string_view Lower;
};

// Row order must match the numeric values of TutorialStepValue: value 7 reads the eighth row,
// DOCK_UPGRADE, and 28 reads LAST. A row inserted or moved here without the same change in the
// enum shifts the names of the steps after it.
constexpr std::array<StepNames, 29> NAMES = {{
    {"DOCK_BUILD", "dock_build"},
    {"DOCK_BUILDING", "dock_building"},
    {"CHOOSE_SHIP", "choose_ship"},
    {"FARM_START", "farm_start"},
    {"FARM_HELP", "farm_help"},
    {"SEND_WAGGON", "send_waggon"},
    {"SEND_DOCK_WORKER", "send_dock_worker"},
    {"DOCK_UPGRADE", "dock_upgrade"},
    {"BRONZE_CHEST_UNLOCK", "bronze_chest_unlock"},
    {"BRONZE_CHEST_TUTORIAL", "bronze_chest_tutorial"},
    {"PRODUCTION_UPGRADE_UNLOCK", "production_upgrade_unlock"},
    {"SHOP_UNLOCK", "shop_unlock"},
    {"PIGGY_UNLOCK", "piggy_unlock"},
    {"STABLE_UPGRADE_UNLOCK", "stable_upgrade_unlock"},
    {"CAPTAIN_ASSIGN", "captain_assign"},
    {"OFFLINE_REWARD_TUTORIAL", "offline_reward_tutorial"},
    {"SHIP_REPAINT_UNLOCK", "ship_repaint_unlock"},
    {"SHIP_CHANGE_UNLOCK", "ship_change_unlock"},
    {"MAP_UNLOCK", "map_unlock"},
    {"MAP_TUTORIAL", "map_tutorial"},
    {"GOLDEN_CHEST_UNLOCK", "golden_chest_unlock"},
    {"GOLDEN_CHEST_TUTORIAL", "golden_chest_tutorial"},
    {"EXPEDITION", "expedition"},
    {"DOCK_HELP", "dock_help"},
    {"SECOND_DOCK_BUILD", "second_dock_build"},
    {"SECOND_DOCK_BUILDING", "second_dock_building"},
    {"SHIP_REPAINT_TUTORIAL", "ship_repaint_tutorial"},
    {"SHIP_CHANGE_TUTORIAL", "ship_change_tutorial"},
    {"LAST", "last"},
}};

const StepNames* Find(TutorialStepValue step)
{
    // A negative value becomes a very large size_t, so the single upper bound below rejects it
    // too.
    const auto index = static_cast<size_t>(step);
    return index < NAMES.size() ? &NAMES[index] : nullptr;
}

} // namespace

std::string_view TutorialStepName(TutorialStepValue step)
{
    const StepNames* names = Find(step);
    // The views point at string literals, so callers may keep them for as long as the program
    // runs.
    return names != nullptr ? names->Upper : std::string_view{};
}

std::string_view TutorialQuestId(TutorialStepValue step)
{
    const StepNames* names = Find(step);
    return names != nullptr ? names->Lower : std::string_view{};
}

} // namespace Ostrel::Game
