#pragma once

#include <memory>

namespace Engine
{
class CloudApp;
}

namespace Quillon::Plugins
{

// State of the cloud services.
enum class EState
{
    NotSupported = 0,
    Disabled = 1,
    NotInitialized = 2,
    Initializing = 3,
    Ready = 4,
};

// One-time initialiser of the cloud-services SDK (sign-in, cloud database, remote
// configuration, analytics, crash reports). The start-up flow calls Initialize and waits while
// IsInitializing; every cloud feature stays off while IsReady is false. A failed dependency
// check is final for the run. Main thread only.
class CloudServices
{
public:
    static EState State() { return m_State; }
    static void SetState(EState state) { m_State = state; }
    static bool IsReady() { return m_State == EState::Ready; }
    static bool IsInitializing() { return m_State == EState::Initializing; }

    // Starts the SDK's dependency check; does nothing unless the state is NotInitialized.
    static void Initialize();
    // Disposes the SDK's app object when there is one; the state stays.
    static void OnApplicationQuit();

    // Back to NotInitialized without an app object (between tests).
    static void Reset();

private:
    static inline EState m_State = EState::NotInitialized;
    static inline std::shared_ptr<Engine::CloudApp> m_DefaultApp;
};

} // namespace Quillon::Plugins
