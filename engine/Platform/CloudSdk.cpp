#include "engine/Platform/CloudSdk.h"

#include "engine/Core/MainThreadQueue.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine
{
namespace
{
struct SdkState
{
    std::optional<bool> available;
    std::shared_ptr<CloudApp> app;
};

SdkState& State()
{
    static SdkState state;
    return state;
}

bool AvailableFromEnvironment()
{
    const char* value = std::getenv("MARIGOLD_CLOUD_SERVICES");
    return value != nullptr && std::string_view(value) == "1";
}
} // namespace

const char* ToString(DependencyStatus status)
{
    switch (status)
    {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::Unavailable:
        return "Unavailable";
    }
    return "Unknown";
}

bool CloudSdk::DependenciesAvailable()
{
    SdkState& state = State();
    if (!state.available)
        state.available = AvailableFromEnvironment();
    return *state.available;
}

void CloudSdk::SetDependenciesAvailable(bool available)
{
    State().available = available;
}

void CloudSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onFinished)
{
    const DependencyStatus status =
        DependenciesAvailable() ? DependencyStatus::Available : DependencyStatus::Unavailable;
    MainThreadQueue::Post(
        [onFinished = std::move(onFinished), status]
        {
            if (onFinished)
                onFinished(status);
        });
}

std::shared_ptr<CloudApp> CloudSdk::DefaultApp()
{
    SdkState& state = State();
    if (!state.app)
        state.app = std::make_shared<CloudApp>();
    return state.app;
}

void CloudSdk::Reset()
{
    State() = SdkState{};
}

} // namespace Engine
