#pragma once

#include "Shared/Json/TypeBuilder.h"

#include <cstdint>

// The categories of the game's local notifications. The expedition settings name the category of
// the notification scheduled for a finished expedition; the notification service of the platform
// layer schedules by the same values.
namespace MobileNotifications
{
enum class ECategory : int32_t
{
    Default = 0,
    Income = 1,
    AppReminder = 2,
    Expedition_Wreck = 3,
    Expedition_Sos = 4,
    Expedition_Supply = 5,
    Expedition_Castaway = 6,
    Expedition_Pirates = 7,
    Expedition_Monster = 8,
    Expedition_Treasure = 9,
};

void DescribeType(Ostrel::Shared::Json::TypeBuilder<ECategory>& t);
} // namespace MobileNotifications
