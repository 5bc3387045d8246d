/*
 * Checks how one entry of a reward list shows a reward and animates a change of its amount. Init
 * on the entry picks the child display that fits the reward's kind and fills it. A second Init on
 * that child, with false, counts up from the amount shown to the new one in timed steps, each
 * pulsing the text's scale; with true it takes the new amount at once. The tests drive time by
 * hand in small frames and compare the texts, the moments they change and the scale.
 */
#include "RewardsFixture.h"

#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "UI/GuiGame/Rewards/GuiGeneralRewardItem.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "User/RewardService.h"
#include "engine/Gui/Image.h"

#include <cmath>

namespace UiTests
{

namespace
{
// The texts a display showed, each with the time since the first frame it appeared.
struct Changes
{
    // Filled in pairs: texts[i] appeared at times[i]. The text shown before the first frame is in
    // neither list.
    std::vector<std::string> texts;
    std::vector<double> times;
};
} // namespace

// Holds one list entry that a test fills again and again, so each case also starts from what the
// last one left behind.
class GuiRewardItemTest : public RewardsFixture
{
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        Engine::GameObject* canvas = MakeCanvas("List");
        GuiItemReward* itemTemplate = GuiRewardBuilders::BuildItemRewardTemplate(canvas->GetTransform());
        // A list entry is a copy of the template, as the reward list makes them.
        m_Entry = Engine::GameObject::Instantiate(*itemTemplate, &canvas->GetTransform());
        m_Entry->GetGameObject().SetActive(true);
        Frame();
    }

    // Runs frames of step seconds for seconds, collecting every change of the text.
    Changes Follow(const Ostrel::Shared::LocalizedText* text, double seconds, double step = 0.005)
    {
        Changes shown;
        std::string last = text->Text();
        double t = 0.0;
        while (t < seconds)
        {
            Frame(step);
            // Time advances before the comparison, so a change is stamped with the end of the
            // frame that made it.
            t += step;
            if (text->Text() != last)
            {
                last = text->Text();
                shown.texts.push_back(last);
                shown.times.push_back(t);
            }
        }
        return shown;
    }

    // Each step waits its step time from the frame the last one ran in (so at most one frame
    // more).
    static void ExpectSteps(const Changes& shown, double stepTime, double frame, const char* name)
    {
        // For a step time of 0.0333 s and frames of 0.005 s, a step runs in the seventh frame,
        // 0.035 s after the last, within the allowed 0.0333 to 0.0383 s. The lateness is not
        // caught up later, so each interval is checked by itself rather than against a total. The
        // 1e-6 absorbs rounding in the summed times.
        for (size_t i = 0; i < shown.times.size(); ++i)
        {
            const double interval = shown.times[i] - (i == 0 ? 0.0 : shown.times[i - 1]);
            EXPECT_GE(interval, stepTime - 1e-6) << name << " step " << i;
            EXPECT_LE(interval, stepTime + frame + 1e-6) << name << " step " << i;
        }
    }

    GuiItemReward* m_Entry = nullptr;
};

// At most one child is active at a time. Coal has no child of its own and borrows the gem one,
// production rewards use the coin one, and a null reward leaves every child off.
TEST_F(GuiRewardItemTest, EachKindShowsItsOwnChild)
{
    FakeArtifact scythe("Artifact.Scythe", 1);
    const RewardCurrency coins(Coins(100));
    const RewardCurrency gems(Gems(5));
    const RewardCurrency coal(CoalOf(300));
    const RewardCurrencyPort production(LargeNumber(900), E_Currency::Soft, 60.0f);
    const RewardCurrencyWorld world(LargeNumber(900), E_Currency::Soft, 60.0f);
    const std::unique_ptr<RewardBooster> booster = MakeBooster(2);
    const RewardArtifact artifact(&scythe);
    const RewardBlueprint blueprint(Ostrel::Shared::SettingsID("Ship.Brig"), 3);
    const RewardFame fame(40, 1);
    const RewardMultiplier multiplier(2);

    const GuiItemReward::Children& c = m_Entry->GetChildren();
    const struct
    {
        const char* name;
        const GeneralReward* reward;
        GuiGeneralRewardItem* child;
    } cases[] = {
        {"coins", &coins, c.SoftMoney},
        {"gems", &gems, c.HardMoney},
        {"coal", &coal, c.HardMoney},
        {"production coins", &production, c.SoftMoney},
        {"world coins", &world, c.SoftMoney},
        {"booster", booster.get(), c.Booster},
        {"artifact", &artifact, c.Item},
        {"blueprint", &blueprint, c.Blueprint},
        {"fame", &fame, c.Fame},
        {"multiplier", &multiplier, c.Multiplier},
        {"none", nullptr, nullptr},
    };
    for (const auto& test : cases)
    {
        // The same entry takes each reward in turn, so the check below also proves that the
        // previous case's child was switched off.
        m_Entry->Init(test.reward);
        EXPECT_EQ(m_Entry->Shown(), test.child) << test.name;
        for (GuiGeneralRewardItem* child :
             {c.SoftMoney, c.HardMoney, c.Item, c.Booster, c.Blueprint, c.Fame, c.Multiplier})
            EXPECT_EQ(child->GetGameObject().ActiveSelf(), child == test.child) << test.name;
    }
}

// Amounts are shortened by cutting, not rounding: 2345678 reads "2.34 M", though 2.345678 would
// round to 2.35. Trailing zeros are dropped, so 1500 is "1.5 K". The coal case also shows that the
// shared gem child changes its picture and name with the currency.
TEST_F(GuiRewardItemTest, CurrenciesShowTheirPictureNameAndAmount)
{
    const GuiItemReward::Children& c = m_Entry->GetChildren();
    const struct
    {
        const char* name;
        std::unique_ptr<GeneralReward> reward;
        std::string art;
        int32_t textId;
        std::string value;
    } cases[] = {
        {"coal in the gem child", std::make_unique<RewardCurrency>(CoalOf(1500)), "Art/Icons/Coal", 10030003,
         "1.5 K"},
        {"gems", std::make_unique<RewardCurrency>(Gems(25)), "Art/Icons/Gem", 10030002, "25"},
        // Production coins are coins whatever their kind says.
        {"world production",
         std::make_unique<RewardCurrencyWorld>(LargeNumber(2345678), E_Currency::Hard, 1.0f),
         "Art/Icons/Coin", 10030001, "2.34 M"},
    };
    for (const auto& test : cases)
    {
        m_Entry->Init(test.reward.get());
        GuiGeneralRewardItem* shown = m_Entry->Shown();
        ASSERT_NE(shown, nullptr) << test.name;
        const GuiGeneralRewardItem::Parts& parts = shown->GetParts();
        ASSERT_NE(parts.ItemImage->GetSprite(), nullptr) << test.name;
        EXPECT_EQ(parts.ItemImage->GetSprite()->Name(), test.art) << test.name;
        EXPECT_EQ(parts.ItemName->ID(), test.textId) << test.name;
        EXPECT_EQ(parts.ItemValue->Text(), test.value) << test.name;
        EXPECT_TRUE(Visible(parts.ItemValue)) << test.name;
    }
    EXPECT_NE(c.HardMoney, nullptr);
}

// The count text is written even when it is hidden: a single booster holds "1x" but does not show
// it.
TEST_F(GuiRewardItemTest, BoostersShowTheirEffectAndACountAboveOne)
{
    for (const int32_t count : {1, 3})
    {
        const std::unique_ptr<RewardBooster> booster = MakeBooster(count);
        m_Entry->Init(booster.get());
        const GuiGeneralRewardItem::Parts& parts = m_Entry->GetChildren().Booster->GetParts();
        EXPECT_EQ(Visible(parts.Count), count > 1) << count;
        EXPECT_EQ(parts.Count->Text(), std::to_string(count) + "x");
        EXPECT_EQ(parts.ItemName->Text(), booster->Booster()->Name());
        EXPECT_EQ(parts.BoostDesc->ID(), booster->Booster()->EffectDescription());
        EXPECT_EQ(parts.BoostValue->Text(), booster->Booster()->ValueText());
        EXPECT_FALSE(booster->Booster()->ValueText().empty());
    }
}

// Ranks are counted from zero and shown from one, so rank 4 reads "Rank 5". Both rank texts are
// filled each time; only their visibility depends on whether the rank is the highest.
TEST_F(GuiRewardItemTest, ArtifactsShowTheirRankCaptionAndTopRank)
{
    const struct
    {
        const char* id;
        int32_t rank;
        int32_t caption;
        bool top;
    } cases[] = {
        {"Artifact.Scythe", 0, 20200020, false},
        {"Artifact.Horseshoe", 2, 20200025, false},
        // The kinds have five ranks: 4 is the highest.
        {"Artifact.Scythe", 4, 20200020, true},
    };
    for (const auto& test : cases)
    {
        // These are the shared settings the artifact looks up by id, so a change made here is what
        // the display sees. The picture list is refilled for each case, which also undoes the
        // first Scythe case before the second.
        ArtifactSettings* settings =
            GameSettings::Instance()->Artifacts->Get(Ostrel::Shared::SettingsID(test.id));
        ASSERT_NE(settings, nullptr);
        // A picture that is drawn, for each rank.
        settings->Images.assign(settings->BoosterSetups.size(), "Art/Icons/Star");
        // Only the tested rank gets this picture. A display that took another rank's index would
        // show the star and fail.
        settings->Images[test.rank] = "Art/Rewards/Fame";
        FakeArtifact artifact(test.id, test.rank);
        artifact.m_Count = 2;
        const RewardArtifact reward(&artifact);
        m_Entry->Init(&reward);
        const GuiGeneralRewardItem::Parts& parts = m_Entry->GetChildren().Item->GetParts();
        const std::string rank = "Rank " + std::to_string(test.rank + 1);
        EXPECT_EQ(Visible(parts.ItemRank), !test.top) << test.id << test.rank;
        EXPECT_EQ(parts.ItemTopRankGroup->ActiveInHierarchy(), test.top) << test.id << test.rank;
        EXPECT_EQ(parts.ItemRank->Text(), rank);
        EXPECT_EQ(parts.ItemTopRank->Text(), rank);
        EXPECT_EQ(parts.ItemCaption->ID(), test.caption);
        EXPECT_EQ(parts.ItemName->ID(), artifact.Settings()->Name);
        EXPECT_EQ(parts.Count->Text(), "2x");
        ASSERT_NE(parts.ItemImage->GetSprite(), nullptr);
        EXPECT_EQ(parts.ItemImage->GetSprite()->Name(), artifact.Settings()->GetSprite(test.rank));
    }
}

// Blueprint counts are written out with a thousands separator, 1200 as "1,200x", and not shortened
// to "1.2 K" like currency amounts. Fame has no "x" after it.
TEST_F(GuiRewardItemTest, FameIsAPlainNumberAndBlueprintsACount)
{
    const RewardFame fame(600, 1);
    m_Entry->Init(&fame);
    EXPECT_EQ(m_Entry->GetChildren().Fame->GetParts().Count->Text(), std::to_string(fame.Value()));
    const RewardBlueprint blueprint(Ostrel::Shared::SettingsID("Ship.Brig"), 1200);
    m_Entry->Init(&blueprint);
    EXPECT_EQ(m_Entry->GetChildren().Blueprint->GetParts().Count->Text(), "1,200x");
}

// The difference is split evenly and each partial sum is shown cut. From 1000 to 2000 a step is
// 66.67, so the first sum 1066.67 reads "1.06 K" and the third, 1200, "1.2 K". From 20 to 60 there
// are ten steps of 4, one every 0.1 s. The last text must be exactly the target.
TEST_F(GuiRewardItemTest, CoinsCountUpInEqualStepsPulsingTheValue)
{
    const struct
    {
        const char* name;
        double from, to;
        std::vector<std::string> texts;
        double stepTime;
    } cases[] = {
        // 1000 / 15 a step, every 0.0333 s: fifteen steps.
        {"large",
         1000,
         2000,
         {"1.06 K", "1.13 K", "1.2 K", "1.26 K", "1.33 K", "1.4 K", "1.46 K", "1.53 K", "1.6 K", "1.66 K",
          "1.73 K", "1.8 K", "1.86 K", "1.93 K", "2 K"},
         0.0333},
        {"small", 20, 60, {"24", "28", "32", "36", "40", "44", "48", "52", "56", "60"}, 0.1},
    };
    for (const auto& test : cases)
    {
        GuiGeneralRewardItem* coins = m_Entry->GetChildren().SoftMoney;
        const RewardCurrency first(Coins(test.from));
        const RewardCurrency multiplied(Coins(test.to));
        m_Entry->Init(&first);
        // Called on the child, not on the entry: the amount already shown is the start of the
        // count and false asks for the animation.
        coins->Init(&multiplied, false);
        // Already true before the first frame, so a caller can wait on it right after Init.
        EXPECT_TRUE(coins->CountingUp()) << test.name;
        const Ostrel::Shared::LocalizedText* value = coins->GetParts().ItemValue;
        float largest = 1.0f;
        Changes shown;
        // Runs two step times longer than the expected texts need, which covers the steps'
        // lateness and would reveal a step too many. The large case needs about 15 x 0.035 = 0.525
        // s of its 0.566 s.
        for (double t = 0.0; t < test.stepTime * (test.texts.size() + 2); t += 0.005)
        {
            const std::string before = value->Text();
            Frame(0.005);
            largest = std::max(largest, value->GetTransform().LocalScale().x);
            if (value->Text() != before)
            {
                shown.texts.push_back(value->Text());
                shown.times.push_back(t + 0.005);
            }
        }
        EXPECT_EQ(shown.texts, test.texts) << test.name;
        ExpectSteps(shown, test.stepTime, 0.005, test.name);
        EXPECT_FALSE(coins->CountingUp()) << test.name;
        // Each step restarts the pulse; the last one ends at the remembered scale.
        EXPECT_GT(largest, 1.01f) << test.name;
        // An amount's pulse peaks at 1.25. The large case restarts it about every 0.035 s, well
        // before its 0.1 s rise is done, hence the lower limit just above 1.
        EXPECT_LE(largest, 1.25f + 1e-4f) << test.name;
        // Longer than the 0.4 s a pulse lasts, so the last one has finished.
        RunFor(0.5);
        EXPECT_FLOAT_EQ(value->GetTransform().LocalScale().x, 1.0f) << test.name;
    }
}

// The size of the difference decides step and pace: 1 takes one step after 0.5 s, 3 takes three
// steps 0.7 s apart, and 28 takes steps of 5 every 0.5 s. From 2 the last of these goes from 27 to
// 30, because 32 would pass the target.
TEST_F(GuiRewardItemTest, CountsCountUpByTheirTable)
{
    const struct
    {
        const char* name;
        int32_t from, to;
        std::vector<std::string> texts;
        double stepTime;
    } cases[] = {
        {"one step", 1, 2, {"2x"}, 0.5},
        {"three steps of one", 1, 4, {"2x", "3x", "4x"}, 0.7},
        {"steps of five, the last cut", 2, 30, {"7x", "12x", "17x", "22x", "27x", "30x"}, 0.5},
    };
    for (const auto& test : cases)
    {
        const std::unique_ptr<RewardBooster> first = MakeBooster(test.from);
        const std::unique_ptr<RewardBooster> multiplied = MakeBooster(test.to);
        m_Entry->Init(first.get());
        GuiGeneralRewardItem* booster = m_Entry->GetChildren().Booster;
        booster->Init(multiplied.get(), false);
        // The spare half step covers the frame by which each step may be late: six steps at up to
        // 0.51 s end by 3.06 s of the 3.25 s followed.
        const Changes shown =
            Follow(booster->GetParts().Count, test.stepTime * (test.texts.size() + 0.5), 0.01);
        EXPECT_EQ(shown.texts, test.texts) << test.name;
        ExpectSteps(shown, test.stepTime, 0.01, test.name);
    }
}

// A count swells to three times its size, an amount only to 1.25.
TEST_F(GuiRewardItemTest, ACountPulsesThreefoldAndReturnsToItsScale)
{
    const std::unique_ptr<RewardBooster> first = MakeBooster(1);
    const std::unique_ptr<RewardBooster> multiplied = MakeBooster(2);
    m_Entry->Init(first.get());
    GuiGeneralRewardItem* booster = m_Entry->GetChildren().Booster;
    booster->Init(multiplied.get(), false);
    const Engine::Transform& count = booster->GetParts().Count->GetTransform();
    RunFor(0.5, 0.01);
    // The step came after 0.5 s; the pulse holds its top from 0.1 s to 0.2 s after it.
    RunFor(0.15, 0.01);
    EXPECT_NEAR(count.LocalScale().x, 3.0f, 1e-4f);
    // Now 0.5 s after the step, past the end of the pulse at 0.4 s.
    RunFor(0.35, 0.01);
    EXPECT_FLOAT_EQ(count.LocalScale().x, 1.0f);
}

// The factor goes from 1 up to the peak m at 0.1 s, holds until 0.2 s, falls back to 1 at 0.4 s
// and stays there. The slopes are curved: halfway up, at 0.05 s, a peak of 3 gives 1 + 2 x 0.25 =
// 1.5 where a straight line would give 2, and a peak of 1.25 gives 1 + 0.25 x 0.25 = 1.0625.
// Halfway down, at 0.3 s, matches halfway up.
TEST_F(GuiRewardItemTest, ThePulseRisesHoldsAndFalls)
{
    const struct
    {
        float t, m, factor;
    } cases[] = {
        {0.0f, 3.0f, 1.0f}, {0.05f, 3.0f, 1.5f}, {0.1f, 3.0f, 3.0f},      {0.15f, 1.25f, 1.25f},
        {0.3f, 3.0f, 1.5f}, {0.4f, 3.0f, 1.0f},  {0.05f, 1.25f, 1.0625f}, {0.6f, 1.25f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GuiGeneralRewardItem::PulseFactor(c.t, c.m), c.factor, 1e-5f) << c.t << " " << c.m;
}

// Interrupts a count in the middle of a pulse. The display has to go back to the scale it
// remembered from before the pulse; taking the swollen scale as the normal one would leave the
// text larger after each interruption.
TEST_F(GuiRewardItemTest, StoringAfterACountUpLeavesTheRememberedScales)
{
    GuiGeneralRewardItem* coins = m_Entry->GetChildren().SoftMoney;
    const RewardCurrency first(Coins(1000));
    const RewardCurrency multiplied(Coins(2000));
    m_Entry->Init(&first);
    coins->Init(&multiplied, false);
    RunFor(0.1, 0.01);
    const Ostrel::Shared::LocalizedText* value = coins->GetParts().ItemValue;
    // Makes sure a pulse is really under way: with frames of 0.01 s the steps fall near 0.04 s and
    // 0.08 s, so this is shortly after the second.
    ASSERT_GT(value->GetTransform().LocalScale().x, 1.0f);
    coins->Init(&multiplied, true);
    EXPECT_FALSE(coins->CountingUp());
    EXPECT_FLOAT_EQ(value->GetTransform().LocalScale().x, 1.0f);
    // Time for a leftover step or pulse to show itself, if storing had not stopped them.
    RunFor(0.5, 0.01);
    EXPECT_FLOAT_EQ(value->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(value->Text(), "2 K");
    // The stored amount is the full number, not one read back from the shortened text.
    EXPECT_EQ(coins->OrigValueL(), LargeNumber(2000));
}

// A reward the child cannot display, and likewise null, leaves its text alone and starts no count.
TEST_F(GuiRewardItemTest, AKindWithoutADisplayCountsNothing)
{
    const RewardMultiplier multiplier(3);
    GuiGeneralRewardItem* coins = m_Entry->GetChildren().SoftMoney;
    // The entry was never given a reward here, so the child is switched on by hand.
    coins->GetGameObject().SetActive(true);
    const std::string before = coins->GetParts().ItemValue->Text();
    coins->Init(&multiplier, false);
    coins->Init(nullptr, false);
    EXPECT_FALSE(coins->CountingUp());
    RunFor(0.2);
    EXPECT_EQ(coins->GetParts().ItemValue->Text(), before);
}

} // namespace UiTests
