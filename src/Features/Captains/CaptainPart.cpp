#include "Features/Captains/CaptainPart.h"

#include "Features/Captains/CaptainManager.h"
#include "Simulation/Meta/MetaFeatures.h"

namespace Ostrel::Game
{
namespace
{
class CaptainsInstalled final : public IGamePart
{
public:
    CaptainsInstalled() { CaptainPart::Install(); }
    ~CaptainsInstalled() override { CaptainPart::Uninstall(); }
};
} // namespace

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

std::unique_ptr<IGamePart> CaptainPart::Make()
{
    return std::make_unique<CaptainsInstalled>();
}

} // namespace Ostrel::Game
