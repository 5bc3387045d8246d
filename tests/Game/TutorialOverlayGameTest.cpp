// A new player of the shipped first town led by the tutorial's overlays: the scripted player finds
// the control a hint points at on the screen and taps only that; taps on any other control do
// nothing meanwhile, the back key waits while a faded step shows, and the objectives follow the
// steps. The hints are drawn over the running town (docs/screens/tutorial-hint-*.png).
#include "EquippedDock.h"
#include "FirstTownSave.h"
#include "ScriptedPlayer.h"

#include "Features/Boosters/BoostersPanelWidget.h"
#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"
#include "Features/Tutorial/Overlay/TutorialOverlayPart.h"
#include "Features/Tutorial/Overlay/TutorialOverlayTexts.h"
#include "Features/Tutorial/Overlay/TutorialOverlayView.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/GuiServices.h"
#include "UI/GuiGame/Hud/GuiObjective.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserWorld.h"
#include "Utils/GuiToggle.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/EventSystem.h"
#include "engine/Render/Camera.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace GameTests
{

using namespace Ostrel::Game;
using Step = TutorialStepValue;

class TutorialOverlayGameTest : public ScriptedPlayerFixture
{
protected:
    TutorialOverlayGameTest() { Parts = ShippedParts{true, true, true}; }

    static Step SavedStep()
    {
        return static_cast<Step>(Game::User()->Get<UserWorld>()->Data().TutorialSetup.CurrentStep);
    }
    static GuiTutorialStep* Active()
    {
        GuiTutorialDirector* director = GuiTutorialDirector::Instance();
        return director != nullptr ? director->ActiveStep() : nullptr;
    }
    // The hint a shown overlay draws as a hand (not a message bubble), or none.
    static const TutorialHint* ShownHint()
    {
        const GuiTutorialStep* step = Active();
        if (step == nullptr || !step->IsActive())
            return nullptr;
        for (const TutorialHintSlot slot :
             {TutorialHintSlot::Main, TutorialHintSlot::Second, TutorialHintSlot::Third})
        {
            const TutorialHint& hint = step->Hint(slot);
            if (hint.Shown && !hint.Bubble)
                return &hint;
        }
        return nullptr;
    }
    // The tip of the hand a shown hint draws, on the screen.
    static std::optional<Engine::Vector2> HintTip()
    {
        const TutorialHint* hint = ShownHint();
        return hint != nullptr ? std::optional<Engine::Vector2>(hint->At) : std::nullopt;
    }
    // A tap at the button's middle reaches it (no screen or other control lies over it there).
    static bool InFront(const Shown& button)
    {
        const Engine::GameObject* front = InFrontAt(button.At);
        return front != nullptr && front->GetTransform().IsChildOf(button.Object->GetTransform());
    }
    // The shown button the hint points at, as a person sees it: of the buttons in view near the
    // hand (their middle in the rectangle the hint leaves clear, or within 120 pixels of the tip),
    // the one that reacts; while none is named to react, the nearest to the tip.
    static std::optional<Shown> Pointed()
    {
        const TutorialHint* hint = ShownHint();
        if (hint == nullptr)
            return std::nullopt;
        const Engine::Rect& around = hint->Around;
        const bool boxed = around.width > 0.0f && around.height > 0.0f;
        const Engine::Transform* allowed = GuiButton::EnabledTransform();
        std::optional<Shown> nearest;
        float best = std::numeric_limits<float>::max();
        for (const Shown& button : ShownButtons())
        {
            const float distance = std::hypot(button.At.x - hint->At.x, button.At.y - hint->At.y);
            const bool near = boxed ? around.Contains(button.At) : distance < 120.0f;
            if (!near || !InFront(button))
                continue;
            if (allowed == &button.Object->GetTransform())
                return button;
            if (distance < best)
            {
                best = distance;
                nearest = button;
            }
        }
        return nearest;
    }
    // The object in front at the screen point (what a tap there reaches), or none.
    static const Engine::GameObject* InFrontAt(Engine::Vector2 point)
    {
        Engine::EventSystem* events = Engine::EventSystem::Current();
        if (events == nullptr)
            return nullptr;
        Engine::PointerEventData pointer;
        pointer.position = point;
        std::vector<Engine::RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        return hits.empty() ? nullptr : hits.front().gameObject;
    }
    bool TapPointed()
    {
        const std::optional<Shown> pointed = Pointed();
        if (!pointed)
            return false;
        Tap(pointed->At);
        return true;
    }
    // Taps every other shown button once (but where the pointed control lies in front of it, as a
    // world panel's button under the screen's list); the paths tapped.
    std::vector<std::string> TapAllOthers()
    {
        const std::optional<Shown> pointed = Pointed();
        std::vector<std::string> tapped;
        for (const Shown& button : ShownButtons())
        {
            if (pointed && button.Object == pointed->Object)
                continue;
            const Engine::GameObject* front = InFrontAt(button.At);
            if (pointed && front != nullptr &&
                front->GetTransform().IsChildOf(pointed->Object->GetTransform()))
                continue;
            Tap(button.At);
            tapped.push_back(button.Path);
        }
        return tapped;
    }
    // Plays by the hints until the saved step is past the step (or the time runs out): taps what a
    // hint points at, chooses the first ship when the choice shows, else waits a second.
    bool PlayPast(Step step, int32_t seconds)
    {
        for (int32_t i = 0; i < seconds * 3 && SavedStep() == step; ++i)
        {
            if (TapPointed())
                Frames(3);
            else if (IsShown("Ship Item(Clone)"))
                ChooseShip();
            else
                Frame(1.0 / 3.0);
        }
        return SavedStep() != step;
    }
    // A player saved at the step, with dock 1 working at the level.
    void StartSavedAt(Step step, int32_t dockLevel, double coins = 0.0)
    {
        WriteFirstTown(Now,
                       [&](DataTown& town, User& user)
                       {
                           if (coins > 0.0)
                               user.Get<UserData>()->AddCurrency(Currency::Soft(LargeNumber(coins)), "Test");
                           town.Production.Level = 5;
                           town.Stable.Level = 5;
                           town.Port.m_Docks[0]->Level = dockLevel;
                           town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                           town.Port.m_Docks[0]->Cargo = LargeNumber(DockCargo);
                           for (const char* hint : SpentHints)
                               user.Get<UserPrefs>()->SetInt(hint, 7);
                           if (Prestige > 0)
                               user.Get<UserData>()->AddPrestige(Prestige, "Test");
                           if (PrestigeRank2)
                           {
                               user.Get<UserData>()->AddPrestige(UserData::GetNextRankPrestige(2), "Test");
                               user.Get<UserData>()->PrestigeRankUp();
                           }
                           TutorialSetup& setup = user.Get<UserWorld>()->Data().TutorialSetup;
                           setup.Version = 2;
                           setup.CurrentStep = static_cast<int32_t>(step);
                       });
        StartAndRun();
        Frames(30);
    }
    // Hand hints used up before the start (every limit is below 7 uses), and a player of the
    // second prestige rank.
    std::vector<const char*> SpentHints;
    bool PrestigeRank2 = false;
    // The player's fame in the save.
    int64_t Prestige = 0;
    // Cargo waiting on dock 1's quay.
    double DockCargo = 0.0;

    static TutorialOverlayView& View() { return *Game::Instance()->Part<TutorialOverlayPart>()->View(); }
    // A world-space control's rectangle on the screen, pixels from the bottom left.
    static Engine::Rect ScreenBox(const Engine::Transform& control)
    {
        const auto corners = control.GetGameObject().GetComponent<Engine::RectTransform>()->WorldCorners();
        const Engine::Vector3 a = Engine::Camera::Main()->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 b = Engine::Camera::Main()->WorldToScreenPoint(corners[2]);
        return Engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    // The hand hint taps the control: its tip lies under the control's middle part, at most a few
    // pixels below its lower edge, and the drawn hand's ink and cream are there.
    void ExpectHandTaps(const Engine::Transform& control, const std::string& picture)
    {
        const std::optional<Engine::Vector2> tip = View().HandTip();
        ASSERT_TRUE(tip) << "the hand is drawn";
        const Engine::Rect box = ScreenBox(control);
        EXPECT_GE(tip->x, box.x + 0.1f * box.width) << box.x << " " << box.width;
        EXPECT_LE(tip->x, box.XMax() - 0.1f * box.width) << box.x << " " << box.width;
        EXPECT_LE(tip->y, box.y + 0.5f * box.height) << "the hand comes from below";
        EXPECT_GE(tip->y, box.y - 8.0f) << "the tip at most 8 px under the control, from " << box.y;
        const Engine::PixelImage image = Draw(picture);
        const int32_t x = int32_t(tip->x);
        const int32_t y = image.height - int32_t(tip->y);
        EXPECT_GT(Count(image, x - 12, y, x + 12, y + 24, 0x24324a, 30), 5);
        EXPECT_GT(Count(image, x - 12, y, x + 12, y + 30, 0xfff4dc, 30), 5);
    }
    static Town& FirstTown() { return *Game::Instance()->ActiveTown(); }
    static SceneUI::DockUI& Dock1Panel()
    {
        return *dynamic_cast<SceneUI::DockUI*>(FirstTown().Port()->DockUI().front());
    }

    static int32_t ObjectiveText()
    {
        const GuiObjective* objective = GuiGameMain::Instance()->Hud().StatusBar->GetParts().Objective;
        return objective != nullptr && objective->IsObjectiveActive() ? objective->TextID() : 0;
    }
    // The objective the status bar shows by the director's record (also one with a number in it).
    static int32_t ShownObjective()
    {
        const GuiObjective* objective = GuiGameMain::Instance()->Hud().StatusBar->GetParts().Objective;
        const GuiTutorialObjective* active = GuiTutorialDirector::Instance()->Objectives().Active();
        return objective != nullptr && objective->IsObjectiveActive() && active != nullptr
                   ? active->ObjectiveText
                   : 0;
    }
    // Upgrades by taps (the fame they bring) until the saved step is past the step.
    bool UpgradePast(Step step, int32_t rounds)
    {
        // Back up the quay to the farm, whose upgrade button is then on the screen with the stable's.
        ScrollTo("Production UI/Upgrade", 6);
        for (int32_t i = 0; i < rounds && SavedStep() == step; ++i)
        {
            UpgradeAll(10);
            Frames(10);
        }
        return SavedStep() != step;
    }
};

TEST_F(TutorialOverlayGameTest, OnlyTheControlTheBuildHintPointsAtReactsAndTheBackKeyWaitsUnderItsFade)
{
    StartAndRun();
    Frames(10);
    ASSERT_EQ(SavedStep(), Step::DOCK_BUILD);
    const std::optional<Shown> pointed = Pointed();
    ASSERT_TRUE(pointed) << Describe();
    EXPECT_TRUE(EndsWith(pointed->Path, "Waiting For Build/Build")) << pointed->Path;
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::BUILD_FIRST_DOCK);

    const std::vector<std::string> others = TapAllOthers();
    EXPECT_FALSE(others.empty());
    Frames(10);
    EXPECT_EQ(SavedStep(), Step::DOCK_BUILD);
    EXPECT_EQ(Main().Top(), nullptr) << "no other control opened anything";

    ASSERT_TRUE(GuiTutorialDirector::Instance()->HasActiveStepWithFade());
    Engine::Application::PressBackKey();
    Frames(3);
    EXPECT_EQ(Main().Top(), nullptr) << "the back key waits while the fade shows";

    ASSERT_TRUE(TapPointed());
    Frames(5);
    EXPECT_EQ(SavedStep(), Step::DOCK_BUILDING);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// The game's quit runs the overlay's game-done while the build hint restricts every control to one:
// the restriction and the fade go with it, and the save loaded next starts with every control free
// (a restriction left behind would name a control of the game that went, and no button would react).
TEST_F(TutorialOverlayGameTest, TheQuitLiftsTheRestrictionAndTheNextLoadedSaveStartsWithEveryControlFree)
{
    StartAndRun();
    Frames(10);
    ASSERT_EQ(SavedStep(), Step::DOCK_BUILD);
    ASSERT_NE(GuiButton::EnabledTransform(), nullptr) << "the build hint allows one control";
    ASSERT_NE(GuiToggle::EnabledTransform(), nullptr);
    ASSERT_TRUE(GuiServices::HasActiveStepWithFade());
    // Read once the game has run its quit, while its objects still live.
    bool restricted = true;
    bool faded = true;
    const int32_t handle = Engine::Application::Quitting().Subscribe(
        [&]
        {
            restricted = GuiButton::EnabledTransform() != nullptr || GuiToggle::EnabledTransform() != nullptr;
            faded = GuiServices::HasActiveStepWithFade();
        });
    Quit();
    Engine::Application::Quitting().Unsubscribe(handle);
    EXPECT_FALSE(restricted);
    EXPECT_FALSE(faded) << "the back key waits for no fade";

    Restart();
    PlayWithShippedScreens(Parts);
    StartSavedAt(Step::LAST, 3, 1.0e6);
    EXPECT_EQ(GuiButton::EnabledTransform(), nullptr);
    EXPECT_FALSE(GuiServices::HasActiveStepWithFade());
    ASSERT_TRUE(TapShown("Active/Upgrade")) << Describe();
    Frames(20);
    EXPECT_NE(Main().Top(), nullptr) << "the dock's upgrade button reacts";
}

TEST_F(TutorialOverlayGameTest, TheBuildHintLiesAtItsButtonAndTheFadeDarkensEverythingElse)
{
    StartAndRun();
    Frames(10);
    const std::optional<Engine::Vector2> tip = HintTip();
    ASSERT_TRUE(tip);
    const Engine::PixelImage image = Draw("tutorial-hint-build");
    const int32_t x = int32_t(tip->x);
    const int32_t y = image.height - int32_t(tip->y);
    // The hand's outline (ink) and cream within a few pixels below the tip.
    EXPECT_GT(Count(image, x - 12, y, x + 12, y + 24, 0x24324a, 30), 5);
    EXPECT_GT(Count(image, x - 12, y, x + 12, y + 30, 0xfff4dc, 30), 5);
    // Far from the button the fade darkens the picture: no pixel there is brighter than the fade lets.
    int32_t bright = 0;
    for (int32_t py = 300; py < 340; ++py)
    {
        for (int32_t px = 20; px < 60; ++px)
        {
            const Engine::Color c = image.ColorAt(px, py);
            bright += (c.r + c.g + c.b) / 3.0f > 0.6f ? 1 : 0;
        }
    }
    EXPECT_EQ(bright, 0);
}

TEST_F(TutorialOverlayGameTest, TheHintsLeadFromTheFirstDockToTheDockUpgradesBuyButton)
{
    StartAndRun();
    Frames(10);
    for (const Step step : {Step::DOCK_BUILD, Step::DOCK_BUILDING, Step::CHOOSE_SHIP, Step::FARM_START})
        ASSERT_TRUE(PlayPast(step, 180)) << TutorialStepName(step) << ": " << Describe();
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::HELP_FARM);
    Draw("tutorial-hint-farm-help");
    for (const Step step : {Step::FARM_HELP, Step::SEND_WAGGON, Step::SEND_DOCK_WORKER, Step::DOCK_HELP})
        ASSERT_TRUE(PlayPast(step, 300)) << TutorialStepName(step) << ": " << Describe();
    ASSERT_EQ(SavedStep(), Step::DOCK_UPGRADE);

    // The dock's upgrade button opens its screen; there only the buy button reacts.
    for (int32_t i = 0; i < 300 && Main().Top() == nullptr; ++i)
    {
        if (!TapPointed())
            Frame(1.0 / 3.0);
    }
    ASSERT_NE(Main().Top(), nullptr) << Describe();
    Frames(30);
    const std::optional<Shown> buy = Pointed();
    ASSERT_TRUE(buy) << Describe();
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::UPGRADE_DOCK);
    Draw("tutorial-hint-dock-upgrade");
    EXPECT_FALSE(TapAllOthers().empty());
    Frames(10);
    EXPECT_NE(Main().Top(), nullptr) << "the screen's other controls did nothing";
    EXPECT_EQ(SavedStep(), Step::DOCK_UPGRADE);

    // No fade here: the back key closes the screen, and the hint goes back to the dock.
    ASSERT_FALSE(GuiTutorialDirector::Instance()->HasActiveStepWithFade());
    Engine::Application::PressBackKey();
    Frames(30);
    EXPECT_EQ(Main().Top(), nullptr);
    EXPECT_TRUE(Active()->Hint(TutorialHintSlot::Main).Shown);
    EXPECT_FALSE(Active()->Hint(TutorialHintSlot::Second).Shown);

    ASSERT_TRUE(PlayPast(Step::DOCK_UPGRADE, 120)) << Describe();
    EXPECT_EQ(SavedStep(), Step::CAPTAIN_ASSIGN);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(TutorialOverlayGameTest, TheCaptainHintsLeadThroughTheUpgradeScreenToTheFreeCaptainInTheList)
{
    StartSavedAt(Step::CAPTAIN_ASSIGN, 10);
    ASSERT_EQ(SavedStep(), Step::CAPTAIN_ASSIGN);
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::HIRE_CAPTAIN);
    // The dock's upgrade button, then the screen's captain button: one tap each.
    for (int32_t i = 0; i < 200 && !dynamic_cast<GuiScrollListScreen*>(Main().Top()); ++i)
    {
        if (TapPointed())
            Frames(20);
        else
            Frame(1.0 / 3.0);
    }
    ASSERT_NE(dynamic_cast<GuiScrollListScreen*>(Main().Top()), nullptr) << Describe();
    Frames(30);
    const std::optional<Shown> item = Pointed();
    ASSERT_TRUE(item) << Describe();
    EXPECT_TRUE(Active()->Hint(TutorialHintSlot::Third).Shown);
    Draw("tutorial-hint-captain-list");
    ASSERT_TRUE(PlayPast(Step::CAPTAIN_ASSIGN, 60)) << Describe();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(TutorialOverlayGameTest, TheBronzeChestsObjectiveNamesTheFameItNeeds)
{
    StartSavedAt(Step::BRONZE_CHEST_UNLOCK, 10);
    ASSERT_EQ(SavedStep(), Step::BRONZE_CHEST_UNLOCK);
    const GuiObjective* objective = GuiGameMain::Instance()->Hud().StatusBar->GetParts().Objective;
    ASSERT_TRUE(objective->IsObjectiveActive());
    Frames(60);
    Draw("tutorial-hint-bronze-objective");
    EXPECT_EQ(GuiTutorialDirector::Instance()->Objectives().Active()->ObjectiveText,
              TutorialOverlayTexts::BRONZE_CHEST_FAME);
    EXPECT_EQ(Main().Top(), nullptr);
    EXPECT_EQ(GuiButton::EnabledTransform(), nullptr) << "an objective alone restricts nothing";
}

// From a player saved after the captain: the second dock's debris is cleared freely (no hint
// waits for it), then the hints lead through the second dock's build, its taps and its ship, and
// the bronze chest's hint points at the chest's button; only that reacts, and its screen opens
// the chest by its button.
TEST_F(TutorialOverlayGameTest, TheHintsLeadThroughTheSecondDockToTheFirstBronzeChestOpenedByItsButton)
{
    const GenericSettings& generic = *GameSettings::Instance()->Generic;
    Prestige = generic.FameBronzeChestUnlocked - 100;
    StartSavedAt(Step::SECOND_DOCK_BUILD, generic.DockLevelToUnlock2ndDockTutorial, 1.0e9);
    ASSERT_EQ(SavedStep(), Step::SECOND_DOCK_BUILD);
    const SimDock& second = *FirstTown().SimPort()->Docks()[1];
    ASSERT_EQ(second.Status(), DockStatus::WAIT_FOR_CLEAR_DEBRIS_START);
    EXPECT_FALSE(Pointed()) << "no hint while the step waits for the build";
    EXPECT_EQ(GuiButton::EnabledTransform(), nullptr);
    ASSERT_TRUE(ScrollTo("Waiting For Clear Debris/Clear Debris")) << Describe();
    ASSERT_TRUE(TapShown("Waiting For Clear Debris/Clear Debris")) << Describe();
    for (int32_t i = 0; i < 600 && second.Status() != DockStatus::WAIT_FOR_BUILD_START; ++i)
        Frame(1.0);
    ASSERT_EQ(second.Status(), DockStatus::WAIT_FOR_BUILD_START);
    Frames(30);

    // The build hint with its fade: the other controls and the back key do nothing.
    const std::optional<Shown> build = Pointed();
    ASSERT_TRUE(build) << Describe();
    EXPECT_TRUE(EndsWith(build->Path, "Waiting For Build/Build")) << build->Path;
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::BUILD_SECOND_DOCK);
    EXPECT_FALSE(TapAllOthers().empty());
    Frames(10);
    EXPECT_EQ(Main().Top(), nullptr) << "no other control opened anything";
    EXPECT_EQ(SavedStep(), Step::SECOND_DOCK_BUILD);
    ASSERT_TRUE(GuiTutorialDirector::Instance()->HasActiveStepWithFade());
    Engine::Application::PressBackKey();
    Frames(3);
    EXPECT_EQ(Main().Top(), nullptr) << "the back key waits while the fade shows";
    for (const Step step : {Step::SECOND_DOCK_BUILD, Step::SECOND_DOCK_BUILDING})
        ASSERT_TRUE(PlayPast(step, 120)) << TutorialStepName(step) << ": " << Describe();
    ASSERT_TRUE(ChooseShip()) << "the second ship choice: " << Describe();

    // The bronze chest: while the fame is short its objective names the fame (the second dock's
    // debris, build and ship bring about a hundred); then the hint on the chest's button.
    Frames(30);
    if (SavedStep() == Step::BRONZE_CHEST_UNLOCK)
    {
        EXPECT_EQ(ShownObjective(), TutorialOverlayTexts::BRONZE_CHEST_FAME);
    }
    for (int32_t i = 0; i < 120 && !second.IsActiveOrRebuilding(); ++i)
        Frame(1.0);
    ASSERT_TRUE(second.IsActiveOrRebuilding());
    if (SavedStep() == Step::BRONZE_CHEST_UNLOCK)
    {
        ASSERT_TRUE(UpgradePast(Step::BRONZE_CHEST_UNLOCK, 10))
            << "with fame " << Game::User()->Get<UserData>()->PlayerPrestige() << ": " << Describe();
    }
    ASSERT_EQ(SavedStep(), Step::BRONZE_CHEST_TUTORIAL);
    std::optional<Shown> chest;
    for (int32_t i = 0; i < 300 && !(chest = Pointed()); ++i)
        Frame(0.1);
    ASSERT_TRUE(chest) << Describe();
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::OPEN_BRONZE_CHEST);
    EXPECT_FALSE(TapAllOthers().empty());
    Frames(10);
    EXPECT_EQ(Main().Top(), nullptr) << "no other control opened anything";
    ASSERT_TRUE(TapPointed());
    ASSERT_TRUE(WaitFor("Open Button", 5)) << Describe();
    EXPECT_FALSE(HintTip()) << "the hint hides while the chest's screen is open";
    ASSERT_TRUE(TapShown("Open Button")) << Describe();
    for (int32_t i = 0; i < 300 && !IsShown("Ok No Ads"); ++i)
        Frame();
    ASSERT_TRUE(TapShown("Ok No Ads")) << Describe();
    Frames(30);
    EXPECT_NE(SavedStep(), Step::BRONZE_CHEST_TUTORIAL);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// Once the player's fame opens the map, the map step's hint points at the map button; only it
// reacts. On the map the explanation's fade holds the back key; once the explanation is closed
// the map's button leaves the map, which ends the step.
TEST_F(TutorialOverlayGameTest, TheMapHintLeadsToTheMapOnceItOpensAndLeavingItEndsTheStep)
{
    Prestige = GameSettings::Instance()->Generic->FameToUnlockMap - 1;
    StartSavedAt(Step::MAP_UNLOCK, 10, 1.0e7);
    ASSERT_EQ(SavedStep(), Step::MAP_UNLOCK);
    EXPECT_EQ(ShownObjective(), TutorialOverlayTexts::MAP_FAME);
    ASSERT_TRUE(UpgradePast(Step::MAP_UNLOCK, 10)) << Describe();
    for (int32_t i = 0; i < 20 && SavedStep() != Step::MAP_TUTORIAL; ++i)
        Frame(0.25);
    ASSERT_EQ(SavedStep(), Step::MAP_TUTORIAL);
    Frames(10);
    const std::optional<Shown> button = Pointed();
    ASSERT_TRUE(button) << Describe();
    EXPECT_TRUE(EndsWith(button->Path, "Map")) << button->Path;
    EXPECT_EQ(ObjectiveText(), TutorialOverlayTexts::VISIT_MAP);
    EXPECT_FALSE(TapAllOthers().empty());
    Frames(10);
    EXPECT_EQ(Main().Top(), nullptr) << "no other control opened anything";
    Game& game = *Game::Instance();
    EXPECT_NE(game.ActiveRegion(), static_cast<IGameRegion*>(game.WorldMap()));

    ASSERT_TRUE(TapPointed());
    Frames(20);
    ASSERT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.WorldMap()));
    ASSERT_TRUE(GuiTutorialDirector::Instance()->HasActiveStepWithFade()) << "the map's explanation";
    Engine::Application::PressBackKey();
    Frames(10);
    EXPECT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.WorldMap())) << "held by the fade";
    EXPECT_EQ(SavedStep(), Step::MAP_TUTORIAL);
    // The explanation wraps inside its bubble, above its button: none of the text's ink at the
    // screen's left edge (open sea there), and more than one line.
    const Engine::PixelImage bubble = Draw("tutorial-hint-map-bubble");
    EXPECT_LT(Count(bubble, 0, 360, 8, 440, 0x24324a, 12), 5) << "the text runs past the bubble";

    // The explanation closed by its button: no fade, and the map's button (now the way home) is
    // free; tapped, it leaves the map, which ends the step.
    ASSERT_TRUE(TapShown("Message Bubble/Got It")) << Describe();
    Frames(10);
    EXPECT_FALSE(GuiTutorialDirector::Instance()->HasActiveStepWithFade());
    EXPECT_EQ(GuiButton::EnabledTransform(), nullptr);
    ASSERT_TRUE(TapShown("GuiActionBar/Map")) << Describe();
    Frames(30);
    EXPECT_EQ(game.ActiveRegion(), static_cast<IGameRegion*>(game.ActiveTown()));
    EXPECT_NE(SavedStep(), Step::MAP_TUTORIAL);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// The objective the status bar shows while a step's hint points (the fame objectives while their
// steps wait for the fame).
struct StepObjective
{
    Step Of;
    int32_t Text;
};
constexpr StepObjective OBJECTIVES[] = {
    {Step::DOCK_BUILD, TutorialOverlayTexts::BUILD_FIRST_DOCK},
    {Step::DOCK_BUILDING, TutorialOverlayTexts::BUILD_FIRST_DOCK},
    {Step::FARM_START, TutorialOverlayTexts::START_FARM},
    {Step::FARM_HELP, TutorialOverlayTexts::HELP_FARM},
    {Step::SEND_WAGGON, TutorialOverlayTexts::SEND_WAGGON},
    {Step::SEND_DOCK_WORKER, TutorialOverlayTexts::SEND_DOCK_WORKERS},
    {Step::DOCK_HELP, TutorialOverlayTexts::HELP_DOCK},
    {Step::DOCK_UPGRADE, TutorialOverlayTexts::UPGRADE_DOCK},
    {Step::CAPTAIN_ASSIGN, TutorialOverlayTexts::HIRE_CAPTAIN},
    {Step::SECOND_DOCK_BUILD, TutorialOverlayTexts::BUILD_SECOND_DOCK},
    {Step::SECOND_DOCK_BUILDING, TutorialOverlayTexts::BUILD_SECOND_DOCK},
    {Step::BRONZE_CHEST_UNLOCK, TutorialOverlayTexts::BRONZE_CHEST_FAME},
    {Step::BRONZE_CHEST_TUTORIAL, TutorialOverlayTexts::OPEN_BRONZE_CHEST},
    {Step::MAP_UNLOCK, TutorialOverlayTexts::MAP_FAME},
    {Step::MAP_TUTORIAL, TutorialOverlayTexts::VISIT_MAP},
};

// A new player led through the whole first town by the hints alone. While a hint shows, the player
// finds the control under the hand's tip on the screen and taps only that; the first time each
// control is pointed at, it first taps every other shown control and, under a fade, the back key,
// and none of them does anything. While no hint shows (a step waits for money, fame or a timer) it
// plays the town freely: works the units, upgrades them, clears the second dock's debris, takes the
// ship choice, opens the chest's screen and closes the screens left open with the back key.
class TutorialByHintsTest : public TutorialOverlayGameTest
{
protected:
    static bool OnTheMap()
    {
        Game& game = *Game::Instance();
        return game.ActiveRegion() == static_cast<IGameRegion*>(game.WorldMap());
    }
    static std::optional<int32_t> ObjectiveOf(Step step)
    {
        for (const StepObjective& entry : OBJECTIVES)
        {
            if (entry.Of == step)
                return entry.Text;
        }
        return std::nullopt;
    }
    // A button of that name somewhere in the town, on the screen or not.
    static bool InTown(const std::string& name)
    {
        for (const Shown& button : ShownButtons(false, false))
        {
            if (EndsWith(button.Path, name))
                return true;
        }
        return false;
    }

    // The other controls and, under a fade, the back key do nothing; the objective is the step's.
    void ProbeOthers(Step step, const std::string& pointed)
    {
        GuiScreen* top = Main().Top();
        const bool map = OnTheMap();
        EXPECT_FALSE(TapAllOthers().empty()) << pointed;
        Frames(10);
        EXPECT_EQ(Main().Top(), top) << "another control than " << pointed << " reacted";
        EXPECT_EQ(OnTheMap(), map) << pointed;
        // A faded step waits for its one control alone (the others may also end by the game's time).
        if (GuiTutorialDirector::Instance()->HasActiveStepWithFade())
        {
            EXPECT_EQ(SavedStep(), step) << pointed;
            Engine::Application::PressBackKey();
            Frames(3);
            EXPECT_EQ(Main().Top(), top) << "the back key under the fade of " << TutorialStepName(step);
            EXPECT_EQ(OnTheMap(), map);
        }
        EXPECT_EQ(ShownObjective(), ObjectiveOf(step).value_or(-1)) << TutorialStepName(step);
        ++Probes;
    }

    // One move of free play while no hint shows.
    void PlayFreely(int32_t round)
    {
        if (IsShown("Ship Item(Clone)"))
        {
            EXPECT_TRUE(ChooseShip()) << Describe();
            return;
        }
        if (IsShown("Open Button"))
        {
            EXPECT_TRUE(ClaimTheOpenedChest()) << Describe();
            return;
        }
        // An overlay shown whose hand is not placed yet (its control or its chest is on the way):
        // the player waits for the hand.
        if (ShownOverlay() != nullptr)
        {
            Frame(1.0 / 3.0);
            return;
        }
        if (GuiScreen* top = Main().Top())
        {
            Engine::Application::PressBackKey();
            Frames(15);
            EXPECT_NE(Main().Top(), top) << "without a fade the back key closes the top screen";
            return;
        }
        if (const Step waiting = SavedStep();
            waiting == Step::BRONZE_CHEST_UNLOCK || waiting == Step::MAP_UNLOCK)
        {
            EXPECT_EQ(ShownObjective(), ObjectiveOf(waiting).value_or(-1)) << TutorialStepName(waiting);
        }
        const SimDock& second = *FirstTown().SimPort()->Docks()[1];
        if (second.Status() == DockStatus::WAIT_FOR_CLEAR_DEBRIS_START &&
            GameServices::User()->HasEnough(second.DebrisClearPrice()))
        {
            if (ScrollTo("Waiting For Clear Debris/Clear Debris"))
                TapShown("Waiting For Clear Debris/Clear Debris");
            return;
        }
        // Back up the quay to the farm, whose upgrade button is on the screen with the stable's.
        if (InTown("Production UI/Upgrade") && !IsShown("Production UI/Upgrade"))
        {
            ScrollTo("Production UI/Upgrade", 6);
            return;
        }
        KeepWorking([] { return Pointed().has_value(); });
        // Every fifth round one unit upgraded (they bring the fame), in turn.
        static constexpr const char* UPGRADES[][3] = {
            {"Production UI/Upgrade", "GuiUpgradeScreenProduction", ""},
            {"Stable UI/Upgrade", "GuiUpgradeScreenStable", ""},
            {"Active/Upgrade", "GuiUpgradeScreenDock", "/Dock 0 "},
            {"Active/Upgrade", "GuiUpgradeScreenDock", "/Dock 1 "}};
        if (round % 5 == 0 && !Pointed())
        {
            const auto& unit = UPGRADES[(round / 5) % 4];
            Upgrade(unit[0], unit[1], 10, unit[2]);
        }
    }

    int32_t Probes = 0;
};

TEST_F(TutorialByHintsTest, ANewPlayerTapsOnlyWhatTheHintsPointAtFromTheFirstDockToTheMap)
{
    StartAndRun();
    Frames(10);
    ASSERT_EQ(SavedStep(), Step::DOCK_BUILD) << "a new player";
    // A starting purse, so that no step waits long for money and the fame the upgrades bring (the
    // steps are the same; without it the run takes minutes of game time).
    Game::User()->Get<UserData>()->AddCurrency(Currency::Soft(LargeNumber(1.0e6)), "Test");
    std::set<std::pair<Step, std::string>> probed;
    std::vector<Step> hinted;
    for (int32_t round = 0; round < 6000 && !(SavedStep() == Step::MAP_TUTORIAL && OnTheMap()); ++round)
    {
        const Step step = SavedStep();
        const std::optional<Shown> pointed = Pointed();
        if (!pointed)
        {
            PlayFreely(round);
            continue;
        }
        if (hinted.empty() || hinted.back() != step)
            hinted.push_back(step);
        // The control by the hand is the one the restriction lets react.
        if (const Engine::Transform* allowed = GuiButton::EnabledTransform())
        {
            EXPECT_EQ(&pointed->Object->GetTransform(), allowed) << pointed->Path;
        }
        if (probed.insert({step, pointed->Path}).second)
            ProbeOthers(step, pointed->Path);
        if (TapPointed())
            Frames(3);
    }
    ASSERT_EQ(SavedStep(), Step::MAP_TUTORIAL) << Describe();
    ASSERT_TRUE(OnTheMap()) << "the map opened by the map button's hint";
    EXPECT_THAT(hinted, testing::ElementsAre(Step::DOCK_BUILD, Step::DOCK_BUILDING, Step::FARM_START,
                                             Step::FARM_HELP, Step::SEND_WAGGON, Step::SEND_DOCK_WORKER,
                                             Step::DOCK_HELP, Step::DOCK_UPGRADE, Step::CAPTAIN_ASSIGN,
                                             Step::SECOND_DOCK_BUILD, Step::SECOND_DOCK_BUILDING,
                                             Step::BRONZE_CHEST_TUTORIAL, Step::MAP_TUTORIAL));
    EXPECT_GE(Probes, int32_t(hinted.size()));
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// Each unit's upgrade hand after the tutorial: the other units' hands are used up, so the one hand
// of the game is this one.
struct UpgradeHandCase
{
    const char* Name;
    const char* Hint;
    // The upgrade button's path end.
    const char* Button;
    int32_t UnitKind;
};

class TutorialUpgradeHandTest : public TutorialOverlayGameTest,
                                public testing::WithParamInterface<UpgradeHandCase>
{
};

TEST_P(TutorialUpgradeHandTest, TheHandTapsTheUpgradeButtonHidesUnderItsScreenAndTheBuyCountsItsUse)
{
    const UpgradeHandCase& unit = GetParam();
    for (const char* hint : {"DockUpgradeTutorial", "ProductionUpgradeTutorial", "StableUpgradeTutorial",
                             "ArtifactAssignTutorial", "DockWorkerHelpTutorial", "BoosterTutorial"})
    {
        if (std::string(hint) != unit.Hint)
            SpentHints.push_back(hint);
    }
    StartSavedAt(Step::LAST, 3, 1.0e6);
    TutorialHandUI::TutorialInfo* info = TutorialHandUI::Find(unit.Hint);
    ASSERT_NE(info, nullptr);
    for (int32_t i = 0; i < 60 && !info->IsActive; ++i)
        Frame(0.25);
    ASSERT_TRUE(info->IsActive) << "the hand over the " << unit.Name << "'s upgrade button";
    // Placed in the panel's first pass, before its controls settled: the hand follows its button.
    Frames(30);
    const std::optional<Shown> button = Engine::ShownObjects::Find(unit.Button);
    ASSERT_TRUE(button) << Describe();
    ExpectHandTaps(button->Object->GetTransform(),
                   std::string("tutorial-hint-") + unit.Name + "-upgrade-hand");
    // A hand never stands over a missing control: hidden with its button, back with it.
    button->Object->SetActive(false);
    Frames(2);
    EXPECT_FALSE(View().HandTip());
    button->Object->SetActive(true);
    Frames(2);
    EXPECT_TRUE(View().HandTip());

    ASSERT_TRUE(TapShown(unit.Button)) << Describe();
    Frames(30);
    ASSERT_NE(Main().Top(), nullptr);
    EXPECT_FALSE(View().HandTip()) << "the town's hand is not drawn over the screen";
    ASSERT_TRUE(TapShown("Upgrade Button/Buy")) << Describe();
    Frames(30);
    EXPECT_EQ(info->TutorialUsed, 1) << "the upgrade screen finishes the hint";
    EXPECT_EQ(TutorialHandUI::GlobalActiveIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Units, TutorialUpgradeHandTest,
    testing::Values(UpgradeHandCase{"dock", "DockUpgradeTutorial", "Active/Upgrade", 2},
                    UpgradeHandCase{"farm", "ProductionUpgradeTutorial", "Production UI/Upgrade", 0},
                    UpgradeHandCase{"stable", "StableUpgradeTutorial", "Stable UI/Upgrade", 1}),
    [](const testing::TestParamInfo<UpgradeHandCase>& info) { return std::string(info.param.Name); });

TEST_F(TutorialOverlayGameTest, TheBoosterHandTapsTheReadyBoosterAndItsFirstStartCountsItsUse)
{
    SpentHints = {"DockUpgradeTutorial", "ProductionUpgradeTutorial", "StableUpgradeTutorial",
                  "ArtifactAssignTutorial", "DockWorkerHelpTutorial"};
    StartSavedAt(Step::LAST, 40);
    SimPort& port = *FirstTown().SimPort();
    SimDock& dock = *port.Docks()[0];
    EquipDockWithTwoBoosters(port, dock);
    TutorialHandUI* hands = TutorialHandUI::Instance();
    for (int32_t i = 0; i < 40 && !hands->BoosterTutorial.IsActive; ++i)
        Frame(0.25);
    ASSERT_TRUE(hands->BoosterTutorial.IsActive) << "the hand over the first ready booster";
    EXPECT_EQ(TutorialHandUI::GlobalActiveIndex(), 0) << "held by the booster's button index";
    Frames(5);
    auto* boosters = dynamic_cast<SceneUI::ManualBoostersPanel*>(Dock1Panel().ManualBoosters());
    ASSERT_NE(boosters, nullptr);
    ExpectHandTaps(boosters->SlotAt(0).Button->Transform(), "tutorial-hint-booster-hand");

    ASSERT_TRUE(TapShown("Booster 1")) << Describe();
    Frames(10);
    EXPECT_EQ(hands->BoosterTutorial.TutorialUsed, 1);
    EXPECT_FALSE(hands->BoosterTutorial.IsActive);
    EXPECT_FALSE(View().HandTip());
    EXPECT_TRUE(dock.ManualBoosters()[0]->IsActive());
}

TEST_F(TutorialOverlayGameTest, TheWorkerHelpHoldHandStandsUnderTheDocksBoostButton)
{
    SpentHints = {"DockUpgradeTutorial", "ProductionUpgradeTutorial", "StableUpgradeTutorial",
                  "ArtifactAssignTutorial", "BoosterTutorial"};
    DockCargo = 1.0e6;
    StartSavedAt(Step::LAST, 3);
    TutorialHandUI* hands = TutorialHandUI::Instance();
    for (int32_t i = 0; i < 600 && !hands->DockWorkerHelpTutorial.IsActive; ++i)
        Frame(0.1);
    ASSERT_TRUE(hands->DockWorkerHelpTutorial.IsActive) << "the hold hand while the ship loads";
    Frames(2);
    ExpectHandTaps(*Dock1Panel().BoostButtonTransform(), "tutorial-hint-worker-help-hand");
}

TEST_F(TutorialOverlayGameTest, TheOfflineStepOpensItsExplanationAfterASecondAndItsOkCompletesTheStep)
{
    PrestigeRank2 = true;
    StartSavedAt(Step::OFFLINE_REWARD_TUTORIAL, 10);
    for (int32_t i = 0; i < 60 && !IsShown("GuiOfflineMoneyTutorialScreen/Panel/Ok"); ++i)
        Frame(0.1);
    ASSERT_TRUE(IsShown("Ok", "GuiOfflineMoneyTutorialScreen")) << Describe();
    EXPECT_EQ(SavedStep(), Step::OFFLINE_REWARD_TUTORIAL);
    const std::optional<Shown> ok = Engine::ShownObjects::Find("GuiOfflineMoneyTutorialScreen/Panel/Ok");
    ASSERT_TRUE(ok);
    const Engine::PixelImage image = Draw("tutorial-hint-offline-money");
    // The explanation is drawn over the town with its green button where the player taps.
    const Engine::Color button = image.ColorAt(int32_t(ok->At.x) - 40, image.height - int32_t(ok->At.y) + 12);
    EXPECT_GT(button.g, button.r + 0.1f);
    EXPECT_GT(button.g, button.b + 0.1f);
    ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiOfflineMoneyTutorialScreen")) << Describe();
    Frames(30);
    EXPECT_EQ(Main().Top(), nullptr);
    EXPECT_NE(SavedStep(), Step::OFFLINE_REWARD_TUTORIAL);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace GameTests
