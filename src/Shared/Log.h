#pragma once

#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// The game's logging front: every line gets an optional time-stamp prefix (time since the scene
// was loaded) and goes to the engine's log sink at the matching level.
class Log
{
public:
    // Whether lines get the "[ hh:mm:ss.fff ]   " prefix.
    static inline bool TimeStamps = true;

    static void InfoAlways(std::string_view message);
    static void WarningAlways(std::string_view message);
    static void ErrorAlways(std::string_view message);

    // The finished line for a message.
    static std::string Finalize(std::string_view message, bool withTimeStamp);
    static bool ApplicationIsPlaying() { return true; }
};

} // namespace Ostrel::Shared
