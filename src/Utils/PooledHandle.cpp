/*
 * Logs the repeated return before asserting, so the message precedes an abort in debug builds.
 */
#include "Utils/PooledHandle.h"

#include "Shared/Log.h"

#include <cassert>

namespace Ostrel::Shared
{

void ReportSecondReturn(std::string_view message)
{
    Log::ErrorAlways(message);
    assert(false && "a pooled list or array was given back twice");
}

} // namespace Ostrel::Shared
