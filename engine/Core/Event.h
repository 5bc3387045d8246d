#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine
{

// A multi-subscriber event. Subscribers run in subscription order; one that unsubscribes (itself
// or another) while the event is being raised is skipped from then on, and one that subscribes
// meanwhile first runs at the next Invoke. Main thread only.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    // Returns a handle for Unsubscribe (never 0).
    int32_t Subscribe(Handler handler)
    {
        const int32_t handle = ++m_LastHandle;
        m_Handlers.push_back({handle, std::move(handler)});
        return handle;
    }

    void Unsubscribe(int32_t handle)
    {
        for (Entry& entry : m_Handlers)
        {
            if (entry.handle == handle)
                entry.handle = 0;
        }
        if (m_Raising == 0)
            Compact();
    }

    void Invoke(Args... args)
    {
        ++m_Raising;
        const size_t count = m_Handlers.size();
        for (size_t i = 0; i < count; ++i)
        {
            if (m_Handlers[i].handle == 0)
                continue;
            Handler handler = m_Handlers[i].handler; // survives an unsubscribe inside the call
            handler(args...);
        }
        if (--m_Raising == 0)
            Compact();
    }

    size_t Count() const
    {
        return static_cast<size_t>(std::count_if(m_Handlers.begin(), m_Handlers.end(),
                                                 [](const Entry& entry) { return entry.handle != 0; }));
    }

    void Clear()
    {
        for (Entry& entry : m_Handlers)
            entry.handle = 0;
        if (m_Raising == 0)
            Compact();
    }

private:
    struct Entry
    {
        int32_t handle;
        Handler handler;
    };

    void Compact()
    {
        std::erase_if(m_Handlers, [](const Entry& entry) { return entry.handle == 0; });
    }

    std::vector<Entry> m_Handlers;
    int32_t m_LastHandle = 0;
    int32_t m_Raising = 0;
};

} // namespace Engine
