/*
 * Decides, frame by frame, which control may react and where the hint sits for the tutorial steps
 * that need more than the base overlay, and builds the list of overlays. Each GameUpdate first
 * asks World() for the current screen, then either hands over to GuiTutorialStep::GameUpdate or
 * places its own hints with PlaceHint. SetAllowed narrows input to one anchor, and std::nullopt
 * lifts that limit. Activate resets the flags that make the next update start afresh. Make joins
 * the steps that point at a control with the later chest, fame, offline money and map steps.
 */
#include "Features/Tutorial/Overlay/TutorialOverlaySteps.h"

#include "Features/Tutorial/Overlay/TutorialOverlayTexts.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/TextDatabase.h"

namespace Ostrel::Game
{

using Step = TutorialStepValue;
using Status = TutorialStepStatus;
using Anchor = TutorialAnchor;
using Slot = TutorialHintSlot;

// ---- building ----------------------------------------------------------------------------------

void GuiTutorialDockBuilding::Activate()
{
    m_Done = false;
    GuiTutorialStep::Activate();
}

// Dock numbers count from 0 here, so m_Dock 1 is the second dock.
void GuiTutorialDockBuilding::GameUpdate(float deltaTime)
{
    ITutorialOverlayWorld* world = World();
    if (world == nullptr)
        return;
    // Dock 0 skips this test and so never sets m_Done; its hand goes through DockBuildTapsDone
    // alone. For the other dock the flag makes SetAllowed run once per activation, not on every
    // frame after the start.
    if (m_Dock > 0 && !m_Done && world->DockStarted(m_Dock))
    {
        m_Done = true;
        SetAllowed(std::nullopt);
    }
    // Finished taps alone hide the hand but leave the allowed control as it was; only the branch
    // above lifts it. Returning here skips the base update for as long as either condition holds.
    if (m_Done || world->DockBuildTapsDone(m_Dock))
    {
        HintAt(Slot::Main).Shown = false;
        return;
    }
    GuiTutorialStep::GameUpdate(deltaTime);
}

// ---- objectives with numbers -------------------------------------------------------------------

std::string GuiTutorialFameObjective::PrepareObjectiveTextString() const
{
    const GameSettings* settings = GameSettings::Instance();
    // Without loaded generic settings the objective text is empty rather than a format with an
    // unfilled number.
    if (settings == nullptr || !settings->Generic)
        return {};
    const std::string format = Shared::TextDatabase::Localize(Objective().ObjectiveText);
    if (m_Number == Number::BronzeChestFame)
        return GuiStringBuilder::Get(format, settings->Generic->FameBronzeChestUnlocked, true);
    // The value passes through float before it becomes a LargeNumber, so it carries float
    // precision: 16777217 would turn into 16777216.
    const LargeNumber fame(static_cast<double>(static_cast<float>(settings->Generic->FameToUnlockMap)));
    return GuiStringBuilder::Get(format, fame, true, false);
}

// ---- dock upgrade ------------------------------------------------------------------------------

void GuiTutorialDockUpgrade::Activate()
{
    // Forces the first update into the change branch below, so m_OnScreen needs no reset: whatever
    // it kept from an earlier run is overwritten there.
    m_Started = false;
    GuiTutorialStep::Activate();
}

void GuiTutorialDockUpgrade::GameUpdate(float deltaTime)
{
    if (World() == nullptr)
        return;
    const bool onScreen = World()->Top().Kind == TutorialScreenKind::DockUpgrade;
    // Runs on the first update and whenever the upgrade screen opens or closes. Between those
    // moments the allowed anchor stays put and only the hint position is refreshed.
    if (!m_Started || onScreen != m_OnScreen)
    {
        m_Started = true;
        m_OnScreen = onScreen;
        SetAllowed(onScreen ? Anchor::UpgradeScreenBuy : Anchor::Dock1Upgrade);
        // Hides the hint of the place just left: opening the screen drops Main, closing it drops
        // Second. Each branch below updates just its own hint, so the other one would otherwise
        // stay visible.
        HintAt(onScreen ? Slot::Main : Slot::Second).Shown = false;
        ReplaceHint();
    }
    if (!onScreen)
    {
        // Off the screen the base update does the work. On the screen it is not called, and Second
        // is placed by hand instead.
        GuiTutorialStep::GameUpdate(deltaTime);
        return;
    }
    // The screen slides in: the hint follows its buy button.
    TutorialHint& second = HintAt(Slot::Second);
    // A failed placement hides the hint, so it does not linger at the position of an earlier
    // frame.
    if (!PlaceHint(second, EnableOnlyThisButton()))
        second.Shown = false;
}

// ---- captain -----------------------------------------------------------------------------------

void GuiTutorialCaptainAssign::Activate()
{
    m_Started = false;
    // FollowTransformEveryFrame returns this flag, so it must not keep the value of an earlier
    // activation until the first update chooses again.
    m_Follow = false;
    GuiTutorialStep::Activate();
}

void GuiTutorialCaptainAssign::GameUpdate(float deltaTime)
{
    if (World() == nullptr)
        return;
    const TutorialTopScreen top = World()->Top();
    // Compares the whole top screen value with the last one, not just its Kind. m_Started makes
    // the first update count as a change even if the same screen was on top last time.
    const bool changed = !m_Started || !(top == m_LastActiveScreen);
    m_Started = true;
    m_LastActiveScreen = top;
    const bool one = top.Kind == TutorialScreenKind::None;
    const bool two =
        top.Kind == TutorialScreenKind::DockUpgrade || top.Kind == TutorialScreenKind::HireCaptain;
    const bool three = top.Kind == TutorialScreenKind::CaptainList;
    if (changed)
    {
        // Clears every hint first, as the new screen uses at most one slot and the previous
        // screen's slot is not known here.
        for (const Slot slot : {Slot::Main, Slot::Second, Slot::Third})
            HintAt(slot).Shown = false;
        // Only the captain list asks for following on every frame.
        m_Follow = three;
        ReplaceHint();
        // The hire screen matches no branch on purpose of the two flag: going from the upgrade
        // screen to the hire screen keeps UpgradeScreenCaptain allowed. Any other unlisted screen
        // reaches the last branch and lifts the limit.
        if (one)
            SetAllowed(Anchor::Dock1Upgrade);
        else if (top.Kind == TutorialScreenKind::DockUpgrade)
            SetAllowed(Anchor::UpgradeScreenCaptain);
        else if (three)
            SetAllowed(Anchor::CaptainListItem);
        else if (!two)
            SetAllowed(std::nullopt);
        EnableTransformChanged = true;
    }
    // Runs on every frame, not just on a change, so the hint keeps up with its target. Screens
    // outside these three branches get no placement at all.
    if (one)
        GuiTutorialStep::GameUpdate(deltaTime);
    else if (top.Kind == TutorialScreenKind::DockUpgrade)
    {
        // On the captain button itself: in this screen the badge image lies apart from it, and the
        // hand must touch what reacts.
        TutorialHint& second = HintAt(Slot::Second);
        if (!PlaceHint(second, EnableOnlyThisButton()))
            second.Shown = false;
    }
    else if (three)
    {
        TutorialHint& third = HintAt(Slot::Third);
        if (!PlaceHint(third, EnableOnlyThisButton()))
            third.Shown = false;
    }
}

// ---- chests ------------------------------------------------------------------------------------

bool GuiTutorialChest::Blocked() const
{
    // A missing world counts as blocked, and testing it first keeps Top() from being called
    // through a null pointer.
    return World() == nullptr || World()->Top().Kind != TutorialScreenKind::None;
}

Engine::Transform* GuiTutorialChest::FocusPosition() const
{
    // Null stands for both a blocked view and a chest that does not resolve. DisableScrolling and
    // GameUpdate rely on this one answer, so they agree on when the step has a target.
    return Blocked() ? nullptr : Resolve(m_Chest);
}

bool GuiTutorialChest::DisableScrolling() const
{
    // Scrolling is held only for a chest with a button of its own and only while it has a target;
    // without a button the player can scroll throughout.
    return m_Button.has_value() && FocusPosition() != nullptr;
}

void GuiTutorialChest::GameUpdate(float deltaTime)
{
    if (FocusPosition() == nullptr)
    {
        // Lifts the limit while there is no target, or the player would be held to a chest button
        // that cannot be pointed at. The test avoids repeating the call on every idle frame.
        if (Allowed())
            SetAllowed(std::nullopt);
        HintAt(Slot::Main).Shown = false;
        ReplaceHint();
        return;
    }
    // Restores the limit after a pause: a screen opens and Allowed() is cleared, it closes and the
    // next update sets m_Button again. With no m_Button nothing is ever restricted.
    if (m_Button && Allowed() != m_Button)
        SetAllowed(m_Button);
    GuiTutorialStep::GameUpdate(deltaTime);
}

// ---- offline money -----------------------------------------------------------------------------

void GuiTutorialOfflineMoney::Activate()
{
    GuiTutorialStep::Activate();
    // The flag means that the offline money screen has been requested, so clearing it lets each
    // activation request it once.
    m_IsActive = false;
}

void GuiTutorialOfflineMoney::GameUpdate(float deltaTime)
{
    if (m_IsActive || World() == nullptr)
        return;
    if (World()->Top().Kind != TutorialScreenKind::None)
    {
        // Any open screen restarts the wait: after 0.6 s of free view and a short screen, a
        // further full second is needed.
        m_Timer = 0.0f;
        return;
    }
    m_Timer += deltaTime;
    // The comparison is strict, so a timer at exactly OPEN_AFTER waits for one more update.
    if (m_Timer > OPEN_AFTER)
    {
        // Set before the call, so later updates return at the top and the screen is not requested
        // again.
        m_IsActive = true;
        World()->OpenOfflineMoneyTutorial();
    }
}

// ---- world map ---------------------------------------------------------------------------------

void GuiTutorialMap::Activate()
{
    GuiTutorialStep::Activate();
    for (const Slot slot : {Slot::Main, Slot::Second, Slot::Third})
        HintAt(slot).Shown = false;
}

bool GuiTutorialMap::HasActiveFade() const
{
    // This step shows Second only as the bubble, so the bubble brings the fade with it even when
    // the base class reports none.
    return GuiTutorialStep::HasActiveFade() || (IsActive() && Hint(Slot::Second).Shown);
}

void GuiTutorialMap::CloseHint2()
{
    // Closing counts only while the bubble phase runs; a call in any other phase changes nothing.
    if (m_CurrentStep == 2)
        ActivateStep(3);
}

// Leaves the old phase before entering the new one: the hint to hide is chosen by m_CurrentStep,
// so that field may be overwritten only afterwards. Phase 3 has no setup and starts with no limit
// on controls.
void GuiTutorialMap::ActivateStep(int32_t phase)
{
    // Must be read before SetAllowed clears it. Going from phase 1 to 2 finds MapButton allowed
    // and raises the flag.
    if (Allowed())
        EnableTransformChanged = true;
    SetAllowed(std::nullopt);
    if (m_CurrentStep == 2)
        HintAt(Slot::Second).Shown = false;
    if (m_CurrentStep == 1)
        HintAt(Slot::Main).Shown = false;
    m_CurrentStep = phase;
    if (phase == 1)
        SetAllowed(Anchor::MapButton);
    else if (phase == 2)
    {
        TutorialHint& bubble = HintAt(Slot::Second);
        // Starts from a fresh hint so that no position or flag of an earlier use survives in the
        // slot.
        bubble = TutorialHint{};
        bubble.Shown = true;
        bubble.Bubble = true;
        bubble.Caption = TutorialOverlayTexts::MAP_BUBBLE;
    }
}

void GuiTutorialMap::GameUpdate(float /*deltaTime*/)
{
    ITutorialOverlayWorld* world = World();
    if (world == nullptr)
        return;
    const bool onMap = world->WorldMapIsActive();
    // Phase 0 lasts one update. Phase 1 points at the map button until the map opens, phase 2
    // shows the bubble until CloseHint2 moves on, and phase 3 points at the button again.
    switch (m_CurrentStep)
    {
    case 0:
        ActivateStep(1);
        break;
    case 1:
        if (onMap)
            ActivateStep(2);
        else if (!PlaceHint(HintAt(Slot::Main), Resolve(Anchor::MapButton)))
            HintAt(Slot::Main).Shown = false;
        break;
    case 2:
        // Leaving the map with the bubble still open also counts as used. The phase stays as it
        // is, so the call repeats on each further update off the map.
        if (!onMap)
            world->MapTutorialUsed();
        break;
    default:
        // The order matters: being off the map ends the step first, then an open screen or a
        // visible bubble hides the hint, and only then is it placed.
        if (!onMap)
            world->MapTutorialUsed();
        else if (world->Top().Kind != TutorialScreenKind::None || Hint(Slot::Second).Shown)
            HintAt(Slot::Third).Shown = false;
        else if (!PlaceHint(HintAt(Slot::Third), Resolve(Anchor::MapButton)))
            HintAt(Slot::Third).Shown = false;
        break;
    }
}

// ---- the shipped overlays ----------------------------------------------------------------------

namespace
{

using Steps = std::vector<std::unique_ptr<GuiTutorialStep>>;
using Texts = TutorialOverlayTexts;

// An objective from the step's running status until any other step is reported.
GuiTutorialObjective WhileRunning(int32_t text)
{
    return {text, Status::InProgress, Step::LAST, Status::WaitingForStart, true, nullptr};
}

// Ends at a named step and status, so the objective can outlast its own step. BUILD_FIRST_DOCK
// runs until FARM_START waits for its start, which is why the DOCK_BUILDING overlay carries an
// empty objective.
GuiTutorialObjective Until(int32_t text, Status start, Step end, Status endStatus)
{
    return {text, start, end, endStatus, false, nullptr};
}

GuiTutorialStep::Rules Pointing(Step step, Anchor allowed, bool follow, bool fade, int32_t caption)
{
    GuiTutorialStep::Rules rules;
    rules.Step = step;
    rules.DisableScrolling = true;
    rules.Allowed = allowed;
    rules.Follow = follow;
    rules.Fade = fade;
    rules.Caption = caption;
    return rules;
}

// Fields not set here keep their defaults; callers change single ones on the returned copy.
GuiTutorialStep::Rules ObjectiveOnly(Step step)
{
    GuiTutorialStep::Rules rules;
    rules.Step = step;
    return rules;
}

void AddPointing(Steps& steps)
{
    steps.push_back(std::make_unique<GuiTutorialStep>(
        Pointing(Step::DOCK_BUILD, Anchor::Dock1Build, false, true, Texts::TAP),
        Until(Texts::BUILD_FIRST_DOCK, Status::InProgress, Step::FARM_START, Status::WaitingForStart)));
    steps.push_back(std::make_unique<GuiTutorialDockBuilding>(
        Pointing(Step::DOCK_BUILDING, Anchor::Dock1Building, true, false, Texts::KEEP_TAPPING),
        GuiTutorialObjective{}, 0));
    steps.push_back(std::make_unique<GuiTutorialStep>(
        Pointing(Step::FARM_START, Anchor::FarmSend, true, true, Texts::TAP),
        WhileRunning(Texts::START_FARM)));
    steps.push_back(std::make_unique<GuiTutorialStep>(
        Pointing(Step::FARM_HELP, Anchor::FarmBoost, true, false, Texts::KEEP_TAPPING),
        WhileRunning(Texts::HELP_FARM)));
    steps.push_back(std::make_unique<GuiTutorialStep>(
        Pointing(Step::SEND_WAGGON, Anchor::StableSend, true, true, Texts::TAP),
        WhileRunning(Texts::SEND_WAGGON)));
    steps.push_back(std::make_unique<GuiTutorialStep>(
        Pointing(Step::SEND_DOCK_WORKER, Anchor::Dock1Send, false, true, Texts::TAP),
        WhileRunning(Texts::SEND_DOCK_WORKERS)));
    // Pointing has no parameter for the holding hand, so the rules are adjusted before they are
    // passed on.
    GuiTutorialStep::Rules help = Pointing(Step::DOCK_HELP, Anchor::Dock1Boost, false, false, Texts::HOLD);
    help.HoldHand = true;
    steps.push_back(std::make_unique<GuiTutorialStep>(help, WhileRunning(Texts::HELP_DOCK)));
    steps.push_back(std::make_unique<GuiTutorialDockUpgrade>(
        Pointing(Step::DOCK_UPGRADE, Anchor::Dock1Upgrade, true, false, Texts::TAP),
        WhileRunning(Texts::UPGRADE_DOCK)));
    steps.push_back(std::make_unique<GuiTutorialCaptainAssign>(
        Pointing(Step::CAPTAIN_ASSIGN, Anchor::Dock1Upgrade, false, false, Texts::TAP),
        WhileRunning(Texts::HIRE_CAPTAIN)));
    steps.push_back(std::make_unique<GuiTutorialStep>(
        Pointing(Step::SECOND_DOCK_BUILD, Anchor::Dock2Build, true, true, Texts::TAP),
        Until(Texts::BUILD_SECOND_DOCK, Status::InProgress, Step::BRONZE_CHEST_UNLOCK,
              Status::WaitingForStart)));
    steps.push_back(std::make_unique<GuiTutorialDockBuilding>(
        Pointing(Step::SECOND_DOCK_BUILDING, Anchor::Dock2Building, true, false, Texts::KEEP_TAPPING),
        GuiTutorialObjective{}, 1));
}

void AddLater(Steps& steps)
{
    using Fame = GuiTutorialFameObjective::Number;
    // Picks up where the second dock's objective ends, at BRONZE_CHEST_UNLOCK waiting for its
    // start, and gives way when the chest tutorial is in progress, which is where the next
    // objective begins.
    steps.push_back(
        std::make_unique<GuiTutorialFameObjective>(ObjectiveOnly(Step::BRONZE_CHEST_UNLOCK),
                                                   Until(Texts::BRONZE_CHEST_FAME, Status::WaitingForStart,
                                                         Step::BRONZE_CHEST_TUTORIAL, Status::InProgress),
                                                   Fame::BronzeChestFame));
    GuiTutorialStep::Rules bronze = ObjectiveOnly(Step::BRONZE_CHEST_TUTORIAL);
    // Open screens may stay: the chest overlay hides its own hint until they are gone.
    bronze.CloseAllScreens = false;
    bronze.Follow = true;
    bronze.Caption = Texts::TAP;
    steps.push_back(std::make_unique<GuiTutorialChest>(bronze, WhileRunning(Texts::OPEN_BRONZE_CHEST),
                                                       Anchor::BronzeChest, Anchor::BronzeChestButton));
    GuiTutorialStep::Rules offline = ObjectiveOnly(Step::OFFLINE_REWARD_TUTORIAL);
    offline.CloseAllScreens = false;
    steps.push_back(std::make_unique<GuiTutorialOfflineMoney>(offline, GuiTutorialObjective{}));
    steps.push_back(std::make_unique<GuiTutorialFameObjective>(
        ObjectiveOnly(Step::MAP_UNLOCK),
        Until(Texts::MAP_FAME, Status::WaitingForStart, Step::MAP_TUTORIAL, Status::InProgress),
        Fame::MapFame));
    // No anchor is set in the rules, because the map overlay chooses it per phase.
    GuiTutorialStep::Rules map = ObjectiveOnly(Step::MAP_TUTORIAL);
    map.DisableScrolling = true;
    map.Caption = Texts::TAP;
    steps.push_back(std::make_unique<GuiTutorialMap>(map, WhileRunning(Texts::VISIT_MAP)));
    GuiTutorialStep::Rules golden = ObjectiveOnly(Step::GOLDEN_CHEST_TUTORIAL);
    golden.CloseAllScreens = false;
    golden.Follow = true;
    golden.Caption = Texts::TAP;
    steps.push_back(std::make_unique<GuiTutorialChest>(golden, WhileRunning(Texts::OPEN_GOLDEN_CHEST),
                                                       Anchor::GoldenChest, std::nullopt));
}

} // namespace

// Each call builds new step objects, and the caller owns them.
std::vector<std::unique_ptr<GuiTutorialStep>> TutorialOverlaySteps::Make()
{
    Steps steps;
    AddPointing(steps);
    AddLater(steps);
    return steps;
}

} // namespace Ostrel::Game
