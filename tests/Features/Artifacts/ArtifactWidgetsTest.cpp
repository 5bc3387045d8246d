// The artifact widgets over the test types: the slot icon's badges, "no item" look and rings, the
// card's count, and the upgrade screen's row of one icon per captain slot.
#include "Features/FeaturesFixture.h"

#include "Simulation/Boosters/Booster.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "UI/GuiGame/Rewards/GuiRewardTextIds.h"
#include "UI/GuiGame/Units/GuiUnitScreenBuilders.h"
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

#include <gtest/gtest.h>

namespace FeaturesTest
{
namespace
{

// Looks at the whole chain of parents, so a part inside a hidden group counts as hidden. A null
// pointer counts as hidden too.
bool Shown(const Engine::GameObject* object)
{
    return object != nullptr && object->ActiveInHierarchy();
}

// For components, which are as visible as the object they sit on. A GameObject pointer still picks
// the plain function above, as a non-template wins over an equally good template.
template <typename Part>
bool Shown(const Part* part)
{
    return part != nullptr && part->GetGameObject().ActiveInHierarchy();
}

class ArtifactWidgetsTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        m_Root = Engine::GameObject::Create("Root");
    }
    void TearDown() override
    {
        // Goes before the base teardown, while the fixture's world is still there. The widgets the
        // tests build hang under this root.
        Engine::Object::DestroyImmediate(m_Root);
        FeaturesFixture::TearDown();
    }

    // The icon belongs to the hierarchy under m_Root, so the reference is good until TearDown.
    GuiArtifactIconItem& Icon()
    {
        return *GuiArtifactWidgetBuilders::BuildIcon(
            m_Root->GetTransform(), "Icon", GuiLayout::Centered({}, {120.0f, 120.0f}), "Art/Foundry/Source");
    }
    // Ranks count from 0 in code and from 1 on screen: rank 6 reads as 7. A text without the {0}
    // placeholder is returned unchanged.
    static std::string RankText(int32_t rank)
    {
        std::string text = Ostrel::Shared::TextDatabase::Localize(GuiRewardTextIds::Rank);
        const size_t at = text.find("{0}");
        return at == std::string::npos ? text : text.replace(at, 3, std::to_string(rank + 1));
    }

    Engine::GameObject* m_Root = nullptr;
};

// Of the ranks tried, 6 is the top one and uses its own badge and text. The two badge groups
// exclude each other, and neither is shown for an empty slot.
TEST_F(ArtifactWidgetsTest, TheTopRankShowsOnlyItsBadgeOtherRanksTheNormalOne)
{
    GuiArtifactIconItem& icon = Icon();
    const GuiArtifactIconItem::Parts& parts = icon.GetParts();
    for (const int32_t rank : {0, 2, 6})
    {
        icon.ShowItem(Registered("Anchor", rank), false, true);
        const bool top = rank == 6;
        EXPECT_EQ(Shown(parts.TopRankGroup), top) << rank;
        EXPECT_EQ(Shown(parts.RankGroup), !top) << rank;
        EXPECT_EQ((top ? parts.TopRank : parts.Rank)->Text(), RankText(rank)) << rank;
        EXPECT_FALSE(Shown(parts.NoItem));
    }
    // A null artifact is a valid input meaning an empty slot: the group stays visible with the "no
    // item" look. HideItem is what removes the whole icon.
    icon.ShowItem(nullptr, true, true);
    EXPECT_TRUE(Shown(parts.Group)) << "an empty slot is shown";
    EXPECT_TRUE(Shown(parts.NoItem));
    EXPECT_FALSE(Shown(parts.Image));
    EXPECT_FALSE(Shown(parts.RankGroup) || Shown(parts.TopRankGroup));
    EXPECT_TRUE(Shown(parts.Notification));
    icon.HideItem();
    EXPECT_FALSE(Shown(parts.Group));
}

TEST_F(ArtifactWidgetsTest, RingsShowTheShareOfTheirTimeLeftAndAFinishedMergeItsReadyText)
{
    GuiArtifactIconItem& icon = Icon();
    const GuiArtifactIconItem::Parts& parts = icon.GetParts();
    // A running booster with 25 s left of its 100.
    Artifact* artifact = Registered("Anchor", 0);
    artifact->Booster()->Activate();
    Advance(75.0);
    icon.ShowItem(artifact, false, false);
    EXPECT_TRUE(Shown(parts.Progress));
    EXPECT_FALSE(Shown(parts.Cooldown));
    // The ring shows time left over total time: (100 - 75) / 100 = 0.25.
    EXPECT_NEAR(parts.Progress->FillAmount(), 0.25f, 1e-4f);
    EXPECT_FALSE(Shown(parts.Timer)) << "a booster's ring has no timer";
    // A running merge: 30 s of 120, then over.
    icon.UpdateItemTimer(true, false, 30.0, 120.0, true);
    EXPECT_NEAR(parts.Progress->FillAmount(), 0.25f, 1e-4f);
    EXPECT_TRUE(Shown(parts.Timer));
    // Time past the end must not give a negative ring: -3 of 120 is shown as 0, and the timer
    // switches to the ready text.
    icon.UpdateItemTimer(true, false, -3.0, 120.0, true);
    EXPECT_FLOAT_EQ(parts.Progress->FillAmount(), 0.0f);
    EXPECT_EQ(parts.Timer->Text(), Ostrel::Shared::TextDatabase::Localize(GuiRewardTextIds::MergeReady));
    // The first argument turns the display off, even with 10 s left.
    icon.UpdateItemTimer(false, false, 10.0, 120.0, true);
    EXPECT_FALSE(Shown(parts.Progress) || Shown(parts.Cooldown) || Shown(parts.Timer));
    // The cooldown after it.
    Advance(30.0);
    // Without arguments the icon goes back to its artifact's own booster. 105 s have passed since
    // the activation: 100 s of boost and 5 s of the 50 s cooldown, which leaves 45 of 50.
    icon.UpdateItemTimer();
    EXPECT_TRUE(Shown(parts.Cooldown));
    EXPECT_NEAR(parts.Cooldown->FillAmount(), 45.0f / 50.0f, 1e-4f);
}

// The count belongs to a free stack. Once a piece sits on the dock, the card for it shows no
// count, and the frame depends on the flag given to SetAdditionalParams.
TEST_F(ArtifactWidgetsTest, AFreeStackShowsItsCountAnAssignedArtifactNone)
{
    GuiItemArtifact& card = *GuiArtifactWidgetBuilders::BuildCard(m_Root->GetTransform(), "Card", 420.0f);
    card.GetGameObject().SetActive(true);
    Artifact* stack = nullptr;
    // Four equal pieces share one stack, so the last pointer has a count of 4.
    for (int i = 0; i < 4; ++i)
        stack = Registered("Anchor", 1);
    card.Init(stack);
    EXPECT_TRUE(Shown(card.GetParts().ItemCount));
    EXPECT_EQ(card.GetParts().ItemCount->Text(), "4x");
    card.SetAdditionalParams(false);
    EXPECT_TRUE(Shown(card.GetParts().NormalParent));

    Town& town = StartedTown(20);
    SimDock& dock = *town.Port->Docks()[0];
    // The captain comes first, since artifact slots come with the captain.
    ASSERT_TRUE(Hire(town, dock, "Dock2"));
    ASSERT_TRUE(town.Port->AssignArtifact(stack, &dock, 0));
    // Asks the dock for what it holds now, as the piece in the slot need not be the object the
    // stack pointer refers to.
    card.Init(dock.GetArtifact(0));
    EXPECT_FALSE(Shown(card.GetParts().ItemCount));
    // For an assigned artifact, true selects the same-slot frame, and the other two frames must be
    // off.
    card.SetAdditionalParams(true);
    EXPECT_TRUE(Shown(card.GetParts().AssignedSameSlotParent));
    EXPECT_FALSE(Shown(card.GetParts().NormalParent) || Shown(card.GetParts().AssignedParent));
}

// The number of icons follows the captain: none without one, and a single icon for Dock1. Its slot
// holds no artifact yet, so the icon has the empty look.
TEST_F(ArtifactWidgetsTest, TheUpgradeRowShowsOneIconPerCaptainSlot)
{
    GuiUpgradeArtifactIcons& row = *GuiUnitScreenBuilders::BuildArtifactIcons(
        m_Root->GetTransform(), GuiLayout::Centered({}, {220.0f, 70.0f}));
    Town& town = StartedTown(20);
    SimDock& dock = *town.Port->Docks()[0];
    row.SetData(town.Port.get(), &dock, nullptr, {});
    row.OnDataSet();
    for (const auto& slot : row.Slots())
        EXPECT_FALSE(Shown(slot.Button)) << "no captain, no row";
    ASSERT_TRUE(Hire(town, dock, "Dock1"));
    // The row is refreshed by hand after the hire, so that it reads the dock's new captain without
    // another SetData.
    row.OnDataSet();
    EXPECT_TRUE(Shown(row.Slots()[0].Button));
    EXPECT_TRUE(Shown(row.Slots()[0].Item->GetParts().NoItem)) << "the empty slot's look";
    EXPECT_FALSE(Shown(row.Slots()[1].Button));
    EXPECT_FALSE(Shown(row.Slots()[2].Button));
}

} // namespace
} // namespace FeaturesTest
