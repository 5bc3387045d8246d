#include "Features/Chests/ChestPrizes.h"

#include "Features/Chests/GuiChestOpenScreen.h"
#include "Port/Town.h"

#include <utility>

namespace Ostrel::Game
{

bool ChestPrizes::Open(const Shared::SettingsID& chest, std::function<void()> beforeClaim)
{
    // Valued and paid for the first town, wherever the player is.
    ::SimPort* port = !m_Towns.empty() && m_Towns.front() != nullptr ? m_Towns.front()->SimPort() : nullptr;
    return port != nullptr && GuiChestOpenScreen::Open(*port, chest, std::move(beforeClaim));
}

} // namespace Ostrel::Game
