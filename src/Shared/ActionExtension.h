#pragma once

#include "Shared/LogSink.h"

#include <exception>
#include <functional>
#include <utility>

// Calls a callback so that nothing it raises reaches the caller: an empty callback does nothing, an
// error is written to the log as an exception and swallowed.
class ActionExtension
{
public:
    template <typename Callback, typename... Args>
    static void SafeInvoke(const Callback& callback, Args&&... args)
    {
        if constexpr (requires { static_cast<bool>(callback); })
        {
            if (!static_cast<bool>(callback))
                return;
        }
        try
        {
            std::invoke(callback, std::forward<Args>(args)...);
        }
        catch (const std::exception& error)
        {
            Ostrel::Shared::LogSink::LogException(error.what());
        }
        catch (...)
        {
            Ostrel::Shared::LogSink::LogException("Unknown exception");
        }
    }
};
