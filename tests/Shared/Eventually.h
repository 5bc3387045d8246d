#pragma once

#include <chrono>
#include <thread>

namespace TestSupport
{

// Waits until condition() holds, for at most a generous bound (so that a broken worker fails the
// test instead of hanging it). Returns whether it held. Not a timing check: correct code answers
// long before the bound.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::seconds bound = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace TestSupport
