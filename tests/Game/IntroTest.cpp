// The intro: played once per device, skipped once played, its waits bounded; and what it draws.
#include "GameFixture.h"

#include "Game/Intro.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Anim/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Color.h"
#include "engine/Render/RenderDevice.h"

#include <filesystem>

namespace
{

using Ostrel::Game::Game;
using Ostrel::Game::Intro;

class IntroTest : public GameTests::GameFixture
{
protected:
    // Frames of a 60th of a second (the intro's rate) until the root is initialised; the real
    // seconds that took.
    double SecondsUntilInitialized(Game& game, int32_t limit = 3000)
    {
        const double start = Engine::Time::RealtimeSinceStartup();
        for (int32_t i = 0; i < limit && !game.Initialized(); ++i)
            Frame(1.0 / 60.0);
        EXPECT_TRUE(game.Initialized());
        return Engine::Time::RealtimeSinceStartup() - start;
    }
    // Records the names of the scenes loaded from now on.
    void FollowLoads()
    {
        Engine::SceneManager::SceneLoaded().Subscribe([this](Engine::Scene& scene, Engine::LoadSceneMode)
                                                      { Loaded.push_back(scene.Name()); });
    }

    std::vector<std::string> Loaded;
};

TEST_F(IntroTest, PlaysOnceAtTheFastRateAndIsSkippedAtTheNextStart)
{
    FollowLoads();
    Game* game = Start();
    ASSERT_NE(game, nullptr);
    Frames(30, 1.0 / 60.0);
    ASSERT_NE(Intro::Instance(), nullptr);
    EXPECT_EQ(Engine::Prefs::GetInt("IntroPlayed", 0), 1) << "marked before it plays";
    EXPECT_EQ(Ostrel::FPSManager::Current(), Game::INTRO_FPS);
    const double seconds = SecondsUntilInitialized(*game);
    EXPECT_GT(seconds, 3.5) << "the intro takes a few seconds";
    EXPECT_LT(seconds, 6.0);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(Intro::INTRO_SCENE), nullptr);
    // The request is released 10 frames later; the town's scroller, fitted to the town as it opened,
    // holds the next change of rate for 100 frames.
    Frames(102, 1.0 / 60.0);
    EXPECT_EQ(Ostrel::FPSManager::Current(), 30) << "the request is released";

    Quit();
    Restart();
    Loaded.clear();
    FollowLoads();
    Game* again = Start();
    ASSERT_NE(again, nullptr);
    EXPECT_LT(SecondsUntilInitialized(*again), 0.1);
    EXPECT_EQ(Loaded, std::vector<std::string>{Ostrel::Game::MainScene::NAME});
}

TEST_F(IntroTest, IntroPlayedGoesStraightFromTheInitPassToTheRegion)
{
    SkipIntro();
    FollowLoads();
    Game* game = Start();
    ASSERT_NE(game, nullptr);
    EXPECT_LT(SecondsUntilInitialized(*game), 0.1);
    EXPECT_EQ(Loaded, std::vector<std::string>{Ostrel::Game::MainScene::NAME});
    EXPECT_NE(game->ActiveRegion(), nullptr);
}

TEST_F(IntroTest, AnIntroThatNeverWakesDelaysTheStartByAtMostFiveSeconds)
{
    Engine::SceneManager::RegisterScene(Intro::INTRO_SCENE, [](Engine::Scene&) {});
    Game* game = Start();
    ASSERT_NE(game, nullptr);
    const double seconds = SecondsUntilInitialized(*game);
    EXPECT_GE(seconds, Intro::WAKE_TIMEOUT);
    EXPECT_LT(seconds, Intro::WAKE_TIMEOUT + 0.5);
}

TEST_F(IntroTest, AnAnimationThatNeverEndsDelaysTheStartByAtMostTwentySecondsMore)
{
    Engine::SceneManager::RegisterScene(Intro::INTRO_SCENE,
                                        [](Engine::Scene&)
                                        {
                                            Engine::GameObject* object = Engine::GameObject::Create("Intro");
                                            object->SetActive(false);
                                            auto* animator = object->AddComponent<Engine::Animator>(
                                                Engine::AnimationAssets::LoadController("Anim/Intro/Intro"));
                                            animator->SetSpeed(0.0f);
                                            object->AddComponent<Intro>(animator);
                                            object->SetActive(true);
                                        });
    Game* game = Start();
    ASSERT_NE(game, nullptr);
    Frames(10, 1.0 / 60.0);
    ASSERT_NE(Intro::Instance(), nullptr);
    EXPECT_FALSE(Intro::Instance()->Finished());
    const double seconds = SecondsUntilInitialized(*game);
    EXPECT_GE(seconds, Intro::ANIMATION_TIMEOUT - 0.5);
    EXPECT_LT(seconds, Intro::ANIMATION_TIMEOUT + 0.5);
}

// The harbour at dawn, drawn headless through the window's drawing path near its end.
TEST_F(IntroTest, TheHarbourAtDawnIsDrawn)
{
    std::string error;
    std::unique_ptr<Engine::RenderDevice> device = Engine::RenderDevice::CreateHeadless(540, 960, error);
    ASSERT_TRUE(device) << error;
    Engine::SceneManager::LoadScene(Intro::INTRO_SCENE);
    ASSERT_NE(Intro::Instance(), nullptr);
    const auto frame = [&](int32_t frames)
    {
        Frames(frames, 1.0 / 60.0);
        device->RenderFrame();
        return device->Capture();
    };
    const Engine::PixelImage night = frame(1);
    const Engine::PixelImage dawn = frame(255);
    const std::filesystem::path shot = std::filesystem::path(MARIGOLD_BINARY_DIR) / "intro-dawn.png";
    ASSERT_TRUE(device->SaveScreenshot(shot, error)) << error;

    const auto brightness = [](const Engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; };
    // The night lifts: the sea at the bottom is much brighter at dawn than at the first frame.
    EXPECT_GT(brightness(dawn.ColorAt(270, 900)), brightness(night.ColorAt(270, 900)) + 0.15f);
    // The top of the sky stays a night blue; the band above the horizon is warm.
    const Engine::Color top = dawn.ColorAt(20, 10);
    EXPECT_GT(top.b, top.r);
    const Engine::Color horizon = dawn.ColorAt(60, 445);
    EXPECT_GT(horizon.r, horizon.b + 0.3f);
    // The sea is blue-green, the lighthouse's red band is red, the sun is gold.
    const Engine::Color sea = dawn.ColorAt(270, 900);
    EXPECT_GT(sea.b, sea.r + 0.2f);
    const Engine::Color band = dawn.ColorAt(252, 430);
    EXPECT_GT(band.r, band.g + 0.3f);
    const Engine::Color sun = dawn.ColorAt(375, 365);
    EXPECT_GT(sun.r, 0.9f);
    EXPECT_GT(sun.g, 0.7f);
    EXPECT_LT(sun.b, 0.4f);
    // The title has faded in: cream letters.
    bool cream = false;
    for (int32_t x = 110; x < 430 && !cream; x += 2)
    {
        const Engine::Color c = dawn.ColorAt(x, 175);
        cream = c.r > 0.95f && c.g > 0.9f && c.b > 0.8f;
    }
    EXPECT_TRUE(cream);
}

} // namespace
