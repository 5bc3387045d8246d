#pragma once

#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// An amount of one currency kind: every price, balance change and currency reward. The amount is
// stored as given; nothing requires it to be positive. Mixing kinds gives Invalid() or false.
class Currency
{
public:
    Currency() = default;
    Currency(E_Currency currency, const LargeNumber& amount) : m_Currency(currency), m_Amount(amount) {}

    static Currency Soft(const LargeNumber& value) { return Currency(E_Currency::Soft, value); }
    static Currency Hard(const LargeNumber& value) { return Currency(E_Currency::Hard, value); }
    static Currency Coal(const LargeNumber& value) { return Currency(E_Currency::Coal, value); }
    // Kind Invalid with amount -1.
    static const Currency& Invalid();

    E_Currency Type() const { return m_Currency; }
    const LargeNumber& Amount() const { return m_Amount; }

    // Same kind: the amounts added or subtracted; different kinds: Invalid().
    friend Currency operator+(const Currency& money1, const Currency& money2);
    friend Currency operator-(const Currency& money1, const Currency& money2);
    // Same kind: the amounts compared; different kinds: false (either way round).
    friend bool operator>(const Currency& money1, const Currency& money2);
    friend bool operator>=(const Currency& money1, const Currency& money2);
    // money1's kind, whatever it is, with the amount multiplied.
    friend Currency operator*(const Currency& money1, const LargeNumber& number)
    {
        return Currency(money1.m_Currency, money1.m_Amount * number);
    }

    // By kind value first (Soft, Hard, Invalid, Coal), then by amount: -1, 0 or 1.
    int32_t CompareTo(const Currency& other) const;
    // Same kind and equal amounts.
    bool Equals(const Currency& other) const
    {
        return m_Currency == other.m_Currency && m_Amount == other.m_Amount;
    }
    friend bool operator==(const Currency& a, const Currency& b) { return a.Equals(b); }
    int32_t GetHashCode() const;
    // The amount's display text, a blank and the kind's name ("1.5 K Soft").
    std::string ToString() const;

    // Fields, read and written by the serialisers: "m_Currency" and "m_Amount".
    E_Currency m_Currency = E_Currency::Soft;
    LargeNumber m_Amount;
};

} // namespace Ostrel::Game
