#pragma once

#include "Simulation/Numbers/LargeNumber.h"

// A unit's stored cargo: never negative, copied into the saved record's cargo field on every
// change (no save request), and handed out at most as far as it goes.
class CargoStore
{
public:
    // recordCargo is the saved record's field; it must outlive the store.
    explicit CargoStore(LargeNumber& recordCargo) : m_RecordCargo(recordCargo) {}

    const LargeNumber& Value() const { return m_Value; }
    // A negative value is stored as 0.
    void Set(const LargeNumber& value)
    {
        m_Value = value.IsNeg() ? LargeNumber::ZERO : value;
        m_RecordCargo = m_Value;
    }
    // Takes min(stored, requested) out of the store and returns it; a negative request puts that
    // amount back.
    LargeNumber Take(const LargeNumber& requested)
    {
        const LargeNumber take = m_Value < requested ? m_Value : requested;
        Set(m_Value - take);
        return take;
    }

private:
    LargeNumber m_Value;
    LargeNumber& m_RecordCargo;
};
