// A chest in the running game: its town's chest manager (scripted here) has one chest to collect;
// the chest floats in beside the first docks, a tap on it lists its rewards on the reward screen,
// and the screen's claim collects it through the manager and pays the player.
#include "GameFixture.h"

#include "Port/GameCamera.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Life/LifeTown.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "support/Screenshots.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace GameTests
{

using namespace Ostrel::Game;

namespace
{
class OneChest final : public IChest
{
public:
    explicit OneChest(const ChestSettings& settings) : m_Settings(settings) {}
    const ChestSettings& Settings() const override { return m_Settings; }
    int32_t ID() const override { return 1; }

private:
    const ChestSettings& m_Settings;
};

// One chest to collect in each town; a claim pays three gems and drops it.
class OneChestManager final : public IChestManager
{
public:
    explicit OneChestManager(const ChestSettings& settings, int32_t& claims)
        : m_Chest(settings), m_Claims(claims)
    {
        m_List.push_back(&m_Chest);
    }
    void GameStart() override {}
    void GameUpdate(float) override {}
    void UnlockChest(ChestSettings::Rarity, bool) override {}
    void ClaimChest(IChest& chest, CurrencyClaim claim, SimPort&) override
    {
        ++m_Claims;
        // A manager pays its chests itself and tells the callback.
        const auto paid = Currency::Hard(LargeNumber(3));
        Ostrel::Game::GameServices::User()->AddCurrency(paid, "Chest");
        claim(paid);
        m_List.erase(std::remove(m_List.begin(), m_List.end(), &chest), m_List.end());
    }
    IChest* GenerateNewRewardChest(const ChestSettings&) override { return nullptr; }
    const std::vector<IChest*>& AvailableChests() const override { return m_List; }

private:
    OneChest m_Chest;
    int32_t& m_Claims;
    std::vector<IChest*> m_List;
};
// The chests part of this test: every town gets one chest of the free kind while it lives.
class ScriptedChests final : public IGamePart
{
public:
    explicit ScriptedChests(int32_t& claims)
    {
        MetaFeatures::SetChestManagerFactory(
            [&claims](DataTown&, SimPort&) -> std::unique_ptr<IChestManager>
            {
                const GameSettings* settings = GameSettings::Instance();
                const ChestSettings* kind = settings->Chests->Get(ChestSettings::FREE_CHEST);
                if (kind == nullptr)
                    return nullptr;
                return std::make_unique<OneChestManager>(*kind, claims);
            });
    }
    ~ScriptedChests() override { MetaFeatures::Reset(); }
};
} // namespace

class ChestRewardScreenTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The chests part installs the test's scripted manager in place of the game's.
        AdjustParts = [this](GameSubsystems& subsystems)
        {
            subsystems.Replace("Chests", [this](const GamePartContext&)
                               { return std::make_unique<ScriptedChests>(Claims); });
        };
        PlayWithShippedScreens();
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        MetaFeatures::Reset();
        GameFixture::TearDown();
    }

    void TapAt(Engine::Vector2 at)
    {
        Engine::Input::FingerDown(0, at);
        Frame();
        Engine::Input::FingerUp(0, at);
        Frame();
    }
    // The screen point of a world position under the game's camera.
    static Engine::Vector2 OnScreen(const Game& game, Engine::Vector3 world)
    {
        const Engine::Vector3 at = game.Camera()->ActiveCamera()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // The screen point of a GUI button's centre.
    static Engine::Vector2 Centre(const Engine::Button& button)
    {
        const auto corners = button.GetGameObject().GetComponent<Engine::RectTransform>()->WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    int32_t Claims = 0;
};

TEST_F(ChestRewardScreenTest, ATappedChestListsItsRewardsAndTheClaimCollectsIt)
{
    Game& game = StartAndRun();
    Frames(10);
    Town& town = *game.ActiveTown();
    auto* spawner = town.Port()->GetGameObject().GetComponentInChildren<ChestVisualSpawner>();
    ASSERT_NE(spawner, nullptr);
    Frames(90); // the chest is spawned within a second and floats in
    ASSERT_EQ(spawner->ActiveChests().size(), 1u);
    Ostrel::Game::ChestVisual& chest = *spawner->ActiveChests()[0];
    ASSERT_TRUE(chest.MoveFinished());
    UserData& player = PlayerComponents::Parts(*Game::User())->Data;
    const LargeNumber gems = player.HardCurrency().Amount();

    const Engine::Vector2 at = OnScreen(game, chest.m_Button->GetTransform().Position());
    ASSERT_GT(at.y, 0.0f);
    ASSERT_LT(at.y, float(Engine::Screen::Height())) << "the chest beside the first docks is in view";
    TapAt(at);
    Frames(5);
    auto* screen = dynamic_cast<GuiRewardScreen*>(GuiGameMain::Instance()->Top());
    ASSERT_NE(screen, nullptr) << "the tap lists the chest's rewards";
    const size_t kinds = GameSettings::Instance()->Chests->Get(ChestSettings::FREE_CHEST)->Rewards.size();
    EXPECT_EQ(screen->ScrollHandler()->ActiveItems().size(), kinds);
    EXPECT_EQ(Claims, 0);
    // As the player sees it: the list over the town.
    std::string error;
    std::unique_ptr<Engine::RenderDevice> device = Engine::RenderDevice::CreateHeadless(540, 960, error);
    ASSERT_TRUE(device) << error;
    TestSupport::DrawAndSave(*device, "chest-reward-screen");

    ASSERT_NE(screen->GetParts().Claim, nullptr);
    TapAt(Centre(*screen->GetParts().Claim));
    Frames(5);
    EXPECT_EQ(Claims, 1);
    EXPECT_EQ(player.HardCurrency().Amount(), gems + LargeNumber(3));
    EXPECT_EQ(GuiGameMain::Instance()->Top(), nullptr);
    Frames(3);
    EXPECT_TRUE(spawner->ActiveChests().empty()) << "the collected chest goes";
}

} // namespace GameTests
