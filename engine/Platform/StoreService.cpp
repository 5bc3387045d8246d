/*
 * Forwards store lookups, installs and resets to one shared slot, which builds a LocalStore when
 * it is asked for a store and none is installed.
 */
#include "engine/Platform/StoreService.h"

#include "engine/Platform/LocalStore.h"
#include "engine/Platform/ServiceSlot.h"

namespace Engine
{
namespace
{
ServiceSlot<IStoreService>& TheSlot()
{
    // The environment is read when the local store is made, so after Reset the next one reads it
    // again.
    static auto* slot = new ServiceSlot<IStoreService>(
        [] { return std::make_shared<LocalStore>(LocalStore::OptionsFromEnvironment()); });
    return *slot;
}
} // namespace

std::shared_ptr<IStoreService> StoreService::Instance()
{
    return TheSlot().Get();
}

void StoreService::Install(std::shared_ptr<IStoreService> service)
{
    TheSlot().Install(std::move(service));
}

void StoreService::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
