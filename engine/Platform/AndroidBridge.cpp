#include "engine/Platform/AndroidBridge.h"

#include "engine/Core/Device.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/Guarded.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Engine
{
namespace
{
Guarded<std::shared_ptr<IAndroidBridge>>& InstalledBridge()
{
    static Guarded<std::shared_ptr<IAndroidBridge>> bridge{std::make_shared<DesktopAndroidBridge>()};
    return bridge;
}

Guarded<std::function<void()>>& MoveToBackHook()
{
    static Guarded<std::function<void()>> hook;
    return hook;
}
} // namespace

void DesktopAndroidBridge::SystemExit(int32_t status)
{
    // Lines already written must survive the abrupt end.
    std::fflush(nullptr);
    std::_Exit(status);
}

void DesktopAndroidBridge::MoveTaskToBack()
{
    if (const std::function<void()> hook = MoveToBackHook().Get())
        hook();
}

std::string DesktopAndroidBridge::OperatingSystem()
{
    return Device::OperatingSystem();
}

void DesktopAndroidBridge::RunOnUiThread(std::function<void()> task)
{
    MainThreadQueue::Post(std::move(task));
}

std::shared_ptr<IAndroidBridge> AndroidBridge::Instance()
{
    return InstalledBridge().Get();
}

void AndroidBridge::Install(std::shared_ptr<IAndroidBridge> bridge)
{
    InstalledBridge().Set(bridge ? std::move(bridge) : std::make_shared<DesktopAndroidBridge>());
}

void AndroidBridge::SetMoveToBackHook(std::function<void()> hook)
{
    MoveToBackHook().Set(std::move(hook));
}

void AndroidBridge::Reset()
{
    Install(nullptr);
    SetMoveToBackHook(nullptr);
}

} // namespace Engine
