/*
 * Checks where a town's chests are shown between the docks and when their models come and go. The
 * tests put fake chests into the manager's list and let the spawner read it, either by calling the
 * spawner directly or through ChestFrames, which steps its one-second sync. Slot k is the gap
 * above dock k, and the offset is a chest's place in the stack within that slot. Expected heights
 * are worked out again from the dock positions, so the spawner's formula is held against a second
 * calculation.
 */
#include "LifeFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace LifeTest
{

using Ostrel::Game::ChestVisual;
using Ostrel::Game::ChestVisualSpawner;

class ChestVisualTest : public LifeFixture
{
protected:
    // Where the first model of slot k (0 < k < dock count) lies: 20 % of the way from dock k - 1.
    float SlotY(int32_t slot, int32_t offset) const
    {
        // The offset must be 0 to 3, the size of this table. The share is measured back from the
        // lower dock: with docks at y 0 and -100, offset 0 gives -100 + 100 * 0.8 = -20 and offset
        // 1 gives -40.
        const float shares[] = {0.8f, 0.6f, 0.4f, 0.2f};
        const float from = DockPos(size_t(slot) - 1).y;
        const float to = DockPos(size_t(slot)).y;
        return to - (to - from) * shares[offset];
    }
};

TEST_F(ChestVisualTest, FourChestsFillTheSlotsBesideTheThreeOpenDocksAtTwentyPercent)
{
    for (int i = 0; i < 4; ++i)
        AddChest();
    // No frame runs in this test, so OnActivate must place the chests by itself, without the
    // one-second wait of the sync.
    Spawner->OnActivate();
    ASSERT_EQ(Spawner->ActiveChests().size(), 4u);
    std::set<int32_t> slots;
    for (const ChestVisual* chest : Spawner->ActiveChests())
    {
        // A set, because the test fixes which four slots are used and not which chest gets which.
        slots.insert(chest->DockIndex);
        EXPECT_EQ(chest->DockOffsetIndex, 0);
        const Engine::Vector3 at = chest->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, ChestVisualSpawner::CHEST_X);
        if (chest->DockIndex > 0)
        {
            EXPECT_FLOAT_EQ(at.y, SlotY(chest->DockIndex, 0)) << chest->DockIndex;
        }
    }
    EXPECT_EQ(slots, (std::set<int32_t>{0, 1, 2, 3}));
    // Slot 0 lies above dock 0: its span is the open dock's height.
    const ChestVisual* top = *std::find_if(Spawner->ActiveChests().begin(), Spawner->ActiveChests().end(),
                                           [](const ChestVisual* chest) { return chest->DockIndex == 0; });
    const float h = Scene->DockVisuals[0]->GetSize(Scene->DockVisuals[0]->DockSetup).first.y;
    // This is the formula of SlotY with dock 0 as the lower end and a point h above it as the
    // upper end: y - (y - (y + h)) * 0.8 = y + 0.8 * h.
    EXPECT_FLOAT_EQ(top->GetTransform().Position().y, DockPos(0).y + 0.8f * h);
}

TEST_F(ChestVisualTest, AFifthChestStacksInARandomSlotOrTakesSlotFour)
{
    std::set<std::pair<int32_t, int32_t>> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed)
    {
        // Forty seeds give forty repeatable draws for the fifth chest, where one seed would show a
        // single outcome.
        Engine::Random::InitState(seed);
        for (int i = 0; i < 4; ++i)
            AddChest();
        // The first sync settles four chests in slots 0 to 3, so the fifth can only open slot 4 or
        // become the second in one of those.
        Spawner->UpdateChests();
        AddChest();
        Spawner->UpdateChests();
        // Relies on new models being appended: the last entry is the chest just added.
        const ChestVisual* fifth = Spawner->ActiveChests().back();
        const auto place = std::make_pair(fifth->DockIndex, fifth->DockOffsetIndex);
        if (fifth->DockIndex == 4)
        {
            EXPECT_EQ(fifth->DockOffsetIndex, 0);
        }
        else
        {
            EXPECT_EQ(fifth->DockOffsetIndex, 1);
            EXPECT_LE(fifth->DockIndex, 3);
            // Slot 0 has no dock above it, so SlotY cannot be used there.
            if (fifth->DockIndex > 0)
            {
                EXPECT_FLOAT_EQ(fifth->GetTransform().Position().y, SlotY(fifth->DockIndex, 1));
            }
        }
        seen.insert(place);
        // With the list emptied every model is stale, and the next seed starts from nothing. The
        // chest objects live on in OwnChests, so their addresses and IDs are not reused.
        Chests->List.clear();
        Spawner->RemoveInvalidChests();
        ASSERT_TRUE(Spawner->ActiveChests().empty());
    }
    EXPECT_TRUE(seen.count({4, 0}) == 1) << "slot 4 is drawn now and then";
    // Five places are possible, {4, 0} and offset 1 in slots 0 to 3; one of them may stay undrawn.
    EXPECT_GE(seen.size(), 4u);
}

TEST_F(ChestVisualTest, SharesOfTheSlotByOffset)
{
    for (int32_t offset = 0; offset < 6; ++offset)
    {
        // The share stops falling at 0.2, so offsets 3, 4 and 5 lie at the same height.
        const float shares[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.2f, 0.2f};
        const float from = DockPos(1).y;
        const float to = DockPos(2).y;
        EXPECT_FLOAT_EQ(Spawner->GetChestPos(2, offset).y, to - (to - from) * shares[offset]) << offset;
    }
    // Beyond the last dock: three quarters of its height below it.
    const size_t last = Scene->DockVisuals.size() - 1;
    const float h = Scene->DockVisuals[last]->GetSize(Scene->DockVisuals[last]->DockSetup).first.y;
    // The same formula with the lower end at y - 0.75 * h. It comes to y - 0.15 * h, which is 15
    // below the dock's position for a height of 100.
    EXPECT_FLOAT_EQ(Spawner->GetChestPos(int32_t(last) + 1, 0).y,
                    DockPos(last).y - 0.75f * h + 0.75f * h * 0.8f);
}

TEST_F(ChestVisualTest, NewChestsAppearAtTheNextSecondAndClaimedOnesGoInTheNextFrameBySwap)
{
    Spawner->OnActivate();
    FakeChest& first = AddChest();
    FakeChest& second = AddChest();
    FakeChest& third = AddChest();
    // Nine steps make 0.9 s. The two after them reach 1.1 s instead of exactly 1.0, so rounding in
    // the summed float steps cannot decide the result.
    ChestFrames(9);
    EXPECT_TRUE(Spawner->ActiveChests().empty()) << "not before a second has passed";
    ChestFrames(2);
    ASSERT_EQ(Spawner->ActiveChests().size(), 3u);
    const Engine::Vector3 thirdAt = Spawner->ActiveChests()[2]->GetTransform().Position();
    ChestFrames(1);
    EXPECT_FALSE(Spawner->LastFrameDirty);

    // The first is claimed: its model goes in the next frame and the last model takes its place.
    Chests->Remove(&first);
    ChestFrames(1);
    ASSERT_EQ(Spawner->ActiveChests().size(), 2u);
    // The list goes from first, second, third to third, second, so an index into ActiveChests does
    // not survive a removal.
    EXPECT_EQ(Spawner->ActiveChests()[0]->Chest, &third);
    EXPECT_EQ(Spawner->ActiveChests()[1]->Chest, &second);
    EXPECT_EQ(Spawner->ActiveChests()[0]->GetTransform().Position(), thirdAt) << "the others stay";
    EXPECT_TRUE(Spawner->LastFrameDirty);
    // A chest marked invalid goes too, also while the manager still lists it.
    second.Valid = false;
    // This is frame 14, or 1.4 s, so the removal cannot have waited for the sync of the next full
    // second.
    ChestFrames(1);
    EXPECT_EQ(Spawner->ActiveChests().size(), 1u);
    EXPECT_EQ(Spawner->FindActiveChestById(third.ID()), Spawner->ActiveChests()[0]);
    EXPECT_EQ(Spawner->FindActiveChestById(second.ID()), nullptr);
}

TEST_F(ChestVisualTest, EachSyncReadsTheTownsChestsAfreshAndMakesOneModelPerNewChest)
{
    Spawner->OnActivate();
    FakeChest& first = AddChest();
    ChestFrames(11);
    ASSERT_EQ(Spawner->ActiveChests().size(), 1u);
    // Between two syncs one chest is claimed and two come: the next sync sees the town's list as it
    // is then, not the one of the sync before.
    Chests->Remove(&first);
    FakeChest& second = AddChest();
    FakeChest& third = AddChest();
    // Ten more steps go from 1.1 s to 2.1 s, just past the second sync.
    ChestFrames(10);
    ASSERT_EQ(Spawner->ActiveChests().size(), 2u);
    std::set<const Ostrel::Game::IChest*> shown;
    for (const ChestVisual* chest : Spawner->ActiveChests())
        shown.insert(chest->Chest);
    EXPECT_EQ(shown, (std::set<const Ostrel::Game::IChest*>{&second, &third}));
    ChestFrames(10);
    EXPECT_EQ(Spawner->ActiveChests().size(), 2u) << "a chest already shown gets no second model";
}

TEST_F(ChestVisualTest, ARestackMovesEveryChestWithItsSlot)
{
    for (int i = 0; i < 3; ++i)
        AddChest();
    Spawner->OnActivate();
    // Dock 3 opens: the docks below it are restacked.
    Town->Data.Port.m_Docks[3]->Status = DockStatus::ACTIVE;
    // Dock i moves down by 100 * i, which widens each gap by 100. A chest in slot 1 or below that
    // kept its old height would miss the new mark.
    for (size_t i = 0; i < Scene->DockVisuals.size(); ++i)
        Scene->DockVisuals[i]->GetTransform().SetPosition(DockPos(i) +
                                                          Engine::Vector3{0.0f, -100.0f * float(i), 0.0f});
    Spawner->OnDocksResized();
    for (const ChestVisual* chest : Spawner->ActiveChests())
    {
        // The first check uses the spawner's own formula and the second the dock positions, so a
        // wrong formula cannot confirm itself.
        EXPECT_FLOAT_EQ(chest->GetTransform().Position().y,
                        Spawner->GetChestPos(chest->DockIndex, chest->DockOffsetIndex).y);
        if (chest->DockIndex > 0)
        {
            EXPECT_FLOAT_EQ(chest->GetTransform().Position().y, SlotY(chest->DockIndex, 0));
        }
    }
}

TEST_F(ChestVisualTest, TheSpawnerJoinsTheTownRegistryOnceAsAVisual)
{
    EXPECT_EQ(Spawner->ObjectPriority(), Ostrel::Game::GameFramework::Priority::AllVisuals);
    EXPECT_EQ(Spawner->RegisterFor(), Ostrel::Game::GameFramework::EventType::Update);
    EXPECT_FLOAT_EQ(Spawner->GetTransform().Position().x, 0.0f);
}

} // namespace LifeTest
