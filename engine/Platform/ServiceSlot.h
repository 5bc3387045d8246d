#pragma once

#include "engine/Platform/Guarded.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Engine
{

// Where a platform service is found: the installed one (a test's fake, a real back end), else the
// local stand-in, made on first use by makeLocal. Safe to use from any thread; Reset drops both
// (the local one is destroyed outside the lock, so its shutdown may take a moment).
template <class Interface>
class ServiceSlot
{
public:
    explicit ServiceSlot(std::function<std::shared_ptr<Interface>()> makeLocal)
        : m_MakeLocal(std::move(makeLocal))
    {
    }

    std::shared_ptr<Interface> Get()
    {
        if (std::shared_ptr<Interface> installed = m_Installed.Get())
            return installed;
        std::lock_guard lock(m_LocalMutex);
        if (!m_Local)
            m_Local = m_MakeLocal();
        return m_Local;
    }

    void Install(std::shared_ptr<Interface> service) { m_Installed.Set(std::move(service)); }

    // The local stand-in if it has been made, without making it.
    std::shared_ptr<Interface> LocalIfMade()
    {
        std::lock_guard lock(m_LocalMutex);
        return m_Local;
    }

    void Reset()
    {
        m_Installed.Set(nullptr);
        std::shared_ptr<Interface> local;
        {
            std::lock_guard lock(m_LocalMutex);
            local = std::move(m_Local);
        }
    }

private:
    const std::function<std::shared_ptr<Interface>()> m_MakeLocal;
    Guarded<std::shared_ptr<Interface>> m_Installed;
    std::mutex m_LocalMutex;
    std::shared_ptr<Interface> m_Local;
};

} // namespace Engine
