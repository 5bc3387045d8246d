#include "Game/GameSubsystems.h"

#include "Features/Artifacts/ArtifactPart.h"
#include "Game/FirstObjective.h"
#include "Game/OverlayWiring.h"
#include "Plugins/Ads/AdsManager.h"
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

// The game's ads: the ads manager over the installed ads service (the local stand-in on the
// desktop), started with the game and stepped every frame.
class PluginAds final : public IAdsManager
{
public:
    void Initialize() override { AdsManager::Initialize(); }
    void Update(float deltaTime) override { AdsManager::Update(deltaTime); }
    void OnApplicationPause(bool paused) override { AdsManager::OnApplicationPause(paused); }
    void ResetSessionData() override { AdsManager::ResetSessionData(); }
};
} // namespace

GameSubsystems GameSubsystems::Defaults()
{
    GameSubsystems subsystems;
    subsystems.AdsManager = []() -> std::unique_ptr<IAdsManager> { return std::make_unique<PluginAds>(); };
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
    subsystems.ArtifactManager = &ArtifactPart::Make;
    subsystems.ExpeditionManager = [](User&) { return Nothing<IExpeditionManager>(); };
    return subsystems;
}

} // namespace Ostrel::Game
