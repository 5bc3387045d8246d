// The hand hints: each one's use limit and cooldown, one hand in the whole game, cancel against
// finish, and the counts kept in the player's preferences across a restart.
#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "User/Components/UserPrefs.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/GameObject.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace TutorialOverlayTest
{
namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::DateTime;
using Info = TutorialHandUI::TutorialInfo;

// Counts the calls that reach the view, which shows whether a request was carried out or refused
// before it got there.
class CountingHands final : public ITutorialHandView
{
public:
    void Show(bool tapAndHold, Engine::Transform* /*parent*/, Engine::Vector3 /*position*/) override
    {
        ++Shows;
        HoldShown = tapAndHold;
    }
    void HideAll() override { ++Hides; }
    int32_t Shows = 0;
    int32_t Hides = 0;
    bool HoldShown = false;
};

class TutorialHandUITest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The source reads Seconds at each call, so the tests move time by adding to it.
        DateTime::SetUtcNowSource([this] { return Start.AddSeconds(Seconds); });
        Parent = Engine::GameObject::Create("Panel");
    }
    void TearDown() override
    {
        // The source captured this fixture, so it must be removed before the fixture is destroyed.
        DateTime::SetUtcNowSource({});
        GlobalsFixture::TearDown();
    }
    void Wait(double seconds)
    {
        Seconds += seconds;
        // Drops the cached time; otherwise a cooldown could still be judged by the moment before
        // the wait.
        CachedDateTime::Reset();
    }
    void ShowAndFinish(Info& info, int32_t index = 0)
    {
        TutorialHandUI::ShowTutorial(&Parent->GetTransform(), info, {}, index);
        TutorialHandUI::FinishTutorial(info, index);
    }

    const DateTime Start{2026, 12, 1, 10, 0, 0, Ostrel::Shared::DateTimeKind::Utc};
    double Seconds = 0.0;
    Engine::GameObject* Parent = nullptr;
    UserPrefs Prefs;
    CountingHands View;
};

struct HintCase
{
    const char* Name;
    // A pointer to member, because the loop builds a new TutorialHandUI for each hint and the
    // table cannot point into an object that does not exist yet.
    Info TutorialHandUI::*Hint;
    int32_t Limit;
    double Cooldown;
    bool Hold;
};

const HintCase HINTS[] = {
    {"BoosterTutorial", &TutorialHandUI::BoosterTutorial, 4, 0.0, false},
    {"ArtifactAssignTutorial", &TutorialHandUI::ArtifactTutorial, 1, 0.0, false},
    {"DockWorkerHelpTutorial", &TutorialHandUI::DockWorkerHelpTutorial, 7, 10.0, true},
    {"ProductionUpgradeTutorial", &TutorialHandUI::ProductionUpgradeTutorial, 4, 120.0, false},
    {"StableUpgradeTutorial", &TutorialHandUI::StableUpgradeTutorial, 4, 150.0, false},
    {"DockUpgradeTutorial", &TutorialHandUI::DockUpgradeTutorial, 4, 40.0, false},
};

TEST_F(TutorialHandUITest, EachHintShowsUntilItsLimitWithItsCooldownBetweenCompletions)
{
    for (const HintCase& hint : HINTS)
    {
        // The preferences are shared by all passes, but each hint keeps its count under its own
        // name, so every pass starts from zero.
        TutorialHandUI hands(&Prefs, &View);
        hands.Start();
        Info& info = hands.*hint.Hint;
        EXPECT_EQ(info.TutorialName, hint.Name);
        EXPECT_EQ(info.IsTapAndHoldTutorial, hint.Hold) << hint.Name;
        for (int32_t done = 0; done < hint.Limit; ++done)
        {
            ASSERT_TRUE(TutorialHandUI::CanShowTutorial(info)) << hint.Name << " after " << done;
            ShowAndFinish(info);
            if (hint.Cooldown > 0.0)
            {
                // With a cooldown of 40 s the hint is refused at 39 s, and after the next 1.5 s,
                // at 40.5 s, it may show again.
                Wait(hint.Cooldown - 1.0);
                EXPECT_FALSE(TutorialHandUI::CanShowTutorial(info)) << hint.Name << " in its cooldown";
            }
            Wait(1.5);
        }
        // The last cooldown has already run out here, so the refusal can come only from the limit.
        EXPECT_FALSE(TutorialHandUI::CanShowTutorial(info)) << hint.Name << " past its limit";
        EXPECT_EQ(Prefs.GetInt(hint.Name, -1), hint.Limit);
    }
}

TEST_F(TutorialHandUITest, OneHandInTheWholeGameAndOnlyItsOwnerRemovesIt)
{
    TutorialHandUI hands(&Prefs, &View);
    hands.Start();
    TutorialHandUI::ShowTutorial(&Parent->GetTransform(), hands.DockUpgradeTutorial, {}, 2);
    EXPECT_FALSE(TutorialHandUI::CanShowTutorial(hands.ProductionUpgradeTutorial));
    // Shown without asking CanShowTutorial first: ShowTutorial itself must refuse while another
    // hint has the hand, so the view gets no second call.
    TutorialHandUI::ShowTutorial(&Parent->GetTransform(), hands.ProductionUpgradeTutorial, {}, 0);
    EXPECT_EQ(View.Shows, 1);
    // Another dock's panel cannot take the hand away.
    TutorialHandUI::CancelTutorial(hands.DockUpgradeTutorial, 1);
    TutorialHandUI::FinishTutorial(hands.DockUpgradeTutorial, 1);
    // The owner is the hint together with its index. Dock 1 names the right hint but the wrong
    // index, so the hand of dock 2 stays.
    EXPECT_TRUE(TutorialHandUI::IsTutorialActive(hands.DockUpgradeTutorial, 2));
    EXPECT_EQ(View.Hides, 0);
}

TEST_F(TutorialHandUITest, ACancelKeepsTheCountAndMayShowAgainAtOnceAFinishAddsOne)
{
    TutorialHandUI hands(&Prefs, &View);
    hands.Start();
    TutorialHandUI::ShowTutorial(&Parent->GetTransform(), hands.DockUpgradeTutorial, {}, 0);
    TutorialHandUI::CancelTutorial(hands.DockUpgradeTutorial, 0);
    EXPECT_EQ(hands.DockUpgradeTutorial.TutorialUsed, 0);
    // -1 means that no hand is active anywhere, so the next hint may take it.
    EXPECT_EQ(TutorialHandUI::GlobalActiveIndex(), -1);
    EXPECT_TRUE(TutorialHandUI::CanShowTutorial(hands.DockUpgradeTutorial));
    ShowAndFinish(hands.DockUpgradeTutorial);
    EXPECT_EQ(hands.DockUpgradeTutorial.TutorialUsed, 1);
    EXPECT_FALSE(TutorialHandUI::CanShowTutorial(hands.DockUpgradeTutorial)) << "40 s cooldown";
    // One call from the cancel and one from the finish: both take the hand away, but only the
    // finish adds to the count and begins the cooldown.
    EXPECT_EQ(View.Hides, 2);
}

TEST_F(TutorialHandUITest, CountsSurviveARestartAndCooldownsDoNot)
{
    {
        // The inner scope ends the first instance before the next one is built, as the check for a
        // null Instance confirms.
        TutorialHandUI hands(&Prefs, &View);
        hands.Start();
        ShowAndFinish(hands.DockUpgradeTutorial);
        EXPECT_FALSE(TutorialHandUI::CanShowTutorial(hands.DockUpgradeTutorial));
    }
    EXPECT_EQ(TutorialHandUI::Instance(), nullptr);
    TutorialHandUI again(&Prefs, &View);
    again.Start();
    EXPECT_EQ(again.DockUpgradeTutorial.TutorialUsed, 1);
    // No time has passed since the finish, so the hint would still be refused if its cooldown had
    // been stored along with the count.
    EXPECT_TRUE(TutorialHandUI::CanShowTutorial(again.DockUpgradeTutorial));
    EXPECT_EQ(TutorialHandUI::Find("DockUpgradeTutorial"), &again.DockUpgradeTutorial);
}

} // namespace
} // namespace TutorialOverlayTest
