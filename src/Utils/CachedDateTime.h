#pragma once

#include "Shared/DateTime.h"

#include <cstdint>

// The current local and UTC time, each read from the system clock at most once per engine frame,
// so that every comparison made during one frame sees the same instant. Main thread only.
class CachedDateTime
{
public:
    // Local time (local kind) of the current frame.
    static Ostrel::Shared::DateTime Now();
    // UTC time (UTC kind) of the current frame.
    static Ostrel::Shared::DateTime UtcNow();
    // Forgets both readings (between tests).
    static void Reset();

private:
    static inline Ostrel::Shared::DateTime m_Now{};
    static inline int64_t m_NowFrame = -1;
    static inline Ostrel::Shared::DateTime m_UtcNow{};
    static inline int64_t m_UtcNowFrame = -1;
};
