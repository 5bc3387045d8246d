#include "engine/Platform/ForcedCrash.h"

#include "engine/Platform/Guarded.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Engine
{
namespace
{
Guarded<ForcedCrash::Handler>& InstalledHandler()
{
    static Guarded<ForcedCrash::Handler> handler;
    return handler;
}
} // namespace

void ForcedCrash::FatalError()
{
    if (const Handler handler = InstalledHandler().Get())
    {
        handler();
        return;
    }
    std::fflush(nullptr);
    std::abort();
}

void ForcedCrash::SetHandler(Handler handler)
{
    InstalledHandler().Set(std::move(handler));
}

} // namespace Engine
