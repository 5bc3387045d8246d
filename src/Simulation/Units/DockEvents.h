#pragma once

// The dock's analytics events now go through GameServices::Analytics() and its prestige through
// the player data (GameServices::User()); both are reset by GameServices::Reset(). This empty
// reset remains only for the port tests that still call it and goes with those calls.
class DockEvents
{
public:
    static void Reset() {}
};
