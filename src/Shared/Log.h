#pragma once

#include "Shared/StringFormat.h"

#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// The game's logging front: every line gets an optional time-stamp prefix (time since the scene
// was loaded, "[ hh:mm:ss.fff ]   ") and goes to the log sink at the matching level.
// Error lines are how faults reach the analytics. Safe to call from any thread: the shared line
// builder is guarded by a lock.
class Log
{
public:
    // Whether lines get the time-stamp prefix.
    static inline bool TimeStamps = true;

    static void InfoAlways(std::string_view message);
    static void WarningAlways(std::string_view message);
    static void ErrorAlways(std::string_view message);

    // Any other value (texts, numbers, nullptr, values with a ToString) is logged by its text form
    // in the current culture; nullptr and a null text give an empty message.
    template <class T>
    static void InfoAlways(const T& message)
    {
        InfoAlways(std::string_view(TextOf(message)));
    }
    template <class T>
    static void WarningAlways(const T& message)
    {
        WarningAlways(std::string_view(TextOf(message)));
    }
    template <class T>
    static void ErrorAlways(const T& message)
    {
        ErrorAlways(std::string_view(TextOf(message)));
    }

    // The seconds since the scene was loaded that lines are stamped with: the engine's frame loop
    // sets them at every frame and scene load. Safe from any thread.
    static void SetSceneSeconds(float seconds);
    static float SceneSeconds();

    // The finished line for a message.
    static std::string Finalize(std::string_view message, bool withTimeStamp);
    static bool ApplicationIsPlaying() { return true; }

private:
    template <class T>
    static std::string TextOf(const T& message)
    {
        std::string text;
        FormatArg(message).AppendTo(text, {}, Culture::Current());
        return text;
    }
};

} // namespace Ostrel::Shared
