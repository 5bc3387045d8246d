#include "engine/Platform/AdsService.h"

#include "engine/Platform/LocalAds.h"
#include "engine/Platform/ServiceSlot.h"

namespace Engine
{
namespace
{
ServiceSlot<IAdsService>& TheSlot()
{
    static auto* slot = new ServiceSlot<IAdsService>(
        [] { return std::make_shared<LocalAds>(LocalAds::OptionsFromEnvironment()); });
    return *slot;
}
} // namespace

std::shared_ptr<IAdsService> AdsService::Instance()
{
    return TheSlot().Get();
}

void AdsService::Install(std::shared_ptr<IAdsService> service)
{
    TheSlot().Install(std::move(service));
}

void AdsService::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
