/*
 * Plugs the chests feature into the game for as long as a ChestsInstalled object lives. Its
 * constructor registers the ChestManager factory and the prize opener, GameSetUp adds the screen
 * once the main GUI can exist, and the destructor takes both registrations back. The remaining
 * functions forward to ChestBuilders.
 */
#include "Features/Chests/ChestsPart.h"

#include "Features/Chests/ChestBuilders.h"
#include "Features/Chests/ChestManager.h"
#include "Features/Chests/ChestPrizes.h"
#include "Features/Chests/ChestSpawnerUI.h"
#include "Features/Chests/GuiChestOpenScreen.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"

namespace Ostrel::Game
{
namespace
{
class ChestsInstalled final : public IGamePart
{
public:
    explicit ChestsInstalled(const std::vector<Town*>& towns) : m_Prizes(towns)
    {
        ChestsPart::Install();
        RewardChests::Install(&m_Prizes);
    }
    ~ChestsInstalled() override
    {
        // Only its own registration is cleared, so an opener installed later survives. It must
        // happen here, while m_Prizes is still alive, or the global pointer would dangle.
        if (RewardChests::Current() == &m_Prizes)
            RewardChests::Install(nullptr);
        ChestsPart::Uninstall();
    }

    void GameSetUp() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            ChestsPart::AddScreen(*main);
    }

private:
    ChestPrizes m_Prizes;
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

std::unique_ptr<IGamePart> ChestsPart::Make(const std::vector<Town*>& towns)
{
    return std::make_unique<ChestsInstalled>(towns);
}

void ChestsPart::AddScreen(GuiGameMain& main)
{
    FeatureScreen(main, &ChestBuilders::BuildChestOpenScreen);
}

PortPanel* ChestsPart::BuildChestButtons(Engine::Transform& spawner)
{
    return ChestBuilders::BuildChestButtons(spawner);
}

} // namespace Ostrel::Game
