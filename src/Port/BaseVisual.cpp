/*
 * Keeps a unit's notification checker until its port or unit changes; a null result is not
 * remembered, so the host is asked again.
 */
#include "Port/BaseVisual.h"

#include "Port/PortHost.h"

namespace Ostrel::Game
{

void BaseVisual::MakeNotifications(::SimPort* port, ::SimUnit* unit)
{
    if (m_Given || port == nullptr || unit == nullptr)
        return;
    if (m_Notifications != nullptr && m_NotificationsPort == port && m_NotificationsUnit == unit)
        return;
    m_Notifications = IPortHost::Of(*this).MakeUnitNotifications(*port, *unit);
    m_NotificationsPort = port;
    m_NotificationsUnit = unit;
}

} // namespace Ostrel::Game
