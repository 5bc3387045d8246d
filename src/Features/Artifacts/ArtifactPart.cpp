#include "Features/Artifacts/ArtifactPart.h"

#include "Features/Artifacts/ArtifactManager.h"
#include "Features/Artifacts/ArtifactsBuilders.h"
#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"

namespace Ostrel::Game
{

std::unique_ptr<IArtifactManager> ArtifactPart::Make(DataWorld& world)
{
    return std::make_unique<ArtifactManager>(world);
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
