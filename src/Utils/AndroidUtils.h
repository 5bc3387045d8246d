#pragma once

#include <cstdint>
#include <string_view>

namespace Ostrel::Shared
{

// Calls into the phone's runtime through the engine's bridge: end the process, send the app to
// the background, read the API level. Holds no state.
class AndroidUtils
{
public:
    // Ends the process at once with exitCode, without the engine's quit notifications.
    static void ForceExit(int32_t exitCode);
    // Sends the app to the background (on the desktop: minimises the window); exitCode is unused.
    // A failure of the bridge goes to the caller.
    static void MoveToBack(int32_t exitCode);
    // The device's API level, -1 when it cannot be found. Never throws.
    static int32_t GetAndroidSDKVersion();
    // The level in an operating-system text: the first run of digits after the first "API";
    // -1 without "API", without such a run or when the run does not fit an int32.
    static int32_t ParseApiLevel(std::string_view operatingSystem);

private:
    static int32_t ReadApiLevelFromOperatingSystem();
};

} // namespace Ostrel::Shared
