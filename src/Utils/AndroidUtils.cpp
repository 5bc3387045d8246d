/*
 * Passes exit, background and API-level requests to the engine's bridge. The level lookup tries
 * the bridge's number first and the digits in the operating-system text second; a standard
 * exception from either is logged, and when neither gives a level the result is -1. A level that
 * is found is logged before it is returned.
 */
#include "Utils/AndroidUtils.h"

#include "engine/Core/Debug.h"
#include "engine/Platform/AndroidBridge.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

namespace Ostrel::Shared
{
namespace
{
int32_t Found(int32_t level)
{
    Engine::Debug::Log("AndroidSDKVersion=" + std::to_string(level));
    return level;
}

void LogFailure(const char* line, const std::exception& e)
{
    Engine::Debug::LogError(line);
    Engine::Debug::LogException(e.what());
}
} // namespace

void AndroidUtils::ForceExit(int32_t exitCode)
{
    Engine::AndroidBridge::Instance()->SystemExit(exitCode);
}

void AndroidUtils::MoveToBack(int32_t /*exitCode*/)
{
    Engine::AndroidBridge::Instance()->MoveTaskToBack();
}

int32_t AndroidUtils::GetAndroidSDKVersion()
{
    try
    {
        return Found(Engine::AndroidBridge::Instance()->SdkInt());
    }
    catch (const std::exception& e)
    {
        LogFailure("Ex. during parsing android version var. 1", e);
    }
    try
    {
        // Reached only when the first source threw; a -1 from the text is returned without an
        // error line.
        return ReadApiLevelFromOperatingSystem();
    }
    catch (const std::exception& e)
    {
        LogFailure("Ex. during parsing android version var. 2", e);
    }
    return -1;
}

int32_t AndroidUtils::ReadApiLevelFromOperatingSystem()
{
    const std::string os = Engine::AndroidBridge::Instance()->OperatingSystem();
    Engine::Debug::Log("operatingSystem=" + os);
    const int32_t level = ParseApiLevel(os);
    return level == -1 ? -1 : Found(level);
}

int32_t AndroidUtils::ParseApiLevel(std::string_view operatingSystem)
{
    const size_t api = operatingSystem.find("API");
    if (api == std::string_view::npos)
        return -1;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* const last = operatingSystem.data() + operatingSystem.size();
    // Starting at "API" passes over earlier numbers: "Android OS 13 / API-33" gives 33, not 13.
    const char* const begin = std::find_if(operatingSystem.data() + api, last, isDigit);
    const char* const end = std::find_if_not(begin, last, isDigit);
    int32_t level = 0;
    const auto [stop, error] = std::from_chars(begin, end, level);
    // A number beyond int32, such as "API-99999999999", makes from_chars report an error and ends
    // here too.
    if (begin == end || error != std::errc() || stop != end)
        return -1;
    return level;
}

} // namespace Ostrel::Shared
