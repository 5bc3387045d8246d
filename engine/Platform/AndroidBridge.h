#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{

// The engine's bridge to the phone's runtime: the few calls the game makes into it. The desktop
// build answers with a stand-in (DesktopAndroidBridge); tests install fakes.
class IAndroidBridge
{
public:
    virtual ~IAndroidBridge() = default;

    // Ends the process at once with the status, without the engine's quit notifications.
    virtual void SystemExit(int32_t status) = 0;
    // Sends the app to the background; it keeps running.
    virtual void MoveTaskToBack() = 0;
    // The device's API level; throws when the runtime cannot tell.
    virtual int32_t SdkInt() = 0;
    // The engine's operating-system description text.
    virtual std::string OperatingSystem() = 0;
    // Queues the task for the UI thread. Safe to call from any thread.
    virtual void RunOnUiThread(std::function<void()> task) = 0;
    // A thread that calls into the runtime is attached to it first and detached when done.
    virtual void AttachCurrentThread() = 0;
    virtual void DetachCurrentThread() = 0;
};

// The desktop stand-in. The main loop plays the UI thread: posted tasks go to the engine's
// main-thread queue. There is no API level (-1). Moving to the background minimises the window
// through a hook the app installs; without one (headless) it does nothing.
class DesktopAndroidBridge final : public IAndroidBridge
{
public:
    void SystemExit(int32_t status) override;
    void MoveTaskToBack() override;
    int32_t SdkInt() override { return -1; }
    std::string OperatingSystem() override;
    void RunOnUiThread(std::function<void()> task) override;
    void AttachCurrentThread() override {}
    void DetachCurrentThread() override {}
};

// The installed bridge. Safe to read from any thread.
class AndroidBridge
{
public:
    static std::shared_ptr<IAndroidBridge> Instance();
    // Installs a bridge (tests install fakes); nullptr restores the desktop stand-in.
    static void Install(std::shared_ptr<IAndroidBridge> bridge);
    // The desktop's "move to background": the app installs a hook that minimises its window.
    static void SetMoveToBackHook(std::function<void()> hook);
    // Restores the desktop stand-in and drops the hook (between tests).
    static void Reset();
};

} // namespace Engine
