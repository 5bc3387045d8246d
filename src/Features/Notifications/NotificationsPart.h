#pragma once

#include "Features/Notifications/NotificationCheckerMap.h"
#include "Features/Notifications/NotificationMapSource.h"
#include "Port/UnitNotifications.h"

#include <memory>

class SimPort;
class SimUnit;

namespace Ostrel::Game
{

// The notification markers as the game root makes them: a checker per unit visual, the global
// refresh after captains or artifacts changed, and the world map button's checker.
class NotificationsPart
{
public:
    static std::unique_ptr<IUnitNotifications> MakeUnitChecker(::SimPort& port, ::SimUnit& unit);
    static void AskForGlobalRefresh();
    // source must outlive the checker.
    static std::unique_ptr<::SceneUI::NotificationCheckerMap>
    MakeMapChecker(const ::SceneUI::NotificationMapSource& source);
};

} // namespace Ostrel::Game
