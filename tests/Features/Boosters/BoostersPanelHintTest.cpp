// The drawn boosters panel's hand hint through the port world's host: it taps just under the ready
// button and follows it, a panel answers only for the hand it showed itself (every unit's panel
// numbers its buttons 0 to 2), and a panel that goes takes its hand with it.
#include "Features/FeaturesFixture.h"

#include "Features/Boosters/BoostersPanelWidget.h"
#include "Port/PortHost.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace FeaturesTest
{
namespace
{

using Ostrel::Game::IDockHints;
using SceneUI::ManualBoostersPanel;

// The game's one hand: a kind shown for one index at a time.
struct OneHand final : IDockHints
{
    // The hand is free only while Index is negative. Once any panel has shown it, this answers
    // false for every panel until Cancel or Finish resets Index to -1.
    bool CanShowTutorial(Kind kind) const override { return kind == Kind::BoosterTutorial && Index < 0; }
    bool IsActive(Kind kind, int32_t index) const override
    {
        return kind == Kind::BoosterTutorial && Index >= 0 && index == Index;
    }
    // Records the request without checking that the hand is free, so asking CanShowTutorial first
    // is left to the caller.
    void Show(Kind, int32_t index, Engine::Transform& parent, Engine::Vector3 position) override
    {
        Index = index;
        Parent = &parent;
        At = position;
    }
    // Takes the hand away whatever index is passed, as Finish does too. A call from a panel that
    // does not own the hand would therefore clear Index and raise a counter, which is how the
    // tests notice it.
    void Cancel(Kind, int32_t) override
    {
        Index = -1;
        ++Cancelled;
    }
    void Finish(Kind, int32_t) override
    {
        Index = -1;
        ++Finished;
    }

    int32_t Index = -1;
    Engine::Transform* Parent = nullptr;
    Engine::Vector3 At;
    // Cancelled and Finished are counted apart so that a hand merely removed can be told from one
    // that did its job.
    int32_t Cancelled = 0;
    int32_t Finished = 0;
};

struct HandHost final : Ostrel::Game::IPortHost
{
    IDockHints& Hints() override { return Hand; }
    OneHand Hand;
};

class BoostersPanelHintTest : public FeaturesFixture
{
protected:
    // Both roots get the same host before a panel is built under them, so the two panels compete
    // for one hand.
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        m_Host = std::make_shared<HandHost>();
        for (Engine::GameObject*& root : m_Roots)
        {
            root = Engine::GameObject::Create("Unit Panel");
            Ostrel::Game::PortHostLink::Attach(*root, m_Host);
        }
        Dock = std::make_unique<ManualBoostersPanel>(m_Roots[0]->GetTransform(), Engine::Vector2{});
        Farm = std::make_unique<ManualBoostersPanel>(m_Roots[1]->GetTransform(), Engine::Vector2{});
        Dock->Activate(nullptr);
        Farm->Activate(nullptr);
    }
    // The panels go first because they were built on the transforms of the roots, and the
    // fixture's own teardown runs after both.
    void TearDown() override
    {
        Dock.reset();
        Farm.reset();
        for (Engine::GameObject* root : m_Roots)
            Engine::Object::DestroyImmediate(root);
        FeaturesFixture::TearDown();
    }
    OneHand& Hand() { return m_Host->Hand; }

    std::unique_ptr<ManualBoostersPanel> Dock;
    std::unique_ptr<ManualBoostersPanel> Farm;

private:
    std::shared_ptr<HandHost> m_Host;
    std::array<Engine::GameObject*, 2> m_Roots{};
};

TEST_F(BoostersPanelHintTest, TheHandTapsJustUnderTheReadyButtonAndBelongsToIt)
{
    ASSERT_TRUE(Dock->CanShowHint());
    Dock->ShowHint(1);
    Engine::Transform& button = Dock->SlotAt(1).Button->Transform();
    EXPECT_EQ(Hand().Parent, &button);
    EXPECT_FLOAT_EQ(Hand().At.x, button.Position().x);
    EXPECT_FLOAT_EQ(Hand().At.y, button.Position().y + ManualBoostersPanel::HINT_OFFSET.y);
    // Position() is the button's centre here, so an offset below minus half the button's size puts
    // the tip past its lower edge.
    EXPECT_LT(ManualBoostersPanel::HINT_OFFSET.y, -0.5f * ManualBoostersPanel::BUTTON_SIZE)
        << "the tip lies under the button, not on it";
    EXPECT_TRUE(Dock->HintShownFor(1));
    EXPECT_FALSE(Dock->HintShownFor(0));
    EXPECT_FALSE(Farm->CanShowHint()) << "one hand in the whole game";
}

// Farm uses index 0 just as Dock does, so the index alone cannot tell whose hand it is. Since
// OneHand clears itself on any call, a zero sum of both counters proves that Farm sent none.
TEST_F(BoostersPanelHintTest, AnotherPanelsButtonOfTheSameIndexNeitherAnswersForNorRemovesTheHand)
{
    Dock->ShowHint(0);
    EXPECT_FALSE(Farm->HintShownFor(0));
    Farm->CancelHint(0);
    Farm->FinishHint(0);
    Farm->Deactivate();
    EXPECT_EQ(Hand().Index, 0) << "the dock's hand stays";
    EXPECT_EQ(Hand().Cancelled + Hand().Finished, 0);

    Dock->FinishHint(0);
    EXPECT_EQ(Hand().Finished, 1);
    EXPECT_FALSE(Dock->HintShownFor(0));
}

// Deactivate has to reach the host as Cancel, not Finish. The second call finds no hand of its own
// and must leave the count at 1.
TEST_F(BoostersPanelHintTest, APanelThatGoesTakesItsHandWithoutCountingAUse)
{
    Dock->ShowHint(2);
    Dock->Deactivate();
    EXPECT_EQ(Hand().Index, -1);
    EXPECT_EQ(Hand().Cancelled, 1);
    EXPECT_EQ(Hand().Finished, 0);
    Dock->Deactivate();
    EXPECT_EQ(Hand().Cancelled, 1) << "nothing more to take";
}

} // namespace
} // namespace FeaturesTest
