/*
 * Reads one currency amount for the HUD from the current user object, which may be either of two
 * concrete classes: UserData, asked through one getter per currency, or UserBalances, asked by
 * kind.
 */
#include "UI/GuiGame/Hud/HudServices.h"

#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/UserBalances.h"
#include "User/Components/UserData.h"

namespace Ostrel::Game
{

LargeNumber HudBalance(E_Currency kind)
{
    IUserData* user = GameServices::User().get();
    // A dynamic_cast of a null user gives null, so without a user both casts fail and the result
    // is zero. The switch returns in each branch, so UserBalances is reached only when the user is
    // not a UserData.
    if (const auto* data = dynamic_cast<const UserData*>(user))
    {
        switch (kind)
        {
        case E_Currency::Soft:
            return data->SoftCurrency().Amount();
        case E_Currency::Hard:
            return data->HardCurrency().Amount();
        case E_Currency::Coal:
            return data->CoalCurrency().Amount();
        default:
            return LargeNumber::ZERO;
        }
    }
    if (const auto* balances = dynamic_cast<const UserBalances*>(user))
        return balances->Balance(kind);
    return LargeNumber::ZERO;
}

} // namespace Ostrel::Game
