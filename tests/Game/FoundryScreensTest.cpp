// The foundry and the captain screen over the running first town, drawn headless through the
// window's drawing path on a 540 x 960 screen: the merge screen with three sources, a result and two
// running merges; the completed popup; a dock's captain list (one card locked) and a slot's artifact
// list. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source
// folder's docs/screens), there too.
#include "ArtifactMerges.h"
#include "GameFixture.h"

#include "Features/Artifacts/ArtifactPart.h"
#include "Features/Artifacts/GuiItemMergeCompletedPopup.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "Features/Captains/CaptainPart.h"
#include "Features/Captains/GuiHireCaptainScreen.h"
#include "Features/Captains/GuiItemCaptain.h"
#include "Features/Shop/ShopPopups.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// A rectangle in image pixels with y growing downwards: (x0, y0) is the upper left corner and (x1,
// y1) the lower right, the order Count expects.
struct PixelRect
{
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The grass of a running ring.
constexpr uint32_t RING = 0x7cc26b;

// The tests start the town from a prepared save, open a screen through CaptainPart or ArtifactPart
// and fetch it with Main().Top(). The cast of that pointer also proves which screen lies on top.
// Clicks call the listeners directly, and the frames run after them let screens open, close and
// lay out.
class FoundryScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // Everything the tests rely on goes into the save before the game starts, because the town is
    // built from it. The returned town belongs to the running game.
    Town& StartInTown()
    {
        WriteFirstTownSave(
            [](DataTown& town, UserData& data)
            {
                for (size_t i = 0; i < 3; ++i)
                {
                    // Docks 0, 1 and 2 get levels 40, 32 and 24. Dock 0 is the one the captain
                    // tests open, so its level bears on which captains are locked there.
                    town.Port.m_Docks[i]->Level = 40 - 8 * int32_t(i);
                    town.Port.m_Docks[i]->Status = DockStatus::ACTIVE;
                }
                data.AddCurrency(Currency::Soft(LargeNumber(1.0e9)), "Test");
                data.AddCurrency(Currency::Hard(LargeNumber(500.0)), "Test");
                data.AddCurrency(Currency::Coal(LargeNumber(50000.0)), "Test");
            });
        // Set before the start, so that the docks already find upgrades unlocked when the town is
        // built.
        GameServices::Unlocks().SetDockUpgradeUnlocked(true);
        Town* town = StartAndRun().ActiveTown();
        // An ASSERT cannot stand here, since it returns without a value and this method returns a
        // reference.
        EXPECT_NE(town, nullptr);
        Frames(30);
        return *town;
    }

    static IArtifactManager& Artifacts() { return *Game::Instance()->ArtifactManager(); }
    // count registered pieces of the type at rank 0.
    static void Give(std::string_view type, int32_t count) { GiveArtifacts(Artifacts(), type, count); }
    // A merge of three pieces of the type, started and paid.
    static void StartMerge(std::string_view type) { ASSERT_TRUE(StartArtifactMerge(Artifacts(), type)); }

    // Turns a GUI rectangle into the pixels it covers in a drawn picture. Corner 0 is the lower
    // left and corner 2 the upper right, which is enough for a rectangle that is not rotated.
    static PixelRect OnScreen(const Engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        Engine::Vector3 low = corners[0];
        Engine::Vector3 high = corners[2];
        const Engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<Engine::Canvas>();
        const Engine::Camera* camera = canvas != nullptr ? canvas->RootCanvas()->EventCamera() : nullptr;
        // With an event camera the corners are world points and must be projected. Without one
        // they are taken as screen pixels already.
        if (camera != nullptr)
        {
            low = camera->WorldToScreenPoint(low);
            high = camera->WorldToScreenPoint(high);
        }
        // Screen y grows upwards and image y downwards, so the upper edge gives y0. On the 960
        // pixel high screen, a rectangle from y 100 to y 200 becomes y0 = 760 and y1 = 860.
        return {int32_t(low.x), 960 - int32_t(high.y), int32_t(high.x), 960 - int32_t(low.y)};
    }
    static int32_t CountIn(const Engine::PixelImage& image, const PixelRect& at, uint32_t rgb,
                           int32_t tolerance = 24)
    {
        return Count(image, at.x0, at.y0, at.x1, at.y1, rgb, tolerance);
    }
    // A floating text with the text id's text is on its way.
    static bool FlyoverShown(int32_t textId)
    {
        // The labels are compared by their localized text, not by id, so the check holds in
        // whichever language is active; two ids with equal text would count as the same.
        const std::string text = Ostrel::Shared::TextDatabase::Localize(textId);
        for (const auto* label : Main().Flyovers()->GetComponentsInChildren<Ostrel::Shared::LocalizedText>())
        {
            if (label->Text() == text)
                return true;
        }
        return false;
    }
    // Dock 0 with a two-slot captain.
    static SimDock& DockWithMate(SimPort& port)
    {
        // Finds the captain by settings id among those on offer for the dock, so a changed order
        // of the list does no harm. If the captain is not offered, the check below fails.
        SimDock& dock = *port.Docks()[0];
        for (IPortCaptain* captain : *port.CaptainsToBuy(dock))
        {
            if (captain->SettingsID().ToString() == "Captain.Dock_Mate")
                port.AssignCaptain(&dock, captain, {});
        }
        EXPECT_NE(dock.Captain(), nullptr);
        return dock;
    }
    // Opens the artifact list of the slot and picks the entry showing the artifact.
    bool Pick(Town& town, SimDock& dock, int32_t slot, const IArtifact* artifact)
    {
        // The false asks for the artifact list of the slot; the tests that read captain cards pass
        // true. Pick returns false when the screen does not open, the list is not on top or the
        // artifact is not in it.
        if (!CaptainPart::OpenHireCaptain(Main(), *town.SimPort(), dock,
                                          &town.Port()->DockVisuals[0]->GuiView(), false, slot))
            return false;
        Frames(5);
        auto* list = dynamic_cast<GuiScrollListScreen*>(Main().Top());
        if (list == nullptr)
            return false;
        // Entries are matched by pointer, which keeps an equipped artifact apart from an inventory
        // stack of the same type and rank.
        for (auto* item : list->ArtifactHandler()->ActiveItems())
        {
            if (item->Item() == artifact)
            {
                // The click can close the list while this loop still stands in its items, so the
                // method returns right after the frames and does not touch the list again.
                item->OnClick();
                Frames(10);
                return true;
            }
        }
        return false;
    }
    // Looks in the inventory only: an artifact sitting in a dock's slot is not found here. That
    // lets a test tell whether a piece has come back. Gives nullptr if no stack has both the type
    // and the rank.
    static IArtifact* Stack(std::string_view type, int32_t rank)
    {
        for (IArtifact* stack : Artifacts().AvailableArtifacts())
        {
            if (stack->SettingsID().ToString() == type && stack->Rank() == rank)
                return stack;
        }
        return nullptr;
    }
    // A missing part counts as hidden, and so does an active part under an inactive parent. It
    // says nothing about pixels; the tests count those separately.
    static bool Visible(const Engine::Component* part)
    {
        return part != nullptr && part->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(FoundryScreensTest, TheMergeScreenShowsSourcesAResultAndTwoRunningMergesWithTheirRings)
{
    StartInTown();
    StartMerge("Artifact.Compass");
    Frames(60, 1.0); // the first merge has run a minute longer than the second
    StartMerge("Artifact.Spyglass");
    // A merge takes three pieces, so four lanterns fill the three sources and the screen has a
    // merge to offer.
    Give("Artifact.Lantern", 4);
    ASSERT_TRUE(ArtifactPart::OpenMergeScreen(Main()));
    Frames(20);
    auto* screen = dynamic_cast<GuiItemMergeScreen*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    const GuiItemMergeScreen::Parts& parts = screen->GetParts();
    for (GuiArtifactIconItem* source : parts.OriginalItems)
        EXPECT_TRUE(Visible(source)) << "three sources";
    ASSERT_NE(screen->MergeReady(), nullptr);
    EXPECT_TRUE(Visible(parts.NewItem)) << "the result";
    EXPECT_TRUE(Visible(parts.ButtonMerge));
    EXPECT_FALSE(Visible(parts.MergeNotEnoughItems));
    EXPECT_TRUE(Visible(parts.PremiumMergeButton));
    // Drawn before the ring is altered below, since this picture supplies the partial ring's
    // pixels.
    const Engine::PixelImage image = Draw("merge-screen");

    // A running ring covers the share of its merge's time left: its grass against the full ring's.
    const auto running = Artifacts().MergeInProgress();
    // Stops the test before running[0] is read from a list that is too short.
    ASSERT_EQ(running.size(), 2u);
    GuiArtifactIconItem* first = parts.MergeInProgress[0].Item;
    Engine::Image* ring = first->GetParts().Progress;
    ASSERT_TRUE(Visible(ring));
    // The time left as a share of the whole. About 61 seconds have passed for the first merge, so
    // the bound of 0.9 below holds for a duration up to about ten minutes. It makes sure that the
    // ring is visibly short of full.
    const float share = float(running[0]->RemainingTime() / running[0]->MaxDuration());
    EXPECT_NEAR(ring->FillAmount(), share, 0.01f);
    EXPECT_LT(share, 0.9f);
    const PixelRect at = OnScreen(*ring->GetRectTransform());
    const int32_t part = CountIn(image, at, RING);
    // The same ring drawn full is the reference, so the test needs no knowledge of its size or
    // thickness. No game frame runs before the draw, which leaves the screen no chance to set the
    // fill back.
    ring->SetFillAmount(1.0f);
    const int32_t whole = CountIn(Draw(), at, RING);
    // Too few pixels would make the ratio below meaningless. With 1000 pixels in the full ring and
    // a share of 0.8, the partial ring passes with 720 to 880.
    ASSERT_GT(whole, 200);
    EXPECT_NEAR(double(part) / double(whole), share, 0.08);
    EXPECT_TRUE(Visible(first->GetParts().Timer));
}

TEST_F(FoundryScreensTest, AFastFinishShowsTheCompletedPopupWhichClaimsOnClose)
{
    StartInTown();
    StartMerge("Artifact.Compass");
    StartMerge("Artifact.Spyglass");
    ASSERT_TRUE(ArtifactPart::OpenMergeScreen(Main()));
    Frames(10);
    auto* screen = dynamic_cast<GuiItemMergeScreen*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    // One press is meant to finish both running merges, which is why the popup further down must
    // hold two artifacts.
    screen->GetParts().PremiumMergeButton->UniveralListener();
    Frames(5);
    // The gem confirmation the option asks for.
    auto* confirmation = dynamic_cast<SpendGemConfirmPopup*>(Main().Top());
    ASSERT_NE(confirmation, nullptr);
    confirmation->GetParts().ConfirmButton->OnClick.Invoke();
    Frames(20);
    auto* popup = dynamic_cast<GuiItemMergeCompletedPopup*>(Main().Top());
    ASSERT_NE(popup, nullptr) << "the results are shown";
    // The first count is the popup's data, the second the entries it really shows.
    EXPECT_EQ(popup->Artifacts().size(), 2u);
    EXPECT_EQ(popup->Handler()->ActiveItems().size(), 2u);
    Draw("merge-completed");
    Main().Top()->Close();
    Frames(5);
    EXPECT_TRUE(Artifacts().MergeInProgress().empty());
    // Each merge turns three rank 0 pieces into one of rank 1, so two merges give 2. Counts are
    // summed instead of stacks, because equal pieces may share a stack.
    int32_t claimed = 0;
    for (const IArtifact* stack : Artifacts().AvailableArtifacts())
        claimed += stack->Rank() == 1 ? stack->Count() : 0;
    EXPECT_EQ(claimed, 2) << "both results are the player's";
    // The player's saved data keeps its own record of merges, which must be cleared along with the
    // manager's list.
    EXPECT_TRUE(Game::User()->Get<UserWorld>()->Data().ArtifactsMerge.empty());
}

TEST_F(FoundryScreensTest, ADocksCaptainListShowsALockedCardWithItsLockText)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    ASSERT_TRUE(
        CaptainPart::OpenHireCaptain(Main(), port, dock, &town.Port()->DockVisuals[0]->GuiView(), true, 0));
    Frames(20);
    auto* list = dynamic_cast<GuiScrollListScreen*>(Main().Top());
    ASSERT_NE(list, nullptr);
    const Engine::PixelImage image = Draw("captain-list");
    int32_t locked = 0;
    for (const auto* item : list->CaptainHandler()->ActiveItems())
    {
        const auto* card = dynamic_cast<const GuiItemCaptain*>(item);
        ASSERT_NE(card, nullptr);
        const GuiItemCaptain::Parts& parts = card->GetParts();
        // A card shows exactly one of its two parents: the lock text or the price.
        if (!parts.LockedParent->ActiveInHierarchy())
        {
            EXPECT_TRUE(parts.UnlockedParent->ActiveInHierarchy()) << "a price";
            continue;
        }
        ++locked;
        EXPECT_FALSE(parts.UnlockedParent->ActiveInHierarchy()) << "no price";
        // The expected text comes from the card's own formatter, fed with the captain's unlock
        // level. This checks that the card shows the right level, not the wording.
        EXPECT_EQ(parts.LockedText->Text(), GuiItemCaptain::LockedText(GuiHireCaptainScreen::DOCK_NAME,
                                                                       card->Captain()->UnlockLevel()));
        // The active flags alone would not reveal a text that is covered or left undrawn, so its
        // rectangle is also searched in the picture for the text's red and for the button's green.
        const PixelRect text = OnScreen(*parts.LockedText->GetRectTransform());
        EXPECT_GT(CountIn(image, text, 0xe05a47, 40), 40) << "the lock text is drawn";
        EXPECT_EQ(CountIn(image, text, 0x7cc26b, 20), 0) << "no buy button under it";
    }
    // Also keeps the test from passing when the loop met no locked card at all. The number depends
    // on the level StartInTown gives dock 0.
    EXPECT_EQ(locked, 1);
}

TEST_F(FoundryScreensTest, MovingASlotsArtifactToAnotherSlotNeitherDuplicatesNorLosesAPiece)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimDock& dock = *port.Docks()[0];
    IPortCaptain* mate = nullptr;
    for (IPortCaptain* captain : *port.CaptainsToBuy(dock))
    {
        if (captain->SettingsID().ToString() == "Captain.Dock_Mate")
            mate = captain;
    }
    ASSERT_NE(mate, nullptr);
    port.AssignCaptain(&dock, mate, {});
    ASSERT_EQ(dock.Captain(), mate);
    Give("Artifact.Compass", 2);
    // The compasses are the only artifacts given in this test, so the first stack is theirs. One
    // piece goes to slot 0 and one stays in the inventory.
    ASSERT_TRUE(port.AssignArtifact(Artifacts().AvailableArtifacts()[0], &dock, 0));
    IArtifact* inSlot0 = dock.GetArtifact(0);
    ASSERT_NE(inSlot0, nullptr);
    // Counts compasses in the inventory plus one for each filled slot of the dock. Before the move
    // that is 1 + 1 = 2, and it must be 1 + 1 again afterwards, with the other slot filled.
    auto pieces = [&]
    {
        int32_t count = 0;
        for (const IArtifact* stack : Artifacts().AvailableArtifacts())
            count += stack->SettingsID().ToString() == "Artifact.Compass" ? stack->Count() : 0;
        for (int32_t slot = 0; slot < 2; ++slot)
            count += dock.GetArtifact(slot) != nullptr ? 1 : 0;
        return count;
    };
    ASSERT_EQ(pieces(), 2);

    ASSERT_TRUE(
        CaptainPart::OpenHireCaptain(Main(), port, dock, &town.Port()->DockVisuals[0]->GuiView(), false, 1));
    Frames(20);
    auto* list = dynamic_cast<GuiScrollListScreen*>(Main().Top());
    ASSERT_NE(list, nullptr);
    Draw("captain-artifacts");
    // The entry is only remembered in the loop and clicked after it, because the click closes the
    // list. Matching slot 0's own artifact avoids the compass still in the inventory, which would
    // fill slot 1 without emptying slot 0.
    GuiItem<IArtifact*>* held = nullptr;
    for (auto* item : list->ArtifactHandler()->ActiveItems())
    {
        if (item->Item() == inSlot0)
            held = item;
    }
    ASSERT_NE(held, nullptr) << "the artifact of slot 0 is offered";
    held->OnClick();
    Frames(10);
    EXPECT_EQ(dock.GetArtifact(0), nullptr) << "it left slot 0";
    ASSERT_NE(dock.GetArtifact(1), nullptr) << "and went into slot 1";
    // Compares the type and not the pointer, so the move may put a different object into the slot.
    EXPECT_EQ(dock.GetArtifact(1)->SettingsID().ToString(), "Artifact.Compass");
    EXPECT_EQ(pieces(), 2) << "no piece made or lost";
    EXPECT_EQ(Main().Top(), nullptr) << "the lists closed";
}

TEST_F(FoundryScreensTest, PickingTheEquippedArtifactTakesItOffAHigherRankReplacesWithoutText)
{
    Town& town = StartInTown();
    SimPort& port = *town.SimPort();
    SimDock& dock = DockWithMate(port);
    // The last argument is the rank: one compass of rank 2 here and one of rank 3 below, which
    // therefore form separate stacks.
    Artifacts().RegisterNewArtifact(
        Artifacts().CreateArtifact(Ostrel::Shared::SettingsID("Artifact.Compass"), -1, 1, 2));
    Artifacts().RegisterNewArtifact(
        Artifacts().CreateArtifact(Ostrel::Shared::SettingsID("Artifact.Compass"), -1, 1, 3));
    // Takes the rank 2 compass out of the inventory, so finding it there after the replacement
    // proves that it was put back.
    ASSERT_TRUE(port.AssignArtifact(Stack("Artifact.Compass", 2), &dock, 0));

    ASSERT_TRUE(Pick(town, dock, 0, Stack("Artifact.Compass", 3)));
    ASSERT_NE(dock.GetArtifact(0), nullptr);
    EXPECT_EQ(dock.GetArtifact(0)->Rank(), 3) << "the rank-3 piece replaced the rank-2 one";
    EXPECT_NE(Stack("Artifact.Compass", 2), nullptr) << "which went back to the inventory";
    // Must be read before the next pick, which does bring up a text. Pick has run ten frames, a
    // third of a second, since the click, and a text would still be up then, as the check after
    // the second pick shows.
    EXPECT_FALSE(FlyoverShown(GuiHireCaptainScreen::TAKEN_OFF_TEXT) ||
                 FlyoverShown(GuiHireCaptainScreen::MOVED_TEXT));

    // The equipped artifact is itself an entry of its slot's list, and picking it works as a
    // toggle.
    ASSERT_TRUE(Pick(town, dock, 0, dock.GetArtifact(0)));
    EXPECT_EQ(dock.GetArtifact(0), nullptr) << "the equipped artifact came off";
    EXPECT_TRUE(FlyoverShown(GuiHireCaptainScreen::TAKEN_OFF_TEXT));
    EXPECT_EQ(Main().Top(), nullptr);
}

TEST_F(FoundryScreensTest, TheBackKeyOnTheListClosesTheCaptainScreenToo)
{
    Town& town = StartInTown();
    SimDock& dock = *town.SimPort()->Docks()[0];
    ASSERT_TRUE(CaptainPart::OpenHireCaptain(Main(), *town.SimPort(), dock, nullptr, true, 0));
    Frames(5);
    ASSERT_NE(dynamic_cast<GuiScrollListScreen*>(Main().Top()), nullptr);
    // What the back key does to the top screen (this game runs without its tutorial director,
    // which the back key waits for).
    ASSERT_TRUE(Main().Top()->IsClosedByBackButton());
    Main().Top()->Close();
    Frames(5);
    // Closing the list alone would leave the captain screen on top; nullptr means that both are
    // gone.
    EXPECT_EQ(Main().Top(), nullptr);
}

// The merge screen's host with a VIP status the test ends.
class VipHost final : public IMergeScreenHost
{
public:
    // The real manager is passed on, so only the VIP status is made up and finishing works on the
    // game's own merges.
    IArtifactManager* Artifacts() const override { return Game::Instance()->ArtifactManager(); }
    bool IsVIP() const override { return Vip; }
    bool Vip = true;
};

TEST_F(FoundryScreensTest, AVipFinishChecksTheStatusAgainAndOffersThePriceOnceItRanOut)
{
    StartInTown();
    StartMerge("Artifact.Compass");
    ASSERT_TRUE(ArtifactPart::OpenMergeScreen(Main()));
    auto* screen = dynamic_cast<GuiItemMergeScreen*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    VipHost host;
    screen->SetHost(&host);
    // The screen chose its buttons when it opened, with its former host; the refresh makes it ask
    // the new one.
    screen->RefreshMergeInProgressUI();
    EXPECT_TRUE(Visible(screen->GetParts().VIPButtonFinish));
    EXPECT_FALSE(Visible(screen->GetParts().PremiumMergeButton));
    // No refresh follows on purpose: the VIP button is still showing, and its listener has to
    // notice the change by itself.
    host.Vip = false; // ran out while the screen was open
    screen->GetParts().VIPButtonFinish->UniveralListener();
    Frames(5);
    EXPECT_FALSE(Artifacts().MergeInProgress()[0]->MergeCompleted()) << "nothing finished for free";
    EXPECT_TRUE(Visible(screen->GetParts().PremiumMergeButton)) << "the price is offered instead";
    EXPECT_FALSE(Visible(screen->GetParts().VIPButtonFinish));
    host.Vip = true;
    screen->RefreshMergeInProgressUI();
    screen->GetParts().VIPButtonFinish->UniveralListener();
    Frames(5);
    // A finished merge stays in the list until its result is claimed, so index 0 is still valid
    // here. The popup comes at once, with no gem confirmation in between.
    EXPECT_TRUE(Artifacts().MergeInProgress()[0]->MergeCompleted());
    EXPECT_NE(dynamic_cast<GuiItemMergeCompletedPopup*>(Main().Top()), nullptr);
    // The host is a local of this test, while the screen lives until the game is torn down; it
    // must not keep the pointer.
    screen->SetHost(nullptr);
}

TEST_F(FoundryScreensTest, TheChosenRankIsRememberedUnderItsKey)
{
    StartInTown();
    // Leaves pieces at rank 0 (three compasses) and rank 2 (one lantern) but none at rank 1, so
    // one step to the right has to go from 0 straight to 2.
    Give("Artifact.Compass", 3);
    Artifacts().RegisterNewArtifact(
        Artifacts().CreateArtifact(Ostrel::Shared::SettingsID("Artifact.Lantern"), -1, 1, 2));
    ASSERT_TRUE(ArtifactPart::OpenMergeScreen(Main()));
    auto* screen = dynamic_cast<GuiItemMergeScreen*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Rules().CurrentRank(), 0);
    screen->GetParts().ButtonItemLevelRight->UniveralListener();
    EXPECT_EQ(screen->Rules().CurrentRank(), 2);
    // The default of -1 is no rank, so a key that was never written cannot pass for a stored
    // value.
    EXPECT_EQ(Game::User()->Get<UserPrefs>()->GetInt("Merge item level", -1), 2);
    screen->Close();
    ASSERT_TRUE(ArtifactPart::OpenMergeScreen(Main()));
    // The pointer from the first opening is used again, as opening the merge screen a second time
    // shows the same object.
    EXPECT_EQ(screen->Rules().CurrentRank(), 2) << "the screen opens on the remembered rank";
}

} // namespace
} // namespace GameTests
