#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Ostrel::Game
{

// The listeners of a button: added with a handle for their removal, invoked in registration order.
// An invocation runs the listeners registered when it starts, also when one of them adds or removes
// listeners meanwhile (a screen that closes itself and unregisters).
template <class... Args>
class GuiListenerList
{
public:
    using Listener = std::function<void(Args...)>;

    int32_t Add(Listener listener)
    {
        m_Entries.push_back({++m_LastHandle, std::move(listener)});
        return m_LastHandle;
    }

    // Removes the listener of the handle; an unknown handle is ignored.
    void Remove(int32_t handle)
    {
        const auto at = std::find_if(m_Entries.begin(), m_Entries.end(),
                                     [handle](const Entry& entry) { return entry.handle == handle; });
        if (at != m_Entries.end())
            m_Entries.erase(at);
    }

    void Invoke(Args... args) const
    {
        if (m_Entries.empty())
            return;
        const std::vector<Entry> snapshot = m_Entries;
        for (const Entry& entry : snapshot)
        {
            if (entry.listener)
                entry.listener(args...);
        }
    }

    size_t Count() const { return m_Entries.size(); }

private:
    struct Entry
    {
        int32_t handle;
        Listener listener;
    };

    std::vector<Entry> m_Entries;
    int32_t m_LastHandle = 0;
};

} // namespace Ostrel::Game
