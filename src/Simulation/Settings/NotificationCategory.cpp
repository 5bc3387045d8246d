/*
 * Describes the notification categories to the JSON type builder, pairing each enum value with its
 * name.
 */
#include "Simulation/Settings/NotificationCategory.h"

namespace MobileNotifications
{

// Kept in the enum's own namespace, where argument-dependent lookup can find it through the
// builder's template argument. A new category needs a Value line here too.
void DescribeType(Ostrel::Shared::Json::TypeBuilder<ECategory>& t)
{
    t.Name("MobileNotifications+ECategory")
        .Value("Default", ECategory::Default)
        .Value("Income", ECategory::Income)
        .Value("AppReminder", ECategory::AppReminder)
        .Value("Expedition_Wreck", ECategory::Expedition_Wreck)
        .Value("Expedition_Sos", ECategory::Expedition_Sos)
        .Value("Expedition_Supply", ECategory::Expedition_Supply)
        .Value("Expedition_Castaway", ECategory::Expedition_Castaway)
        .Value("Expedition_Pirates", ECategory::Expedition_Pirates)
        .Value("Expedition_Monster", ECategory::Expedition_Monster)
        .Value("Expedition_Treasure", ECategory::Expedition_Treasure);
}

} // namespace MobileNotifications
