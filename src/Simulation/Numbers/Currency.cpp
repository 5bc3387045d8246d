/*
 * Does arithmetic and comparison on amounts tagged with a currency kind. Mixing kinds never
 * converts: sums and differences give the Invalid value, and > and >= give false. CompareTo, in
 * contrast, orders across kinds too.
 */
#include "Simulation/Numbers/Currency.h"

#include "Simulation/Numbers/LargeNumberDisplay.h"

namespace Ostrel::Game
{

std::string ToString(E_Currency currency)
{
    switch (currency)
    {
    case E_Currency::Soft:
        return "Soft";
    case E_Currency::Hard:
        return "Hard";
    case E_Currency::Invalid:
        return "Invalid";
    case E_Currency::Coal:
        return "Coal";
    }
    // Reached only by a value outside the named kinds, which is shown as its number.
    return std::to_string(int32_t(currency));
}

const Currency& Currency::Invalid()
{
    static const Currency invalid(E_Currency::Invalid, LargeNumber(-1));
    return invalid;
}

Currency operator+(const Currency& money1, const Currency& money2)
{
    // Two Invalid operands pass this test: -1 plus -1 gives -2, still of kind Invalid. Recognize a
    // failed sum by its kind, not its amount.
    if (money1.m_Currency != money2.m_Currency)
        return Currency::Invalid();
    return Currency(money1.m_Currency, money1.m_Amount + money2.m_Amount);
}

Currency operator-(const Currency& money1, const Currency& money2)
{
    if (money1.m_Currency != money2.m_Currency)
        return Currency::Invalid();
    return Currency(money1.m_Currency, money1.m_Amount - money2.m_Amount);
}

bool operator>(const Currency& money1, const Currency& money2)
{
    return money1.m_Currency == money2.m_Currency && money1.m_Amount > money2.m_Amount;
}

bool operator>=(const Currency& money1, const Currency& money2)
{
    // False for different kinds in either direction, so a false result does not mean that money1
    // is smaller.
    return money1.m_Currency == money2.m_Currency && money1.m_Amount >= money2.m_Amount;
}

int32_t Currency::CompareTo(const Currency& other) const
{
    if (m_Currency != other.m_Currency)
        return m_Currency < other.m_Currency ? -1 : 1;
    return m_Amount.CompareTo(other.m_Amount);
}

int32_t Currency::GetHashCode() const
{
    // Added as unsigned so that overflow wraps instead of being undefined.
    return int32_t(uint32_t(m_Currency) + uint32_t(m_Amount.GetHashCode()));
}

std::string Currency::ToString() const
{
    return LargeNumberDisplay::Text(m_Amount) + " " + Game::ToString(m_Currency);
}

} // namespace Ostrel::Game
