/*
 * Holds the two installed callbacks in one shared place and forwards each call to its callback, or
 * drops the call while none is installed.
 */
#include "Port/Docks/DockServices.h"

#include <utility>

namespace Ostrel::Game
{

namespace
{
struct Slots
{
    DockServices::WorldFlyover Flyover;
    DockServices::PrestigeNotice Prestige;
};
Slots& DockSlots()
{
    // Built on first use, so a setter works however early it runs.
    static Slots slots;
    return slots;
}
} // namespace

void DockServices::ShowFlyoverInfo(FlyoverUIType type, std::string_view text, const Sprite& sprite,
                                   Engine::Vector3 position)
{
    // Calling an empty std::function would throw, hence the test.
    if (DockSlots().Flyover)
        DockSlots().Flyover(type, text, sprite, position);
}

void DockServices::SetWorldFlyover(WorldFlyover flyover)
{
    DockSlots().Flyover = std::move(flyover);
}

void DockServices::OnPrestigeChanged(int64_t prestige, int32_t textID)
{
    if (DockSlots().Prestige)
        DockSlots().Prestige(prestige, textID);
}

void DockServices::SetPrestigeNotice(PrestigeNotice notice)
{
    DockSlots().Prestige = std::move(notice);
}

void DockServices::Reset()
{
    // Assigning fresh slots empties both callbacks and releases whatever they captured.
    DockSlots() = Slots();
}

} // namespace Ostrel::Game
