/*
 * Tests the town's promotion marker in two layers: first the bare rule that picks between button
 * and tier label, then a built marker that reads a FakeTown. The marker is not told of changes; it
 * reads its source at activation and about every two seconds after, until it is deactivated. A
 * test therefore writes the fake's fields and lets more than two seconds pass, or activates the
 * marker again, before it looks for the new state.
 */
#include "UI/UiFixture.h"
#include "support/TestPortHost.h"

#include "Port/Town.h"
#include "SceneUI/Promotion/PromoteRules.h"
#include "SceneUI/Promotion/PromoteUI.h"
#include "SceneUI/Promotion/PromoteUIBuilder.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Ostrel::Game::PromoteRules;
using Ostrel::Game::PromoteUI;
using Ostrel::Game::Town;

struct RuleCase
{
    std::string name;
    bool available;
    bool enabled;
    int32_t tier;
    bool button;
    bool label;
};

class PromoteRulesTest : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(PromoteRulesTest, ButtonOrLabelByTownTierAndDocks)
{
    const RuleCase& c = GetParam();
    const PromoteRules::State state = PromoteRules::Evaluate(c.available, c.enabled, c.tier);
    EXPECT_EQ(state.ShowButton, c.button);
    EXPECT_EQ(state.ShowTier, c.label);
}

// The rows fit one rule: the button needs an available town with promotion enabled, and the label
// needs a tier above 0 and no button. So tier 2 in an unavailable town keeps its label though
// promotion is enabled.
INSTANTIATE_TEST_SUITE_P(Promote, PromoteRulesTest,
                         ::testing::Values(RuleCase{"NeverPromotedNotEnabled", true, false, 0, false, false},
                                           RuleCase{"NeverPromotedEnabled", true, true, 0, true, false},
                                           RuleCase{"PromotedOnceNotEnabled", true, false, 1, false, true},
                                           RuleCase{"PromotedOnceEnabledAgain", true, true, 1, true, false},
                                           RuleCase{"LockedTownEnabled", false, true, 0, false, false},
                                           RuleCase{"LockedTownWithTier", false, true, 2, false, true}),
                         UiTests::CaseName());

// A town as the marker reads it, set by the test.
class FakeTown final : public Ostrel::Game::IPromoteTown
{
public:
    bool IsAvailable() const override { return Available; }
    bool PromotionEnabled() const override { return Enabled; }
    int32_t TownTier() const override { return Tier; }
    Town* PromotedTown() const override { return Target; }

    bool Available = true;
    bool Enabled = false;
    int32_t Tier = 0;
    Town* Target = nullptr;
};

class PromoteUITest : public UiTests::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Engine::GameObject* marker = Ostrel::Game::PromoteUIBuilder::Build(nullptr, {0.0f, 0.0f});
        Marker = marker->GetComponent<PromoteUI>();
        auto source = std::make_unique<FakeTown>();
        // The marker takes ownership in the next line; this plain pointer stays so that tests can
        // change the town, and is valid only while the marker keeps that source.
        Source = source.get();
        Marker->SetSource(std::move(source));
        Marker->GameInit();
    }
    void TearDown() override { UiFixture::TearDown(); }

    bool ButtonShown() const { return Marker->m_PromoteButton->GetGameObject().ActiveSelf(); }
    bool LabelShown() const { return Marker->m_TownInfoGroup->GetGameObject().ActiveSelf(); }
    std::string Label() const { return std::string(Marker->m_TownLevel->Text()); }

    PromoteUI* Marker = nullptr;
    FakeTown* Source = nullptr;
};

TEST_F(PromoteUITest, ANeverPromotedTownShowsNothingUntilPromotionIsEnabled)
{
    Marker->OnActivate();
    Frame();
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(LabelShown());
    // Long enough for two refreshes, so the marker stays empty by rule and not for want of a look.
    RunFor(5.0);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(LabelShown());
    Source->Enabled = true;
    // Just over the two-second interval, so that one refresh is sure to fall inside.
    RunFor(2.1);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(LabelShown());
}

TEST_F(PromoteUITest, TierOneShowsTheLabelTwoUntilTheButtonReplacesIt)
{
    Source->Tier = 1;
    Marker->OnActivate();
    Frame();
    EXPECT_TRUE(LabelShown());
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Marker->ShownTownTier(), 1);
    EXPECT_EQ(Label(), PromoteRules::TierText(1));
    // The tier counts from zero, the text from one: tier 1 reads as 2.
    EXPECT_NE(Label().find('2'), std::string::npos) << Label();
    Source->Enabled = true;
    RunFor(2.1);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(LabelShown());
}

TEST_F(PromoteUITest, ATierChangeIsShownWithinTwoSecondsAndNotBefore)
{
    Source->Tier = 1;
    Marker->OnActivate();
    Frame();
    RunFor(0.5);
    Source->Tier = 2;
    // At 0.5 + 1.0 = 1.5 s after the first refresh the old tier still stands; another 0.6 brings
    // 2.1 s and the new one.
    RunFor(1.0);
    EXPECT_EQ(Marker->ShownTownTier(), 1) << "the next refresh is two seconds after the first";
    RunFor(0.6);
    EXPECT_EQ(Marker->ShownTownTier(), 2);
    EXPECT_EQ(Label(), PromoteRules::TierText(2));
}

TEST_F(PromoteUITest, ShowingAgainHidesBothAndRefreshesAtOnceAndLeavingStopsTheRefresh)
{
    Source->Tier = 1;
    Marker->OnActivate();
    Frame();
    Marker->OnDeactivate();
    Source->Tier = 0;
    Source->Enabled = true;
    // Had the timer kept running, four seconds would have held two refreshes.
    RunFor(4.0);
    EXPECT_EQ(Marker->ShownTownTier(), 1) << "no refresh while the town is not shown";
    Marker->OnActivate();
    EXPECT_EQ(Marker->ShownTownTier(), 0) << "the first refresh runs at once";
    EXPECT_TRUE(ButtonShown());
}

TEST_F(PromoteUITest, TheButtonOpensThePromotionScreenForItsTownOnly)
{
    Town town;
    std::vector<Town*> opened;
    const std::shared_ptr<TestSupport::TestPortHost> host =
        TestSupport::TestPortHost::Attach(Marker->GetGameObject());
    host->Promotion = [&opened](Town& target)
    {
        opened.push_back(&target);
        return true;
    };
    Source->Enabled = true;
    Marker->OnActivate();
    Marker->m_PromoteButton->UniveralListener();
    EXPECT_TRUE(opened.empty()) << "no town bound";
    Source->Target = &town;
    // The target is read at the press, not when the marker was set up, so a town bound later works
    // without a new activation.
    Marker->m_PromoteButton->UniveralListener();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], &town);
    Marker->GameDeinit();
    // The town is still bound, so only the removed handler can keep the count at 1.
    Marker->m_PromoteButton->UniveralListener();
    EXPECT_EQ(opened.size(), 1u) << "the handler is removed at game-done";
}

} // namespace
