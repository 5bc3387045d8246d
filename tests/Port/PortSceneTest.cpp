/*
 * Builds a port scene from small hand-made templates and a simulated town, then checks its layout,
 * its dock panels and the payment for time spent away. The fixture joins the two halves: the
 * town's data says which docks are open, the settings name the templates, the cache hands out
 * copies and PortBuilder connects them to a Port. ResizeDocks settles the layout, and the panels
 * are there between OnActivate and OnDeactivate. Offline money is claimed while frames run, so
 * those tests leave and return first, read the waiting sum, and then run frames and compare the
 * balance and the host's callbacks. A separate parameterised test covers the choice of the base
 * box by screen shape.
 */
#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/PortBaseResizer.h"
#include "Port/PortBuilder.h"
#include "Port/PortPanels.h"
#include "Port/SceneCache.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "support/TestPortHost.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::DataTown;

using Ostrel::Game::DockVisual;
using Ostrel::Game::GameServices;
using Ostrel::Game::IPortHost;
using Ostrel::Game::Port;
using Ostrel::Game::PortBaseResizer;
using Ostrel::Game::PortBuilder;
using Ostrel::Game::SceneCache;

struct AspectCase
{
    const char* name;
    float heightOverWidth;
    float expectedWidth; // 43, 169 or 199: which box was taken
};

class AspectTest : public ::testing::TestWithParam<AspectCase>
{
};

// The three widths serve as labels: the width of the returned box tells which collider was chosen.
TEST_P(AspectTest, TheScreenShapePicksTheBaseBox)
{
    PortBaseResizer resizer;
    resizer.Collider_4_3.Size = {43.0f, 1.0f};
    resizer.Collider_16_9.Size = {169.0f, 1.0f};
    resizer.Collider_19_9.Size = {199.0f, 1.0f};
    EXPECT_EQ(resizer.ForAspect(GetParam().heightOverWidth).Size.x, GetParam().expectedWidth);
}

// The pairs around the limits fix where one box gives way to the next. At 14/9 (1.5556) the choice
// is already the 16:9 box, while a hair below it is still 4:3; at 17.5/9 (1.9444) it is already
// 19:9.
INSTANTIATE_TEST_SUITE_P(Port, AspectTest,
                         ::testing::Values(AspectCase{"FourToThree", 1.3333f, 43.0f},
                                           AspectCase{"JustBelowFourteenNinths", 1.5555554f, 43.0f},
                                           AspectCase{"FourteenNinths", 1.5555556f, 169.0f},
                                           AspectCase{"SixteenToNine", 1.7778f, 169.0f},
                                           AspectCase{"SeventeenAndAHalfNinths", 1.9444444f, 199.0f},
                                           AspectCase{"TwentyToNine", 2.2222f, 199.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 60-dock town with three open docks, its base 1080 x 1600 units (bottom edge at y = -800), the
// dock and dock-panel templates precached, the frames driven by a manual clock.
class PortSceneTest : public PortTest::PortFixture
{
protected:
    // Templates and cache have to be ready before PortBuilder runs, and the host link is attached
    // before it as well. GameInit comes after the builder has filled the scene.
    void SetUp() override
    {
        PortFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        Engine::Time::SetClock(Clock);
        GameServices::Unlocks().SetOfflineRewardUnlocked(true);
        // Under 60 seconds nothing is paid, and the screen with the advert belongs to absences
        // from 1800 seconds. The cap of 1200 lies below that, so a test that wants the screen must
        // raise it. Old and new caps are equal, so it makes no difference which of them applies.
        Generic().OfflineMoneyMinSeconds = 60.0;
        Generic().OfflineMoneyMinAdsSeconds = 1800.0;
        Generic().OfflineMoneyMaxSecondsNew = 1200.0;
        Generic().OfflineMoneyMaxSecondsOld = 1200.0;

        Engine::GameObject* root = Engine::GameObject::Create("Root");
        Cache = std::make_unique<Ostrel::Shared::GlobalResourceCache>(&root->GetTransform());
        Host = TestSupport::TestPortHost::Attach(*root);
        Host->Cache = Cache.get();
        auto* scene = Engine::GameObject::Create("Scene Cache")->AddComponent<SceneCache>();
        Engine::GameObject* base = Engine::GameObject::Create("Ports/Test/Base");
        // The box is centred on the base, so it reaches from y = 800 down to y = -800, the edge
        // from which the docks are stacked.
        base->AddComponent<Engine::BoxCollider2D>()->SetSize({1080.0f, 1600.0f});
        Engine::GameObject::Create("Farm", &base->GetTransform())
            ->AddComponent<Ostrel::Game::ProductionVisual>();
        Engine::GameObject::Create("Stable", &base->GetTransform())
            ->AddComponent<Ostrel::Game::StableVisual>();
        scene->TownTemplates.push_back(base);
        // This name has to equal DockPrefabPath below, since the builder finds the dock template
        // by it.
        DockTemplate = Engine::GameObject::CreateTemplate("Ports/Common/Dock");
        DockTemplate->AddComponent<DockVisual>();
        // One copy for each of the town's 60 docks, open or not.
        Cache->Precache(DockTemplate.get(), 60);
        PanelTemplate = Engine::GameObject::CreateTemplate("DockPanel");
        PanelTemplate->AddComponent<Ostrel::Game::DockPanel>();
        Cache->Precache(PanelTemplate.get(), 10);

        PortSettings& settings = Settings("Port.Big");
        settings.BasePrefabPath = "Ports/Test/Base";
        settings.DockPrefabPath = "Ports/Common/Dock";
        Town = &AddTown("Port.Big", 1,
                        [](DataTown& data)
                        {
                            // Opens docks 0 to 2. Dock 3 is then the next one to build, which the
                            // layout and panel tests rely on.
                            for (int i = 0; i < 3; ++i)
                                data.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
                        });
        Scene = Engine::GameObject::Create("Port.Big")->AddComponent<Port>();
        Scene->m_DockUITemplateName = "DockPanel";
        Ostrel::Game::PortHostLink::Attach(Scene->GetGameObject(), Host);
        PortBuilder::Initialize(*Scene, settings, *Town->Port, Tutorial);
        Scene->GameInit();
    }
    void TearDown() override
    {
        // The pooled copies go first, while the objects of the base fixture and the two templates
        // still exist.
        Cache->Clear();
        PortFixture::TearDown();
    }

    void Frames(int count, double seconds = 1.0 / 30.0)
    {
        for (int i = 0; i < count; ++i)
        {
            // The clock moves before the frame runs, so each frame sees the new time. Thirty
            // frames of the default length make one second.
            Clock->Advance(seconds);
            Engine::Application::RunFrame();
        }
    }
    // The town is left for seconds and shown again, as the town does it.
    void AwayFor(double seconds)
    {
        // The view leaves before the town's data does and returns after it. The waiting money is
        // thus worked out before the scene is activated, and a test can read it right after this
        // call, before any frame has run.
        Scene->OnDeactivate();
        Town->Port->OnDeactivate();
        Advance(seconds);
        Town->Port->OnActivate();
        Scene->OnActivate();
    }

    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Ostrel::Shared::GlobalResourceCache> Cache;
    std::shared_ptr<TestSupport::TestPortHost> Host;
    std::unique_ptr<Engine::GameObject> DockTemplate;
    std::unique_ptr<Engine::GameObject> PanelTemplate;
    PortTest::Town* Town = nullptr;
    Port* Scene = nullptr;
    Ostrel::Game::Town::TutorialContext Tutorial;
};

// Checks the places given at build time, before ResizeDocks: a pitch of 700 with the first dock
// half a pitch below the base. Dock 0 is at -1150, dock 1 at -1850 and dock 59 at -42450.
TEST_F(PortSceneTest, DocksStartHalfAPitchBelowEachOtherUnderTheBase)
{
    ASSERT_EQ(Scene->DockVisuals.size(), 60u);
    for (size_t i : {size_t(0), size_t(1), size_t(59)})
    {
        const Engine::Vector3 position = Scene->DockVisuals[i]->GetTransform().Position();
        EXPECT_FLOAT_EQ(position.y, -800.0f - 350.0f - 700.0f * float(i)) << i;
        EXPECT_FLOAT_EQ(position.x, -970.0f) << i;
    }
    EXPECT_EQ(Scene->DockVisuals[2]->GetGameObject().Name(), "Dock 2 Port.Big");
    EXPECT_EQ(Tutorial.Port, Scene);
    EXPECT_EQ(Tutorial.DockUI, nullptr);
    EXPECT_NE(Scene->Production(), nullptr);
    EXPECT_EQ(Scene->ActiveDocksNum(), 3);
}

TEST_F(PortSceneTest, TheGameAreaCoversTheBaseTheOpenDocksTheNextOneAndTheStrip)
{
    Scene->ResizeDocks();
    // Of the 60 docks just four count: the three open ones with the size of a quay and the next
    // one with its unbuilt size. The base adds 1600 and the strip 600.
    const float height = 1600.0f + 600.0f + 3.0f * DockVisual::QUAY_SIZE.y + DockVisual::UNBUILT_SIZE.y;
    EXPECT_FLOAT_EQ(Scene->GameArea.height, height);
    EXPECT_FLOAT_EQ(Scene->GameArea.width, 1080.0f);
    // The town's centre is at x = -1000, so the left edge is half the base's width further left,
    // at -1540.
    EXPECT_FLOAT_EQ(Scene->GameArea.x, -540.0f - 1000.0f);
    EXPECT_FLOAT_EQ(Scene->GameArea.YMax(), 800.0f);
    // Restacked: each dock's box starts where the one above ends.
    EXPECT_FLOAT_EQ(Scene->DockVisuals[0]->GetTransform().Position().y,
                    -800.0f - 0.5f * DockVisual::QUAY_SIZE.y);
    // Half of the dock's own height is taken off because a position is the middle of its box:
    // three quays lie above it, then half of the unbuilt dock.
    EXPECT_FLOAT_EQ(Scene->DockVisuals[3]->GetTransform().Position().y,
                    -800.0f - 3.0f * DockVisual::QUAY_SIZE.y - 0.5f * DockVisual::UNBUILT_SIZE.y);
    // The last dock here is dock 2, the last open one, and not the unbuilt dock 3 below it.
    EXPECT_FLOAT_EQ(Scene->LastDockPos().y, Scene->DockVisuals[2]->GetTransform().Position().y - 600.0f);
}

TEST_F(PortSceneTest, ThreeOpenDocksGetPanelsForDocksZeroToThree)
{
    Scene->ResizeDocks();
    Scene->OnActivate();
    // Three open docks and the next one to build make four panels. The blackboard's count below
    // follows the panels and is 4 as well, although ActiveDocksNum() is 3.
    ASSERT_EQ(Scene->DockUI().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Scene->DockUI()[i]->Visual(), Scene->DockVisuals[i]);
    EXPECT_EQ(GameServices::BlackBoard().ActiveDocksCount(), 4);
    // The visibility flags are kept per dock of the town and not per panel, so there is room for
    // all 60.
    EXPECT_GE(GameServices::BlackBoard().DocksVisibility().size(), 60u);
    EXPECT_EQ(Tutorial.DockUI, nullptr); // the copy handed out at build time
    // TutorialData() points at the scene's live list, unlike the copy from build time, which keeps
    // its null.
    EXPECT_EQ(Scene->TutorialData().DockUI, &Scene->DockUI());
    Scene->OnDeactivate();
    EXPECT_TRUE(Scene->DockUI().empty());
}

TEST_F(PortSceneTest, AMissingDockTemplateLeavesTheTownWithoutDocks)
{
    // The settings object is shared with the fixture's own scene, so the path is put back at the
    // end. The checks in between are EXPECTs, which let the test run on to that line even when one
    // fails.
    Settings("Port.Big").DockPrefabPath = "Ports/Missing/Dock";
    Port* other = Engine::GameObject::Create("Other")->AddComponent<Port>();
    Ostrel::Game::Town::TutorialContext context;
    PortBuilder::Initialize(*other, Settings("Port.Big"), *Town->Port, context);
    EXPECT_TRUE(other->DockVisuals.empty());
    other->ResizeDocks();
    EXPECT_FLOAT_EQ(other->GameArea.height, 1600.0f + 600.0f); // the base and the strip only
    Settings("Port.Big").DockPrefabPath = "Ports/Common/Dock";
}

// ---- offline money -----------------------------------------------------------------------------

struct Flyover
{
    // Texts and sprite bursts go into one list, so their order can be checked too. A text is
    // stored with count 0 and a burst with an empty text.
    IPortHost::FlyoverType type;
    std::string text;
    int32_t count;
};

class OfflineMoneyTest : public PortSceneTest
{
protected:
    void SetUp() override
    {
        PortSceneTest::SetUp();
        Scene->ResizeDocks();
        Scene->OnActivate();
        // Lets the first activation settle before the callbacks are set, so Seen starts empty and
        // holds just what follows an absence.
        Frames(3);
        Host->FlyingText = [this](IPortHost::FlyoverType type, int32_t, std::string_view text, Engine::Color,
                                  float) {
            Seen.push_back({type, std::string(text), 0});
        };
        Host->FlyingSprites = [this](IPortHost::FlyoverType type, int32_t, int32_t count, Engine::Vector2,
                                     float) {
            Seen.push_back({type, "", count});
        };
    }
    LargeNumber Coins() const { return User->Balance(Ostrel::Game::E_Currency::Soft); }

    std::vector<Flyover> Seen;
};

TEST_F(OfflineMoneyTest, AShortAbsencePaysNothing)
{
    const LargeNumber before = Coins();
    // 30 seconds is below the minimum of 60 set in the fixture.
    AwayFor(30.0);
    Frames(30);
    EXPECT_TRUE(Seen.empty());
    EXPECT_EQ(Coins(), before);
}

TEST_F(OfflineMoneyTest, AMiddleAbsenceIsPaidDirectlyWithATextAndABurstThatGrowsWithTheTime)
{
    const LargeNumber before = Coins();
    // 600 seconds lies between the minimum of 60 and the 1800 for the screen, so the money is paid
    // without asking.
    AwayFor(600.0);
    // Has to be read before the frames run, because the claim pays this sum out.
    const LargeNumber waiting = Town->Port->WaitingOfflineMoney();
    ASSERT_FALSE(waiting.IsZero());
    Frames(30);
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].type, IPortHost::FlyoverType::OnlineBonus);
    EXPECT_EQ(Seen[0].text.substr(0, 1), "+");
    EXPECT_EQ(Seen[1].type, IPortHost::FlyoverType::MultiSoftCurrency);
    EXPECT_EQ(Seen[1].count, 3 + 4); // 600 of 1200 s: 3.5 rounds to the even 4
    EXPECT_EQ(Coins(), before + waiting);
    // Leaving afterwards pays nothing more.
    Scene->OnDeactivate();
    EXPECT_EQ(Coins(), before + waiting);
}

TEST_F(OfflineMoneyTest, ALongAbsenceOpensTheScreenOnlyOnceNoScreenIsOpenAndLeavingPaysOnce)
{
    // The cap is above the time from which the screen is offered.
    Generic().OfflineMoneyMaxSecondsNew = 7200.0;
    Generic().OfflineMoneyMaxSecondsOld = 7200.0;
    bool screenOpen = true;
    std::vector<IPortHost::OfflineMoneyOffer> offers;
    // Answers the scene's question whether some other screen is in the way; the test switches the
    // answer through the local variable.
    Host->ScreenOpen = [&] { return screenOpen; };
    Host->OfflineMoney = [&](const IPortHost::OfflineMoneyOffer& offer)
    {
        offers.push_back(offer);
        // Returning true accepts the offer. The scene then leaves the payment to the screen, which
        // is why the balance is unchanged further down.
        return true;
    };
    const LargeNumber before = Coins();
    AwayFor(3600.0);
    const LargeNumber waiting = Town->Port->WaitingOfflineMoney();
    // The offer is held back for as long as a screen is open, however many frames pass, and comes
    // within two frames once it has closed.
    Frames(20);
    EXPECT_TRUE(offers.empty());
    screenOpen = false;
    Frames(2);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].Port, Town->Port.get());
    EXPECT_TRUE(offers[0].ShowAdOption);
    EXPECT_FALSE(offers[0].IsBonusAfterGameStart); // a reopening, not the first offer after a start
    EXPECT_DOUBLE_EQ(offers[0].MaxOfflineTime, Generic().OfflineMoneyMaxSeconds());
    EXPECT_EQ(Coins(), before); // the screen pays
    // Nobody claimed on the screen, so leaving pays the waiting sum. The second call finds nothing
    // waiting and adds nothing.
    Scene->OnDeactivate();
    EXPECT_EQ(Coins(), before + waiting);
    Scene->OnDeactivate();
    EXPECT_EQ(Coins(), before + waiting);
}

TEST_F(OfflineMoneyTest, LeavingDuringTheClaimDropsItAndPaysOnce)
{
    const LargeNumber before = Coins();
    AwayFor(600.0);
    const LargeNumber waiting = Town->Port->WaitingOfflineMoney();
    // Two frames are a fifteenth of a second, too short for the claim to have paid.
    Frames(2); // the claim waits
    Scene->OnDeactivate();
    EXPECT_EQ(Coins(), before + waiting);
    // A claim that survived the leaving would pay within this second, as it does in the test of
    // the middle absence, and the balance would grow twice.
    Frames(30);
    EXPECT_EQ(Coins(), before + waiting);
}

} // namespace
