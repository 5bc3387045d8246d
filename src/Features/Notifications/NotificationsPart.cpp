/*
 * Creates the unit and map checkers for the caller, who owns them, and forwards refresh requests
 * to the unit checkers' shared counter. The checkers keep references, so port, unit and source
 * must outlive them.
 */
#include "Features/Notifications/NotificationsPart.h"

#include "Features/Notifications/NotificationUnitChecker.h"

namespace Ostrel::Game
{

std::unique_ptr<IUnitNotifications> NotificationsPart::MakeUnitChecker(::SimPort& port, ::SimUnit& unit)
{
    return std::make_unique<::SceneUI::NotificationUnitChecker>(port, unit);
}

void NotificationsPart::AskForGlobalRefresh()
{
    ::SceneUI::NotificationChecker::AskForGlobalRefresh();
}

std::unique_ptr<::SceneUI::NotificationCheckerMap>
NotificationsPart::MakeMapChecker(const ::SceneUI::NotificationMapSource& source)
{
    return std::make_unique<::SceneUI::NotificationCheckerMap>(source);
}

} // namespace Ostrel::Game
