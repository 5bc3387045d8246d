#include "Features/Artifacts/ArtifactPart.h"

#include "Features/Artifacts/ArtifactManager.h"
#include "Features/Artifacts/ArtifactsBuilders.h"
#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"

namespace Ostrel::Game
{
namespace
{
class FoundryScreens final : public IGamePart
{
public:
    explicit FoundryScreens(std::unique_ptr<IMergeScreenHost> host) : m_Host(std::move(host)) {}
    ~FoundryScreens() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            ArtifactPart::UninstallScreens(*main);
    }
    void GameSetUp() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            ArtifactPart::InstallScreens(*main, m_Host.get());
    }

private:
    std::unique_ptr<IMergeScreenHost> m_Host;
};
} // namespace

std::unique_ptr<IArtifactManager> ArtifactPart::Make(DataWorld& world)
{
    return std::make_unique<ArtifactManager>(world);
}

std::unique_ptr<IGamePart> ArtifactPart::MakeScreens(std::unique_ptr<IMergeScreenHost> host)
{
    return std::make_unique<FoundryScreens>(std::move(host));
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
