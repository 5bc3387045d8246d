#pragma once

#include <functional>
#include <memory>

namespace Engine
{

// Outcome of the cloud-services dependency check.
enum class DependencyStatus
{
    Available,
    Unavailable,
};

const char* ToString(DependencyStatus status);

// The cloud-services SDK's app object; disposed at quit.
class CloudApp
{
public:
    void Dispose() { m_Disposed = true; }
    bool IsDisposed() const { return m_Disposed; }

private:
    bool m_Disposed = false;
};

// Stand-in for the cloud-services SDK. Its dependency check answers from a setting: not
// available unless the environment variable MARIGOLD_CLOUD_SERVICES is "1" or a caller says
// otherwise, so the game runs offline by default. Main thread only.
class CloudSdk
{
public:
    static bool DependenciesAvailable();
    static void SetDependenciesAvailable(bool available);

    // Starts the check; onFinished runs on the main thread (through the main-thread queue, in
    // the next frame) with the outcome.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onFinished);
    // The SDK's default app object (made on first use).
    static std::shared_ptr<CloudApp> DefaultApp();

    // Back to the setting from the environment and a fresh app object (between tests).
    static void Reset();
};

} // namespace Engine
