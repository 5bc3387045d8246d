#pragma once

#include "Game/IAdsManager.h"
#include "Gameplay/MetaServices.h"
#include "SceneUI/OverlayServices.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Tutorial/TutorialServices.h"
#include "UI/GuiGame/IGuiGameMain.h"
#include "UI/Services/ShopServices.h"

#include <functional>
#include <memory>

namespace Ostrel::Game
{

class DataWorld;
class GameUnlocks;
class User;

// How the main-scene root makes the parts of the later subsystems that it drives: each factory
// is called once, at the moment the root creates that part (the scene's singletons when the root
// wakes, the managers when it starts), with what the part is built over. Defaults() makes the
// parts that exist today and, for the others, narrow stand-ins that do nothing; a later subsystem
// replaces its factory there, and tests replace any of them.
struct GameSubsystems
{
    // Made when the root wakes.
    std::function<std::unique_ptr<IAdsManager>()> AdsManager;
    std::function<std::unique_ptr<IOffers>()> Offers;
    std::function<std::unique_ptr<IIAPManager>()> IAPManager;
    std::function<std::unique_ptr<IMusicManager>()> MusicManager;
    std::function<std::unique_ptr<IFontManager>()> FontManager;
    std::function<std::unique_ptr<IFlyoverManagerUI>()> FlyoverManagerUI;
    std::function<std::unique_ptr<IGuiTutorialDirector>()> GuiTutorialDirector;
    std::function<std::unique_ptr<IGuiGameMain>()> GuiGameMain;
    std::function<std::unique_ptr<IMiniGames>()> MiniGames;
    // Made when the root starts.
    std::function<std::unique_ptr<ITutorialDirector>(DataWorld& world, GameUnlocks& unlocks)>
        TutorialDirector;
    std::function<std::unique_ptr<IArtifactManager>(DataWorld& world)> ArtifactManager;
    std::function<std::unique_ptr<IExpeditionManager>(User& user)> ExpeditionManager;

    static GameSubsystems Defaults();
};

} // namespace Ostrel::Game
