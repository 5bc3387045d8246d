/*
 * Ties the artifacts feature to the game root, the main GUI and the world map. FoundryPart owns
 * the host and passes InstallScreens and UninstallScreens to its base, which governs when they
 * run. Once the towns are built it also hooks the merge screen to the map's foundry, so that
 * opening it there goes through OpenMergeScreen.
 */
#include "Features/Artifacts/ArtifactPart.h"

#include "Features/Artifacts/ArtifactManager.h"
#include "Features/Artifacts/ArtifactsBuilders.h"
#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "Features/Rewards/RewardsPart.h"
#include "Port/WorldMap/WorldMap.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "UI/GuiGame/Widgets/GuiScreensPart.h"

namespace Ostrel::Game
{
namespace
{
class FoundryPart final : public GuiScreensPart
{
public:
    // The base is constructed before m_Host, so the lambda captures this and reads the host only
    // when it runs. It must not run before this constructor has finished.
    explicit FoundryPart(std::unique_ptr<IFoundryHost> host)
        : GuiScreensPart([this](GuiGameMain& main) { ArtifactPart::InstallScreens(main, m_Host.get()); },
                         &ArtifactPart::UninstallScreens),
          m_Host(std::move(host))
    {
    }

    void TownsBuilt() override
    {
        WorldMap* map = m_Host->Map();
        if (map == nullptr)
            return;
        WorldMap::FoundryScreens foundry =
            RewardsPart::InstallMap(*map, m_Host->Artifacts(), m_Host->Screens());
        foundry.Merge = []
        {
            // Looked up at each call rather than captured, so the map's callback holds no pointer
            // to a GUI that may be gone.
            GuiGameMain* main = GuiGameMain::Instance();
            return main != nullptr && ArtifactPart::OpenMergeScreen(*main);
        };
        map->SetFoundryScreens(std::move(foundry));
    }

private:
    std::unique_ptr<IFoundryHost> m_Host;
};
} // namespace

std::unique_ptr<IArtifactManager> ArtifactPart::Make(DataWorld& world)
{
    return std::make_unique<ArtifactManager>(world);
}

std::unique_ptr<IGamePart> ArtifactPart::MakeScreens(std::unique_ptr<IFoundryHost> host)
{
    return std::make_unique<FoundryPart>(std::move(host));
}

void ArtifactPart::InstallScreens(GuiGameMain& main, IMergeScreenHost* host)
{
    if (auto* screen = FeatureScreen(main, &ArtifactsBuilders::BuildMergeScreen))
        screen->SetHost(host);
    FeatureScreen(main, &ArtifactsBuilders::BuildCompletedPopup);
}

void ArtifactPart::UninstallScreens(GuiGameMain& main)
{
    if (auto* screen = FeatureScreen<GuiItemMergeScreen>(main, nullptr))
        screen->SetHost(nullptr);
}

bool ArtifactPart::OpenMergeScreen(GuiGame& gui)
{
    auto* screen = gui.OpenScreen<GuiItemMergeScreen>(true);
    if (screen == nullptr)
        return false;
    screen->SetData();
    return true;
}

} // namespace Ostrel::Game
