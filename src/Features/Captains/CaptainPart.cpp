#include "Features/Captains/CaptainPart.h"

#include "Features/Captains/CaptainManager.h"
#include "Simulation/Meta/MetaFeatures.h"

namespace Ostrel::Game
{

void CaptainPart::Install()
{
    MetaFeatures::SetCaptainManagerFactory(
        [](PortSettings& settings, DataTown& data, int32_t townTier) -> std::unique_ptr<ICaptainManager>
        { return std::make_unique<CaptainManager>(settings, data, townTier); });
}

void CaptainPart::Uninstall()
{
    MetaFeatures::SetCaptainManagerFactory({});
}

} // namespace Ostrel::Game
