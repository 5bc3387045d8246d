// The dock visual following its simulated dock: the look of each status, the debris-to-quay path
// with its notices and unlocks, a reopened town, the art stages and the cargo pile's animation.
#include "DockVisualsFixture.h"

#include "Port/Docks/AnimationProgress.h"
#include "Port/Docks/DockFireworks.h"
#include "Port/Docks/DockVisualStates.h"
#include "Port/Docks/ShipVisual.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>

namespace DockVisualsTest
{

using Ostrel::Game::DockVisual;
using Ostrel::Game::DockVisualState;
using Ostrel::Game::GameServices;
using Ostrel::Shared::SettingsID;
using Status = DockStatus;

class DockVisualTest : public DockVisualsFixture
{
protected:
    // The index in DockVisual::Groups of the one shown group, -1 for none, -2 for several.
    static int32_t ShownGroup(const DockVisual& visual)
    {
        // Empty entries are skipped but keep their place, so the result is still an index into
        // Groups. The first group found replaces -1; a second one turns the result into -2, and
        // further ones leave it there.
        int32_t shown = -1;
        const std::vector<DockVisualState*> groups = visual.Groups();
        for (size_t i = 0; i < groups.size(); ++i)
        {
            if (groups[i] != nullptr && groups[i]->GetGameObject().ActiveSelf())
                shown = shown == -1 ? int32_t(i) : -2;
        }
        return shown;
    }
    // The lookup's result is dereferenced without a check, so the id has to be one of the ships in
    // the fixture's settings.
    ShipSettings& Ship(const char* id = "Ship.Test")
    {
        return *Ostrel::Game::GameSettings::Instance()->Ships->Get(SettingsID(id));
    }
    void BuyShip(size_t index)
    {
        Dock(index).BuyShip(Ostrel::Game::Currency::Soft(LargeNumber(0)), 0, Ship(), nullptr);
    }
};

struct GroupCase
{
    const char* name;
    Status status;
    int32_t group;
};

class DockGroupTest : public DockVisualTest, public ::testing::WithParamInterface<GroupCase>
{
};

TEST_P(DockGroupTest, EachStatusShowsExactlyItsGroup)
{
    Build(1);
    InitAll();
    DockVisual& visual = Show(0);
    // The look is set directly and the simulated dock keeps its own status. No frame may run
    // before the check, since the visual follows its dock when frames pass and could change the
    // group again.
    visual.ActivateVisualState(GetParam().status);
    EXPECT_EQ(ShownGroup(visual), GetParam().group);
}

// Two statuses show no group at all. The one for the missing ship sits between Building and Active
// without taking an index, so a group's index cannot be worked out from the order of the statuses.
INSTANTIATE_TEST_SUITE_P(
    Docks, DockGroupTest,
    ::testing::Values(GroupCase{"NotInitialized", Status::NOT_INITIALIZED, -1},
                      GroupCase{"Hidden", Status::HIDDEN, 0}, GroupCase{"Revealed", Status::REVEALED, 1},
                      GroupCase{"WaitForClearDebris", Status::WAIT_FOR_CLEAR_DEBRIS_START, 2},
                      GroupCase{"ClearingDebris", Status::CLEARING_DEBRIS, 3},
                      GroupCase{"WaitForBuild", Status::WAIT_FOR_BUILD_START, 4},
                      GroupCase{"Building", Status::BUILDING, 5},
                      GroupCase{"WaitingForShip", Status::WAITING_FOR_SHIP_ACTIVATION, -1},
                      GroupCase{"Active", Status::ACTIVE, 6}, GroupCase{"Rebuilding", Status::REBUILDING, 7},
                      GroupCase{"RebuildingEnd", Status::REBUILDING_WAIT_FOR_ACTIVATION, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Dock 1 with debris from hidden to working, one look after the other, with the cliff lock, the
// buoy, the clearing and build animations, the two prestige notices, the ship category and the
// fireworks.
TEST_F(DockVisualTest, ADockWithDebrisWalksFromTheCliffToTheQuay)
{
    // Only dock 0 gets a record, so that it is already working; dock 1 has none and starts out
    // hidden.
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Records[0]->Status = Status::ACTIVE;
    Records[0]->Level = 20;
    Build(2);
    InitAll();
    DockVisual& visual = Show(1);
    auto* revealed = dynamic_cast<Ostrel::Game::DockVisualRevealed*>(visual.Groups()[1]);
    std::vector<Status> seen{visual.ShownStatus()};
    // Runs frames of a quarter second, four for follow(1.0), and notes the shown status only when
    // it changes. A look that came and went within one frame would be missing from the list, so
    // the comparison at the end also proves that each look lasted to the end of a frame.
    auto follow = [&](double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.25)
        {
            Frame(0.25f);
            if (seen.back() != visual.ShownStatus())
                seen.push_back(visual.ShownStatus());
            if (visual.ShownStatus() == Status::REVEALED)
            {
                EXPECT_NE(revealed->CliffLock(), nullptr);
                EXPECT_EQ(revealed->BuoyObject(), nullptr);
            }
        }
    };
    follow(1.0);
    ASSERT_EQ(visual.ShownStatus(), Status::WAIT_FOR_CLEAR_DEBRIS_START);
    auto* clearing = dynamic_cast<Ostrel::Game::DockVisualClearingDebris*>(visual.Groups()[3]);
    User->SetBalance(Ostrel::Game::E_Currency::Soft, LargeNumber(1e9));
    Dock(1).StartDebrisClear(nullptr);
    follow(10.0);
    ASSERT_NE(clearing->Handler(), nullptr);
    // Half the progress after 10 s means that the clearing takes 20 s, so the next 12 s run past
    // its end with 2 s to spare. No notice may come before that.
    EXPECT_EQ(clearing->Handler()->m_AnimProgress->PreviousProgress(), 50) << "the cliff follows the timer";
    EXPECT_TRUE(Notices.empty());
    follow(12.0);
    ASSERT_EQ(visual.ShownStatus(), Status::WAIT_FOR_BUILD_START);
    EXPECT_EQ(Notices, std::vector<int32_t>{11});
    auto* waiting = dynamic_cast<Ostrel::Game::DockVisualWaitingForBuild*>(visual.Groups()[4]);
    EXPECT_NE(waiting->BuoyObject(), nullptr);

    Dock(1).StartDockBuild(nullptr);
    follow(0.25);
    ASSERT_EQ(visual.ShownStatus(), Status::BUILDING);
    ASSERT_NE(visual.BuildProgress(), nullptr);
    EXPECT_EQ(visual.BuildProgress()->PreviousProgress(), 0)
        << "the build animation starts from the beginning";
    for (int32_t tap = 0; tap < Dock(1).DockBuildSteps(); ++tap)
        Dock(1).DoDockBuildStep();
    follow(3.0);
    ASSERT_EQ(visual.ShownStatus(), Status::WAITING_FOR_SHIP_ACTIVATION);
    EXPECT_EQ(ShownGroup(visual), -1) << "only the art";
    ASSERT_NE(visual.ActiveArtObject, nullptr);
    EXPECT_TRUE(visual.ActiveArtObject->ActiveSelf());
    // The finished quay already unlocks the category, before a ship is bought; the second notice
    // and the fireworks wait for the purchase.
    EXPECT_EQ(GameServices::Unlocks().MaxUnlockedShip(), ShipSettings::ECategory::Medium);

    BuyShip(1);
    follow(0.25);
    EXPECT_EQ(visual.ShownStatus(), Status::ACTIVE);
    EXPECT_EQ(Notices, (std::vector<int32_t>{11, 22}));
    auto* active = dynamic_cast<Ostrel::Game::DockVisualActive*>(visual.Groups()[6]);
    ASSERT_NE(active->Fireworks(), nullptr);
    EXPECT_TRUE(active->Fireworks()->IsActive);
    ASSERT_NE(visual.ActiveShip, nullptr) << "the new ship comes in";
    // The ship adds to the dock's height: 20 * 3 makes 780 with Ship.Test, where Ship.Other adds
    // 20 * 4.
    EXPECT_EQ(visual.GetSize(visual.DockSetup).first.y, 720.0f + 20.0f * 3.0f);

    EXPECT_EQ(seen,
              (std::vector<Status>{Status::HIDDEN, Status::REVEALED, Status::WAIT_FOR_CLEAR_DEBRIS_START,
                                   Status::CLEARING_DEBRIS, Status::WAIT_FOR_BUILD_START, Status::BUILDING,
                                   Status::WAITING_FOR_SHIP_ACTIVATION, Status::ACTIVE}));
    follow(14.0);
    EXPECT_EQ(active->Fireworks(), nullptr) << "the fireworks went back to their pool after the show";
}

TEST_F(DockVisualTest, AReopenedTownShowsTheFinishedQuayQuietlyAndUnlocksTheShipAgain)
{
    // The record has to be there before Build, so that the dock opens as working instead of
    // walking through the earlier looks. Fireworks and notices belong to that walk and must not
    // repeat, while the unlock has to be made again.
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Records[0]->Status = Status::ACTIVE;
    Records[0]->Level = 20;
    Build(1);
    InitAll();
    DockVisual& visual = Show(0);
    Frame(0.1f);
    auto* active = dynamic_cast<Ostrel::Game::DockVisualActive*>(visual.Groups()[6]);
    EXPECT_EQ(ShownGroup(visual), 6);
    EXPECT_EQ(active->Fireworks(), nullptr);
    EXPECT_TRUE(Notices.empty());
    EXPECT_EQ(GameServices::Unlocks().MaxUnlockedShip(), ShipSettings::ECategory::Medium);
    ASSERT_NE(visual.BuildProgress(), nullptr);
    EXPECT_FLOAT_EQ(visual.BuildProgress()->ClipTime(), 1.0f) << "the finished dock";
    ASSERT_NE(visual.ActiveShip, nullptr);

    // Deactivating gives up the ship and the art and clears both pointers, so a pointer taken
    // earlier must not be used after it. Activating builds the look again from the dock's status.
    visual.OnDeactivate();
    EXPECT_EQ(ShownGroup(visual), -1);
    EXPECT_EQ(visual.ActiveShip, nullptr);
    EXPECT_EQ(visual.ActiveArtObject, nullptr);
    visual.OnActivate();
    EXPECT_EQ(ShownGroup(visual), 6);
    EXPECT_NE(visual.ActiveShip, nullptr);
}

TEST_F(DockVisualTest, ArtStagesClampTheStarsAndNameTheVariant)
{
    const std::pair<int32_t, int32_t> stages[] = {{-1, 0}, {0, 0}, {2, 2}, {5, 5}, {9, 5}};
    for (const auto& [stars, stage] : stages)
        EXPECT_EQ(DockVisual::ArtStage(stars), stage) << stars;
    ::DockSetting setting = Setting(12);
    // The number in the name is the clamped stage plus one, in two digits: 3 stars give 04, and 8
    // stars are clamped to stage 5 and give 06.
    EXPECT_EQ(DockVisual::ArtName(setting, 3), "DockArt04_v12");
    EXPECT_EQ(DockVisual::ArtName(setting, 8), "DockArt06_v12");
}

TEST_F(DockVisualTest, ADockWithoutArtInThePoolBuildsWithoutAnAnimation)
{
    Build(1);
    InitAll();
    DockVisual& visual = Show(0);
    // The pool has no art for this variant. It is set before the build starts, so that the search
    // for the building look's art comes back empty and there is no animation to drive.
    visual.DockSetup.ArtPrefabVariant = 77;
    Dock(0).StartDockBuild(nullptr);
    Frame(0.1f);
    EXPECT_EQ(visual.ShownStatus(), Status::BUILDING);
    EXPECT_EQ(visual.ActiveArtObject, nullptr);
    EXPECT_EQ(visual.BuildProgress(), nullptr);
    // The taps alone have to finish the build; waiting for an animation that does not exist would
    // leave the dock in BUILDING for good.
    for (int32_t tap = 0; tap < Dock(0).DockBuildSteps(); ++tap)
        Dock(0).DoDockBuildStep();
    Frames(3.0, 0.25f);
    EXPECT_EQ(visual.ShownStatus(), Status::WAITING_FOR_SHIP_ACTIVATION);
}

TEST_F(DockVisualTest, ThePileReachesTheStoredCargoInThreeTenthsAndRestartsFromTheShownValue)
{
    Build(1);
    InitAll();
    DockVisual& visual = Show(0);
    // The shown amount runs evenly to the stored one within 0.3 s: after 0.1 s it is 300 / 3 =
    // 100, after 0.15 s it is 150.
    Dock(0).SetStoredCargo(LargeNumber(300));
    Frame(0.1f);
    EXPECT_NEAR(visual.VisualCargo.ToDouble(), 100.0, 1e-3);
    Frame(0.05f);
    EXPECT_NEAR(visual.VisualCargo.ToDouble(), 150.0, 1e-3);
    // A change in mid-run starts a new 0.3 s from the amount on show, not from the old goal of
    // 300, so the pile does not jump: 0.15 s later it is half of 150.
    Dock(0).SetStoredCargo(LargeNumber(0));
    Frame(0.15f);
    EXPECT_NEAR(visual.VisualCargo.ToDouble(), 75.0, 1e-3) << "from 150 towards 0, half-way";
    Frame(0.15f);
    EXPECT_NEAR(visual.VisualCargo.ToDouble(), 0.0, 1e-3);
    // A timer below zero marks the animation as over; the next change of cargo has to start it
    // again.
    EXPECT_LT(visual.VisualCargoTimer(), 0.0f) << "finished";
    Dock(0).SetStoredCargo(LargeNumber(10));
    Frames(0.3, 0.1f);
    EXPECT_NEAR(visual.VisualCargo.ToDouble(), 10.0, 1e-3);
}

TEST_F(DockVisualTest, ARepaintKeepsTheModelAndAShipChangeReplacesIt)
{
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Records[0]->Status = Status::ACTIVE;
    Records[0]->Level = 20;
    Build(1);
    InitAll();
    DockVisual& visual = Show(0);
    Ostrel::Game::ShipVisual* model = visual.ActiveShip;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Dock(0).ActiveShip().Data().NameID, 555) << "the default name is written to the record";

    // The variant keeps the ship's settings and name and changes only the hull colour. That is a
    // repaint: the model stays the same object, the count goes up and the colour is written to the
    // simulated ship's record.
    Ostrel::Game::ShipBuilder::ShipVariant paint;
    paint.Settings = &Ship();
    paint.NameID = 555;
    paint.Hull = Ostrel::Game::GameSettings::Instance()->ColorVariants->Get(SettingsID("ColorVariant.Red"));
    visual.RepaintShip(paint);
    EXPECT_EQ(visual.ActiveShip, model);
    EXPECT_EQ(visual.RepaintCount(), 1);
    EXPECT_EQ(Dock(0).ActiveShip().Data().HullID, SettingsID("ColorVariant.Red"));
    // The colour goes into the model's duplicate of the hull material, which has to exist before
    // its hue can be looked up.
    ASSERT_NE(model->HullMaterial().Duplicate(), nullptr);
    EXPECT_TRUE(model->HullMaterial().Duplicate()->HasProperty(Ostrel::DynamicMaterial::ID_HUE_1))
        << "repainted";

    Ostrel::Game::ShipBuilder::ShipVariant other;
    other.Settings = &Ship("Ship.Other");
    other.NameID = 556;
    // Other settings need another model, so ChangeShip replaces the object. The old pointer is
    // only compared from here on, not followed. The dock grows with its ship, from 780 to 800.
    visual.ChangeShip(other);
    ASSERT_NE(visual.ActiveShip, nullptr);
    EXPECT_NE(visual.ActiveShip, model);
    EXPECT_EQ(visual.ActiveShip->GetSettings(), &Ship("Ship.Other"));
    EXPECT_EQ(visual.RepaintCount(), 1) << "a change keeps the count";
    EXPECT_EQ(visual.GetSize(visual.DockSetup).first.y, 720.0f + 20.0f * 4.0f) << "the bigger ship";
}

} // namespace DockVisualsTest
