// Provisional implementation; the formatter-based one replaces it.
#include "Shared/Log.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Time.h"

#include <cmath>
#include <cstdio>

namespace Ostrel::Shared
{

std::string Log::Finalize(std::string_view message, bool withTimeStamp)
{
    std::string line;
    if (withTimeStamp)
    {
        float t = Engine::Time::TimeSinceLevelLoad();
        const int hours = static_cast<int>(std::floor(t / 3600.0f));
        t -= hours * 3600.0f;
        const int minutes = static_cast<int>(std::floor(t / 60.0f));
        const float seconds = t - minutes * 60.0f;
        char prefix[64];
        std::snprintf(prefix, sizeof prefix, "[ %02d:%02d:%06.3f ]   ", hours, minutes, double(seconds));
        line = prefix;
    }
    line.append(message);
    return line;
}

void Log::InfoAlways(std::string_view message)
{
    Engine::Debug::Log(Engine::LogType::Info, Finalize(message, TimeStamps));
}

void Log::WarningAlways(std::string_view message)
{
    Engine::Debug::Log(Engine::LogType::Warning, Finalize(message, TimeStamps));
}

void Log::ErrorAlways(std::string_view message)
{
    Engine::Debug::Log(Engine::LogType::Error, Finalize(message, TimeStamps));
}

} // namespace Ostrel::Shared
