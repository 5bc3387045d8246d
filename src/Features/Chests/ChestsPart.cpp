#include "Features/Chests/ChestsPart.h"

#include "Features/Chests/ChestManager.h"
#include "Features/Chests/ChestOpening.h"
#include "Features/Chests/ChestPrizes.h"
#include "Simulation/Meta/MetaFeatures.h"

namespace Ostrel::Game
{
namespace
{
class ChestsInstalled final : public IGamePart
{
public:
    ChestsInstalled() { ChestsPart::Install(); }
    ~ChestsInstalled() override { ChestsPart::Uninstall(); }
};
} // namespace

void ChestsPart::Install()
{
    MetaFeatures::SetChestManagerFactory([](DataTown& data, SimPort& port) -> std::unique_ptr<IChestManager>
                                         { return std::make_unique<ChestManager>(data, port); });
}

void ChestsPart::Uninstall()
{
    MetaFeatures::SetChestManagerFactory({});
}

std::unique_ptr<IGamePart> ChestsPart::Make()
{
    return std::make_unique<ChestsInstalled>();
}

std::unique_ptr<IRewardChests> ChestsPart::MakePrizes(const std::vector<Town*>& towns)
{
    return std::make_unique<ChestPrizes>(towns);
}

bool ChestsPart::OpenChest(IPortHost& host, ChestVisual& chest, ::SimPort& port)
{
    return ChestOpening::Open(host, chest, port);
}

} // namespace Ostrel::Game
