/*
 * Passes log lines to stderr and to subscribed hooks, all through one sink created on first use. A
 * mutex guards the hook list and the handle counter, while the console switch is atomic and is
 * read without the lock.
 */
#include "Shared/LogSink.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{
namespace
{
struct Sink
{
    std::mutex mutex;
    std::vector<std::pair<int32_t, LogSink::Hook>> hooks;
    int32_t nextHandle = 1;
    std::atomic<bool> console{true};
};

Sink& TheSink()
{
    static Sink sink;
    return sink;
}
} // namespace

const char* ToString(LogType type)
{
    switch (type)
    {
    case LogType::Info:
        return "Info";
    case LogType::Warning:
        return "Warning";
    case LogType::Error:
        return "Error";
    case LogType::Exception:
        return "Exception";
    case LogType::Assert:
        return "Assert";
    }
    return "Unknown";
}

void LogSink::Log(LogType type, std::string_view message)
{
    Sink& sink = TheSink();
    std::vector<Hook> hooks;
    {
        // The hooks are copied under the lock and called after it is released, so a hook may
        // itself log, subscribe or unsubscribe without deadlock. In return, a hook removed
        // meanwhile can still get this one line.
        std::lock_guard lock(sink.mutex);
        hooks.reserve(sink.hooks.size());
        for (const auto& entry : sink.hooks)
            hooks.push_back(entry.second);
    }
    if (sink.console.load())
    {
        // Everything but plain information carries its kind, so that a reader (or a script)
        // tells warnings and errors from the rest.
        std::string line = type == LogType::Info ? std::string() : std::string(ToString(type)) + ": ";
        line.append(message);
        line.push_back('\n');
        std::fputs(line.c_str(), stderr);
    }
    // Hooks run in order of subscription, and an exception from one skips the rest. The message is
    // a view, so a hook that keeps it must copy the text.
    for (const Hook& hook : hooks)
        hook(type, message);
}

int32_t LogSink::Subscribe(Hook hook)
{
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Reset leaves this counter alone, so a handle from before it does not match a later hook.
    const int32_t handle = sink.nextHandle++;
    sink.hooks.emplace_back(handle, std::move(hook));
    return handle;
}

void LogSink::Unsubscribe(int32_t handle)
{
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    std::erase_if(sink.hooks, [handle](const auto& entry) { return entry.first == handle; });
}

void LogSink::SetConsoleOutput(bool enabled)
{
    TheSink().console.store(enabled);
}

bool LogSink::ConsoleOutput()
{
    return TheSink().console.load();
}

void LogSink::Reset()
{
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.hooks.clear();
    sink.console.store(true);
}

} // namespace Ostrel::Shared
