#include "Game/GameSubsystems.h"

#include "Game/FirstObjective.h"
#include "Game/OverlayWiring.h"
#include "Simulation/Meta/BasicArtifactManager.h"
#include "UI/GuiGame/GuiGameMainRoot.h"

namespace Ostrel::Game
{
namespace
{
template <typename T>
std::unique_ptr<T> Nothing()
{
    return std::make_unique<T>();
}
} // namespace

GameSubsystems GameSubsystems::Defaults()
{
    GameSubsystems subsystems;
    subsystems.AdsManager = Nothing<IAdsManager>;
    subsystems.Offers = Nothing<IOffers>;
    subsystems.IAPManager = Nothing<IIAPManager>;
    subsystems.MusicManager = Nothing<IMusicManager>;
    subsystems.FontManager = Nothing<IFontManager>;
    subsystems.FlyoverManagerUI = &OverlayWiring::MakeFlyoverManager;
    subsystems.GuiTutorialDirector = &FirstObjective::Make;
    subsystems.GuiGameMain = []() -> std::unique_ptr<IGuiGameMain>
    { return std::make_unique<GuiGameMainRoot>(); };
    subsystems.MiniGames = Nothing<IMiniGames>;
    subsystems.TutorialDirector = &OverlayWiring::MakeTutorialStandIn;
    subsystems.ArtifactManager = [](DataWorld&) -> std::unique_ptr<IArtifactManager>
    { return std::make_unique<BasicArtifactManager>(); };
    subsystems.ExpeditionManager = [](User&) { return Nothing<IExpeditionManager>(); };
    return subsystems;
}

} // namespace Ostrel::Game
