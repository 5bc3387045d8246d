/*
 * Steps pooled floating texts through their life by hand. A request takes a text from the pool of
 * its kind, or makes one when the pool is empty, and returns how long it will live; zero means
 * nothing is shown. Once GameUpdate has used up that time, the text is hidden and returns to the
 * pool. The visibility check and the time scale are set on the class, not on a manager, so they
 * would last into the next test if TearDown left them.
 */
#include "Port/PortHost.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "SceneUIFixture.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace SceneUITests
{
namespace
{

using namespace SceneUI;

// A manager with one set-up of the CARGO kind (30 made in advance, 1 s, rising 100 units a second).
class FlyoverManagerTest : public SceneUIFixture
{
protected:
    void SetUp() override
    {
        SceneUIFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Flyovers");
        Manager = object->AddComponent<FlyoverManagerUI>();
        Engine::GameObject* setupObject = Engine::GameObject::Create("Cargo Setup", &object->GetTransform());
        Setup = setupObject->AddComponent<FlyoverUISetup>();
        Engine::GameObject* templ = Engine::GameObject::Create("Template", &setupObject->GetTransform());
        auto* rect = templ->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({120.0f, 40.0f});
        auto* flyover = templ->AddComponent<FlyoverUI>();
        flyover->m_FlyoverInfoRoot = templ->AddComponent<Engine::CanvasGroup>();
        flyover->m_Text =
            Ostrel::Game::GuiWidgets::AddText(*rect, 0, "template", 24.0f, Ostrel::Game::GuiStyle::Cream);
        Setup->Root = flyover;
        Setup->Type = FlyoverUIType::CARGO;
        Setup->LiveTime = 1.0f;
        Setup->FadeInTime = 0.2f;
        Setup->FadeOutTime = 0.2f;
        Setup->MoveSpeed = 100.0f;
        Setup->Interpolation = FlyoverInterpolation::LINEAR;
        // Comes last, when the set-up below the manager already has its template, kind and times.
        Manager->GameInit();
    }
    void TearDown() override
    {
        Manager->GameDone();
        FlyoverManagerUI::SetVisibility({});
        FlyoverManagerUI::SetTimeScale({});
        SceneUIFixture::TearDown();
    }

    FlyoverManagerUI* Manager = nullptr;
    FlyoverUISetup* Setup = nullptr;
};

TEST_F(FlyoverManagerTest, OffScreenAndUnknownKindsShowNothing)
{
    EXPECT_EQ(FlyoverManagerUI::Instance(), Manager);
    EXPECT_EQ(Manager->PoolSize(FlyoverUIType::CARGO), 30u);
    // Heights from 5000 up are refused, so 9000 shows nothing and, as the unchanged 30 tells,
    // takes nothing from the pool.
    FlyoverManagerUI::SetVisibility([](Engine::Vector3 position) { return position.y < 5000.0f; });
    EXPECT_FLOAT_EQ(Manager->ShowFlyoverInfo({0.0f, 9000.0f, 0.0f}, "+ 5", FlyoverUIType::CARGO), 0.0f);
    EXPECT_EQ(Manager->PoolSize(FlyoverUIType::CARGO), 30u);
    EXPECT_EQ(Manager->ActiveCount(), 0u);
    // This kind has no set-up, and the answer is zero too; the CARGO call after it returns the
    // LiveTime of 1.
    EXPECT_FLOAT_EQ(Manager->ShowFlyoverInfo({}, "+ 5", FlyoverUIType::SOFT_CURRENCY), 0.0f);
    EXPECT_FLOAT_EQ(Manager->ShowFlyoverInfo({}, "+ 5", FlyoverUIType::CARGO), 1.0f);
}

TEST_F(FlyoverManagerTest, MoreRequestsThanThePoolGrowIt)
{
    for (int32_t i = 0; i < 31; ++i)
        EXPECT_FLOAT_EQ(Manager->ShowFlyoverInfo({}, "+ 1", FlyoverUIType::CARGO), 1.0f);
    EXPECT_EQ(Manager->ActiveCount(), 31u);
    EXPECT_EQ(Manager->PoolSize(FlyoverUIType::CARGO), 0u);
    // One second is the whole LiveTime, so all 31 end in this single update.
    Manager->GameUpdate(1.0f, 1.0f);
    EXPECT_EQ(Manager->ActiveCount(), 0u);
    EXPECT_EQ(Manager->PoolSize(FlyoverUIType::CARGO), 31u) << "the new one stays in the pool";
}

TEST_F(FlyoverManagerTest, RisesFadesAndKeepsTheTemplateTextForAnEmptyOne)
{
    Manager->ShowFlyoverInfo({10.0f, 20.0f, 0.0f}, "", FlyoverUIType::CARGO);
    FlyoverManagerUI::SetTimeScale([] { return 0.5f; });
    Manager->GameUpdate(1.0f, 1.0f); // half a second at the softened scale
    ASSERT_EQ(Manager->ActiveCount(), 1u);
    const auto flyovers = Manager->GetGameObject().GetComponentsInChildren<FlyoverUI>();
    FlyoverUI* shown = nullptr;
    for (FlyoverUI* flyover : flyovers)
    {
        // The search may also find the template and texts waiting in the pool; the shown one is
        // active and tied to a set-up.
        if (flyover->GetGameObject().ActiveSelf() && flyover->Setup != nullptr)
            shown = flyover;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_Text->Text(), "template");
    EXPECT_FLOAT_EQ(shown->Timer(), 0.5f);
    EXPECT_NEAR(shown->GetTransform().Position().y, 20.0f + 0.5f * 100.0f, 1e-3f);
    // At 0.5 s the fade-in of 0.2 is over and the fade-out, the last 0.2 of the one second, has
    // not begun.
    EXPECT_FLOAT_EQ(shown->m_FlyoverInfoRoot->GetAlpha(), 1.0f);
    Manager->GameUpdate(1.0f, 1.0f);
    EXPECT_FALSE(shown->GetGameObject().ActiveSelf()) << "hidden in the frame its time ends";
}

TEST_F(FlyoverManagerTest, TheShipsFloatingTextsComeHere)
{
    Setup->Type = FlyoverUIType::CARGO;
    // Value 0 of Ostrel::Game::FlyoverUIType has to arrive at CARGO, the one kind set up here;
    // otherwise nothing would become active.
    FlyoverManagerUI::ShowWorldFlyover(Ostrel::Game::FlyoverUIType(0), "+ 3", {}, {});
    EXPECT_EQ(Manager->ActiveCount(), 1u);
}

TEST(FlyoverCurveTest, CurvesAndTheArcLandingOnItsTarget)
{
    EXPECT_FLOAT_EQ(FlyoverCurve(FlyoverInterpolation::EASY_IN, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(FlyoverCurve(FlyoverInterpolation::LINEAR, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(FlyoverCurve(FlyoverInterpolation::EASY_OUT, 0.5f), 0.75f);
    const Engine::Vector3 start{0.0f, 0.0f, 0.0f};
    const Engine::Vector3 target{100.0f, 50.0f, 7.0f};
    const Engine::Vector3 end = FlyoverArc(start, target, 1.0f, 80.0f);
    EXPECT_FLOAT_EQ(end.x, 100.0f);
    EXPECT_FLOAT_EQ(end.y, 50.0f);
    // The target's z of 7 is not taken over.
    EXPECT_FLOAT_EQ(end.z, 0.0f);
    const Engine::Vector3 middle = FlyoverArc(start, target, 0.5f, 80.0f);
    // Half of the 50 is 25, and the full bulge of 80 makes it 105; at both ends the bulge is zero.
    EXPECT_FLOAT_EQ(middle.y, 25.0f + 80.0f) << "the bulge at half way";
    EXPECT_FLOAT_EQ(FlyoverArc(start, target, 0.0f, 80.0f).y, 0.0f);
}

} // namespace
} // namespace SceneUITests
