#pragma once

#include <cstdint>
#include <string_view>

namespace Ostrel::Game
{

// The tutorial's steps as the save stores them (TutorialSetup.CurrentStep). The values are not the
// running order: the director's list decides that.
enum class TutorialStepValue : int32_t
{
    DOCK_BUILD = 0,
    DOCK_BUILDING = 1,
    CHOOSE_SHIP = 2,
    FARM_START = 3,
    FARM_HELP = 4,
    SEND_WAGGON = 5,
    SEND_DOCK_WORKER = 6,
    DOCK_UPGRADE = 7,
    BRONZE_CHEST_UNLOCK = 8,
    BRONZE_CHEST_TUTORIAL = 9,
    PRODUCTION_UPGRADE_UNLOCK = 10,
    SHOP_UNLOCK = 11,
    PIGGY_UNLOCK = 12,
    STABLE_UPGRADE_UNLOCK = 13,
    CAPTAIN_ASSIGN = 14,
    OFFLINE_REWARD_TUTORIAL = 15,
    SHIP_REPAINT_UNLOCK = 16,
    SHIP_CHANGE_UNLOCK = 17,
    MAP_UNLOCK = 18,
    MAP_TUTORIAL = 19,
    GOLDEN_CHEST_UNLOCK = 20,
    GOLDEN_CHEST_TUTORIAL = 21,
    EXPEDITION = 22,
    DOCK_HELP = 23,
    SECOND_DOCK_BUILD = 24,
    SECOND_DOCK_BUILDING = 25,
    SHIP_REPAINT_TUTORIAL = 26,
    SHIP_CHANGE_TUTORIAL = 27,
    // The tutorial is finished; also no step.
    LAST = 28,
};

// The status of one step.
enum class TutorialStepStatus : int32_t
{
    // Made, never activated.
    Initialized = 0,
    // Current, its prerequisites not yet met.
    WaitingForStart = 1,
    // Current and running.
    InProgress = 2,
};

// The enumerator's name ("DOCK_BUILD"); "" for a value outside the enumeration.
std::string_view TutorialStepName(TutorialStepValue step);
// The same in lower case ("dock_build"), the analytics quest id.
std::string_view TutorialQuestId(TutorialStepValue step);

} // namespace Ostrel::Game
