/*
 * Holds the numeric ids that the overlay steps and the view share for their texts, objectives from
 * 20400001 and hint or button texts from 20400101.
 */
#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the tutorial's objectives and hint captions.
struct TutorialOverlayTexts
{
    static constexpr int32_t BUILD_FIRST_DOCK = 20400001;
    static constexpr int32_t START_FARM = 20400002;
    static constexpr int32_t HELP_FARM = 20400003;
    static constexpr int32_t SEND_WAGGON = 20400004;
    static constexpr int32_t SEND_DOCK_WORKERS = 20400005;
    static constexpr int32_t HELP_DOCK = 20400006;
    static constexpr int32_t UPGRADE_DOCK = 20400007;
    static constexpr int32_t HIRE_CAPTAIN = 20400008;
    static constexpr int32_t BUILD_SECOND_DOCK = 20400009;
    // Formats: {0} is the fame needed.
    static constexpr int32_t BRONZE_CHEST_FAME = 20400010;
    static constexpr int32_t OPEN_BRONZE_CHEST = 20400011;
    // Filled with a number at run time like BRONZE_CHEST_FAME, so its text needs the placeholder
    // too.
    static constexpr int32_t MAP_FAME = 20400012;
    static constexpr int32_t VISIT_MAP = 20400013;
    static constexpr int32_t OPEN_GOLDEN_CHEST = 20400014;

    // Caption ids must stay above 0, since the view takes 0 as no caption.
    static constexpr int32_t TAP = 20400101;
    static constexpr int32_t KEEP_TAPPING = 20400102;
    static constexpr int32_t HOLD = 20400103;
    static constexpr int32_t MAP_BUBBLE = 20400104;
    static constexpr int32_t GOT_IT = 20400105;
};

} // namespace Ostrel::Game
