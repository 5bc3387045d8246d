#include "Port/BaseVisual.h"

#include "Port/PortHost.h"

namespace Ostrel::Game
{

void BaseVisual::MakeNotifications(::SimPort* port, ::SimUnit* unit)
{
    if (m_Notifications == nullptr && port != nullptr && unit != nullptr)
        m_Notifications = IPortHost::Of(*this).MakeUnitNotifications(*port, *unit);
}

} // namespace Ostrel::Game
