#pragma once

#include <functional>

namespace Engine
{

// Ends the process on purpose with a fatal error, the way a crash reporter records it. Tests
// replace the handler so that they can see the call and survive it.
class ForcedCrash
{
public:
    using Handler = std::function<void()>;

    // Crashes with the fatal-error kind (the default handler aborts the process).
    static void FatalError();
    // nullptr restores the default handler.
    static void SetHandler(Handler handler);
    static void Reset() { SetHandler(nullptr); }
};

} // namespace Engine
