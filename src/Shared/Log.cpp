#include "Shared/Log.h"

#include "Shared/LogSink.h"

#include <atomic>
#include <cmath>
#include <mutex>

namespace Ostrel::Shared
{
namespace
{
constexpr std::size_t BuilderCapacity = 1024;

// floor(value) as an int32, saturated (a clock gone wrong must not make the stamp undefined).
int32_t FloorToInt(float value)
{
    const float floored = std::floor(value);
    if (!(floored > -2147483648.0f))
        return INT32_MIN;
    if (floored >= 2147483648.0f)
        return INT32_MAX;
    return static_cast<int32_t>(floored);
}

// The one line builder, reused for every line; the lock lets the stall watchdog's thread write a
// line while the main thread logs.
struct LineBuilder
{
    std::mutex Lock;
    std::string Text;

    LineBuilder() { Text.reserve(BuilderCapacity); }
};

LineBuilder& Builder()
{
    static LineBuilder builder;
    return builder;
}

std::atomic<float>& SceneSecondsStore()
{
    static std::atomic<float> seconds{0.0f};
    return seconds;
}

void AppendTimeStamp(std::string& out)
{
    float t = Log::SceneSeconds();
    const int32_t hours = FloorToInt(t / 3600.0f);
    t -= static_cast<float>(hours) * 3600.0f;
    const int32_t minutes = FloorToInt(t / 60.0f);
    const float seconds = t - static_cast<float>(minutes) * 60.0f;
    AppendFormat(out, "[ {0:D2}:{1:D2}:{2:00.000} ]   ", hours, minutes, seconds);
}

void Write(LogType type, std::string_view message)
{
    LogSink::Log(type, Log::Finalize(message, Log::TimeStamps));
}
} // namespace

void Log::SetSceneSeconds(float seconds)
{
    SceneSecondsStore().store(seconds, std::memory_order_relaxed);
}

float Log::SceneSeconds()
{
    return SceneSecondsStore().load(std::memory_order_relaxed);
}

std::string Log::Finalize(std::string_view message, bool withTimeStamp)
{
    LineBuilder& builder = Builder();
    const std::lock_guard<std::mutex> guard(builder.Lock);
    builder.Text.clear();
    if (withTimeStamp)
        AppendTimeStamp(builder.Text);
    builder.Text.append(message);
    return builder.Text;
}

void Log::InfoAlways(std::string_view message)
{
    Write(LogType::Info, message);
}

void Log::WarningAlways(std::string_view message)
{
    Write(LogType::Warning, message);
}

void Log::ErrorAlways(std::string_view message)
{
    Write(LogType::Error, message);
}

} // namespace Ostrel::Shared
