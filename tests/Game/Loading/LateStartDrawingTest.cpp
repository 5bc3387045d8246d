// The first frames a player sees of a late game, started through the loading scene and drawn
// every frame as in the window: no screen that is not open shows, and no picture is asked at a
// size beyond what the screen can show (the main scene loads beside the loading scene, whose
// camera must not draw it at its own scale).
#include "../GameFixture.h"

#include "Game/Game.h"
#include "Game/Loading/LoadingScene.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiScreen.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/SceneManager.h"
#include "engine/Platform/CloudSdk.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/Renderer.h"

#include <algorithm>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class LateStartDrawingTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, true});
        LoadingScene::Register();
        Engine::CloudSdk::SetDependenciesAvailable(false);
    }

    // Every dock of the first town at work, the farm and the stable far on.
    void WriteLateGame() const
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        const GameSettings& settings = *GameSettings::Instance();
        const auto& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        DataTown& town = world[first];
        town.Production.Level = 300;
        town.Stable.Level = 300;
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        for (const std::unique_ptr<DataDock>& dock : town.Port.m_Docks)
        {
            dock->Level = 150;
            dock->Status = DockStatus::ACTIVE;
        }
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(first);
        user.Get<UserData>()->AddCurrency(Currency::Soft(LargeNumber(1.0, 30)), "Test");
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }

    // The screens of every screen manager that are not in its stack, and the renderers of theirs
    // drawn in the last frame.
    static std::vector<std::string> ClosedScreensDrawn()
    {
        std::vector<std::string> drawn;
        for (const char* managerName : {"Main GUI", "Loading GUI"})
        {
            Engine::GameObject* managerObject = Engine::GameObject::Find(managerName);
            GuiGame* manager = managerObject != nullptr ? managerObject->GetComponent<GuiGame>() : nullptr;
            if (manager == nullptr)
                continue;
            const std::vector<GuiScreen*> open = manager->Stack();
            for (GuiScreen* screen : manager->GetComponentsInChildren<GuiScreen>(true))
            {
                if (std::find(open.begin(), open.end(), screen) != open.end())
                    continue;
                for (const Engine::Renderer* renderer :
                     screen->GetComponentsInChildren<Engine::Renderer>(true))
                {
                    if (renderer->IsVisible())
                    {
                        drawn.push_back(screen->GetGameObject().Name());
                        break;
                    }
                }
            }
        }
        return drawn;
    }
};

TEST_F(LateStartDrawingTest, TheFirstFramesShowNoClosedScreenAndAskNoPictureBeyondTheScreen)
{
    WriteLateGame();
    Engine::SceneManager::LoadScene(LoadingScene::NAME);
    int32_t framesAfterLoading = 0;
    for (int32_t frame = 0; frame < 400 && framesAfterLoading < 30; ++frame)
    {
        Frame();
        Draw();
        EXPECT_EQ(ClosedScreensDrawn(), std::vector<std::string>{}) << "frame " << frame;
        const Game* game = Game::Instance();
        if (game != nullptr && game->Initialized())
            ++framesAfterLoading;
    }
    ASSERT_EQ(framesAfterLoading, 30) << "the game never started";
    // The screen times the game camera's zoom: the game draws the town at most this much larger.
    const float limit = float(Engine::SpriteTextureCache::ScreenLimitFactor);
    EXPECT_LE(Screen()->Stats().largestRasterWidth, 540.0f * limit);
    EXPECT_LE(Screen()->Stats().largestRasterHeight, 960.0f * limit);
}

} // namespace
} // namespace GameTests
