// The widgets of the upgrade screens: the buy/enhance pair (price, free text, colours, the special
// hide and the counted hint), the star track and the unlock buttons with their tutorial stages.
#include "UnitScreenFixture.h"

#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "UI/GuiGame/Units/GuiUpgradeStars.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Image.h"

#include <set>
#include <typeindex>

namespace UiTests
{

using Ostrel::Game::Currency;
using Ostrel::Game::GuiUnlockButton;
using Ostrel::Game::GuiUpgradeButton;

// Opens the production upgrade screen over the first town before each test and keeps its
// buy/enhance pair in m_Button. The tests call the widgets directly and read their parts back, so
// most of them need no simulated taps. Preferences, unlock flags and the coin balance all
// influence the hint, so a test that depends on them sets them again before calling Prepare.
class GuiUnitWidgetsTest : public UnitScreenFixture
{
protected:
    void SetUp() override
    {
        UnitScreenFixture::SetUp();
        StartTown();
        // The hint stays hidden while either ship feature is locked, so both are unlocked here;
        // the tests that need a locked feature switch it off themselves.
        Ostrel::Game::GameServices::Unlocks().SetShipRepaintUnlocked(true);
        Ostrel::Game::GameServices::Unlocks().SetShipChangeUnlocked(true);
        SetCoins(1.0e9);
        m_Screen = Open<Ostrel::Game::GuiUpgradeScreenProduction>(m_Port->Production(), &m_Visual);
        ASSERT_NE(m_Screen, nullptr);
        // The pair belongs to the open screen; the fixture only borrows the pointer.
        m_Button = m_Screen->GetParts().UpgradeButton;
    }

    // Reads the object's own active flag and does not walk up its parents; a null object counts as
    // not shown.
    static bool Shown(const Engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
    template <class T>
    static bool Shown(const T* component)
    {
        // The null check comes first, so a missing part reads as hidden instead of being
        // dereferenced.
        return component != nullptr && component->GetGameObject().ActiveSelf();
    }
    const GuiUpgradeButton::Parts& Pair() const { return m_Button->GetParts(); }
    // An unlock button of its own on a canvas (no screen sets its state).
    GuiUnlockButton* StandaloneButton()
    {
        Engine::GameObject* canvas = MakeCanvas("Buttons");
        GuiUnlockButton* button = Ostrel::Game::GuiUnitScreenBuilders::BuildUnlockButton(
            canvas->GetTransform(), "Repaint", Ostrel::Game::GuiLayout::Centered({}, {96.0f, 90.0f}),
            "Art/Units/Repaint", 0);
        Frame();
        return button;
    }

    // The screen receives this object's address, and SetData passes it again later, so it lives in
    // the fixture rather than in SetUp.
    FakeVisual m_Visual{10040201};
    Ostrel::Game::GuiUpgradeScreenProduction* m_Screen = nullptr;
    GuiUpgradeButton* m_Button = nullptr;
};

TEST_F(GuiUnitWidgetsTest, TheHintShowsOnTheCountedOpeningsAndNeverFrom1000)
{
    // SetUp has already opened the screen once; clearing the preferences makes the loop's opening
    // 1 the first one counted.
    Engine::Prefs::DeleteAll();
    std::vector<int32_t> shown;
    // The loop runs past 1001 on purpose: that is where the next hint would fall if the step of
    // 200 went on.
    for (int32_t opening = 1; opening <= 1100; ++opening)
    {
        // Prepare marks a new opening. Without it every later UpdateBuyHint would belong to the
        // same opening and keep the first decision.
        m_Button->Prepare();
        m_Button->UpdateBuyHint(m_Port->Production(), true);
        // A second refresh in the same opening neither counts nor changes the decision.
        const bool first = Shown(Pair().BuyButtonHint);
        m_Button->UpdateBuyHint(m_Port->Production(), true);
        EXPECT_EQ(Shown(Pair().BuyButtonHint), first);
        if (first)
            shown.push_back(opening);
    }
    // The hint comes every 30 openings up to 91, then every 200 from 201 to 801. If the second
    // refresh were counted too, the count would rise by two per opening and these numbers would
    // shift.
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 31, 61, 91, 201, 401, 601, 801}));
    // After 1100 openings the stored count must equal HINTS_LIMIT, so it stops there instead of
    // growing on.
    EXPECT_EQ(Engine::Prefs::GetInt(GuiUpgradeButton::HINTS_PREFS_KEY, 0), GuiUpgradeButton::HINTS_LIMIT);
}

TEST_F(GuiUnitWidgetsTest, TheHintWaitsForTheShipFeaturesAndForTheMoney)
{
    // Each case breaks one of the four conditions and leaves the other three met, so a failure
    // points at a single condition.
    struct Case
    {
        const char* name;
        bool repaint, change, allow;
        double coins;
    };
    for (const Case& c :
         {Case{"repaint locked", false, true, true, 1e9}, Case{"change locked", true, false, true, 1e9},
          Case{"not allowed", true, true, false, 1e9}, Case{"cannot afford", true, true, true, 10.0}})
    {
        // An empty count makes every case a first opening, which would show the hint if nothing
        // held it back.
        Engine::Prefs::DeleteAll();
        Ostrel::Game::GameServices::Unlocks().SetShipRepaintUnlocked(c.repaint);
        Ostrel::Game::GameServices::Unlocks().SetShipChangeUnlocked(c.change);
        SetCoins(c.coins);
        m_Button->Prepare();
        m_Button->UpdateBuyHint(m_Port->Production(), c.allow);
        EXPECT_FALSE(Shown(Pair().BuyButtonHint)) << c.name;
        // A blocked opening is not counted either, so waiting for a feature or for coins does not
        // use up one of the early hints.
        EXPECT_EQ(Engine::Prefs::GetInt(GuiUpgradeButton::HINTS_PREFS_KEY, 0), 0) << c.name;
    }
}

TEST_F(GuiUnitWidgetsTest, AFreeOrInvalidPriceShowsTheFreeTextOnBothButtons)
{
    for (const Currency& price : {Currency::Invalid(), Currency::Soft(LargeNumber(0.0))})
    {
        // A real price goes in first, so that each free price has to replace a shown one.
        // Otherwise the second pass could succeed on what the first left behind.
        m_Button->SetPrice(Currency::Soft(LargeNumber(10.0)));
        m_Button->SetPrice(price);
        EXPECT_TRUE(Shown(Pair().BuyPriceFree));
        EXPECT_FALSE(Shown(Pair().BuyPrice));
        EXPECT_FALSE(Shown(Pair().BuyPriceImage));
        EXPECT_FALSE(Shown(Pair().EnhancePrice));
        EXPECT_FALSE(Shown(Pair().EnhancePriceImage));
    }
    // Going back to a real price must undo the free state. The amount 1500 is written as "1.5 K",
    // and both buttons get the same text.
    m_Button->SetPrice(Currency::Coal(LargeNumber(1500.0)));
    EXPECT_FALSE(Shown(Pair().BuyPriceFree));
    EXPECT_EQ(Pair().BuyPrice->Text(), "1.5 K");
    EXPECT_EQ(Pair().EnhancePrice->Text(), "1.5 K");
    EXPECT_EQ(Pair().BuyPriceImage->GetSprite() == nullptr, false);
}

TEST_F(GuiUnitWidgetsTest, ASpecialHideStaysUntilASpecialShowOrPrepare)
{
    // The second argument marks a special call. After a special hide the ordinary Show(true,
    // false) has no effect, and only Show(true, true) or Prepare lifts the block.
    m_Button->Show(false, true);
    m_Button->Show(true, false);
    EXPECT_FALSE(m_Button->IsShown());
    m_Button->Show(true, true);
    EXPECT_TRUE(m_Button->IsShown());
    m_Button->Show(false, true);
    // Prepare clears the special hide, so the ordinary show that follows works again.
    m_Button->Prepare();
    m_Button->Show(true, false);
    EXPECT_TRUE(m_Button->IsShown());
    m_Button->Show(false, false);
    EXPECT_FALSE(m_Button->IsShown());
}

TEST_F(GuiUnitWidgetsTest, DisabledColoursAreTheEnabledOnesTimes0_9)
{
    // Read before disabling, because the expected dimmed colour is worked out from the enabled
    // one.
    const Engine::Color caption = Pair().BuyCaption->GetColor();
    m_Button->Enable(false);
    const Engine::Color red = Pair().BuyPrice->GetColor();
    // The price turns red and is then scaled, alpha included: (1, 0, 0, 1) times 0.9 gives (0.9,
    // 0, 0, 0.9).
    EXPECT_FLOAT_EQ(red.r, 0.9f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 0.9f);
    EXPECT_FLOAT_EQ(Pair().BuyCaption->GetColor().r, caption.r * 0.9f);
    EXPECT_FLOAT_EQ(Pair().BuyCaption->GetColor().a, caption.a * 0.9f);
    EXPECT_FALSE(Pair().BuyButton->Interactable());
    EXPECT_FALSE(Pair().EnhanceButton->Interactable());
    m_Button->Enable(true);
    EXPECT_EQ(Pair().BuyPrice->GetColor(), Engine::Color::White());
    // Compared exactly with the colour read at the start, so no leftover factor may remain after
    // enabling again.
    EXPECT_EQ(Pair().BuyCaption->GetColor(), caption);
    EXPECT_TRUE(Pair().BuyButton->Interactable());
}

// A price whose shown text is cut (1.999 shows as 1.99) and a balance just below it, at every unit
// suffix: the pair says "cannot afford" whatever the texts look like, and "can" at the exact price.
struct PriceCase
{
    std::string name;
    // Counts steps of a thousand: 0 has no suffix, 1 is K, 2 is M.
    int32_t exponent;
};

class GuiUpgradeButtonPriceTest : public GuiUnitWidgetsTest, public ::testing::WithParamInterface<PriceCase>
{
};

TEST_P(GuiUpgradeButtonPriceTest, TheAffordableStateFollowsTheExactBalanceNotTheShownText)
{
    const int32_t exponent = GetParam().exponent;
    SimUnit& farm = m_Port->Production();
    const LargeNumber price(1.999, exponent);
    // The level data is held through a shared pointer, so the test changes a copy and swaps it in
    // instead of editing an object others may hold.
    auto data = std::make_shared<SimData>(*farm.SimData().CurrentLevelData);
    data->NextLevelCost = Currency::Soft(price);
    farm.SimData().CurrentLevelData = data;
    // Makes the screen read the replaced cost before its text is compared.
    m_Screen->SetData(*m_Port, nullptr, farm, &m_Visual);
    const std::string shown = Pair().BuyPrice->Text();
    EXPECT_EQ(shown, Ostrel::Game::GuiStringBuilder::Get(price, true, false));

    // Slightly below the price: at exponent 1 this is 1998.9 against 1999. Cut to two decimals
    // both read 1.99, so only the exact numbers can tell them apart.
    m_User->SetBalance(Ostrel::Game::E_Currency::Soft, LargeNumber(1.9989, exponent));
    // One frame is enough for the pair to follow a changed balance; SetData is not called again.
    Frame();
    EXPECT_FALSE(Pair().BuyButton->Interactable()) << shown;
    EXPECT_FLOAT_EQ(Pair().BuyPrice->GetColor().r, 0.9f) << shown;
    EXPECT_FLOAT_EQ(Pair().BuyPrice->GetColor().g, 0.0f) << shown;
    // Calls the handler directly, past the disabled button, to check that the upgrade itself
    // refuses as well. The frames give a wrongly started upgrade time to raise the level.
    m_Screen->OnUpgrade();
    Frames(3);
    EXPECT_EQ(farm.Level(), 1) << shown;

    // A balance equal to the price is enough to buy; nothing has to be left over.
    m_User->SetBalance(Ostrel::Game::E_Currency::Soft, price);
    Frame();
    EXPECT_TRUE(Pair().BuyButton->Interactable()) << shown;
    EXPECT_EQ(Pair().BuyPrice->GetColor(), Engine::Color::White()) << shown;
}

// AA is exponent 5, so AZ, 25 letters later, is 30, and BA at 31 covers the step where the first
// letter changes.
INSTANTIATE_TEST_SUITE_P(Suffixes, GuiUpgradeButtonPriceTest,
                         ::testing::Values(PriceCase{"None", 0}, PriceCase{"K", 1}, PriceCase{"M", 2},
                                           PriceCase{"B", 3}, PriceCase{"T", 4}, PriceCase{"AA", 5},
                                           PriceCase{"AB", 6}, PriceCase{"AZ", 30}, PriceCase{"BA", 31}),
                         CaseName());

TEST_F(GuiUnitWidgetsTest, TheStarTrackPlacesOnlyTheMinorStarsAhead)
{
    Ostrel::Game::GuiUpgradeStars* stars = m_Screen->GetParts().UpgradeStars;
    const auto& images = stars->MiniStarImages();
    const Engine::Vector2 begin = stars->GetParts().MiniStarBegin->AnchoredPosition();
    const Engine::Vector2 end = stars->GetParts().MiniStarEnd->AnchoredPosition();
    // The star positions are interpolated from begin to end, so the checks below need begin to lie
    // on the left.
    ASSERT_LT(begin.x, end.x);
    // Level 1: the minor star 10 before the big star 25, from the previous big star -1 (none).
    EXPECT_EQ(stars->MinorStarLevels(), std::vector<int32_t>{10});
    ASSERT_TRUE(images[0]->GetGameObject().ActiveSelf());
    // From -1 to 25 is 26 levels, and level 10 lies 11 levels after -1, so the star sits at 11/26,
    // about 0.42 of the track.
    const float t = 11.0f / 26.0f;
    EXPECT_NEAR(images[0]->AnchoredPosition().x, begin.x + (end.x - begin.x) * t, 1e-3f);
    for (size_t k = 1; k < images.size(); ++k)
        EXPECT_FALSE(images[k]->GetGameObject().ActiveSelf());
    // Level 30: 50 and 75 between the big stars 25 and 100.
    m_Port->Production().SetLevel(30, false);
    // The screen is given the unit again so that the track is rebuilt for the new level.
    m_Screen->SetData(*m_Port, nullptr, m_Port->Production(), &m_Visual);
    EXPECT_EQ(stars->MinorStarLevels(), (std::vector<int32_t>{50, 75}));
    // Level 75 is the second minor star: (75 - 25) / (100 - 25) = 50/75, two thirds along the
    // track.
    EXPECT_NEAR(images[1]->AnchoredPosition().x, begin.x + (end.x - begin.x) * (50.0f / 75.0f), 1e-3f);
    EXPECT_EQ(stars->PrevBigStarLevel(), 25);
    EXPECT_EQ(stars->NextBigStarLevel(), 100);
}

TEST_F(GuiUnitWidgetsTest, MoreThanTenMinorStarsGetTenPicturesAndPassedOnesHide)
{
    // A setup with a minor star every level from 2 to 20 and a big star at 30.
    std::vector<StarBonus> bonuses;
    // Levels 2 to 20 make 19 minor stars, more than the track has pictures for.
    for (int32_t level = 2; level <= 20; ++level)
    {
        StarBonus bonus;
        bonus.LevelToAchieve = level;
        bonus.StarsReward = 1;
        bonuses.push_back(bonus);
    }
    StarBonus big;
    big.LevelToAchieve = 30;
    big.StarsReward = 3;
    bonuses.push_back(big);
    // Works on a copy of the farm's settings, so the town's own setup keeps its stars.
    auto setup = std::make_shared<ProductionSetup>(m_Port->Production().Settings());
    setup->StarBonus = bonuses;
    Ostrel::Game::GuiUpgradeStars* stars = m_Screen->GetParts().UpgradeStars;
    SimProduction unit(setup, 99, m_Data.Production, 1000);
    unit.SetLevel(1, false);
    stars->SetData(&unit);
    stars->UpdateVisualStars();
    int32_t visible = 0;
    for (auto* image : stars->MiniStarImages())
        visible += image->GetGameObject().ActiveSelf() ? 1 : 0;
    // The list of levels is not cut to the number of pictures; only the visible images are
    // limited.
    EXPECT_EQ(stars->MinorStarLevels().size(), 19u);
    EXPECT_EQ(visible, Ostrel::Game::GuiUpgradeStars::MINISTAR_NUMBER);
    unit.SetLevel(5, false);
    stars->UpdateVisualStars();
    // From level 5 the minor stars 6 ... 20 remain: the first ten of them are placed.
    EXPECT_EQ(stars->MinorStarLevels().front(), 6);
    EXPECT_EQ(Ostrel::Game::GuiUpgradeStars::FlyScale(0), 1.0f);
    EXPECT_EQ(Ostrel::Game::GuiUpgradeStars::FlyScale(2), 0.9f);
    EXPECT_EQ(Ostrel::Game::GuiUpgradeStars::FlyScale(3), 0.75f);
    // The track belongs to the screen, which outlives this local unit, so it must let go of the
    // unit before the function returns.
    stars->SetData(nullptr);
}

TEST_F(GuiUnitWidgetsTest, UnlockStagesGoFromTheSequenceToThePopupToTheFirstPress)
{
    GuiUnlockButton* button = StandaloneButton();
    std::vector<bool> presses;
    button->AddListener([&presses](bool unlocked) { presses.push_back(unlocked); });
    // The button is unlocked while Initialize is told it was not before. That difference is what
    // makes Activate play the unlock sequence.
    button->m_ButtonUnlocked = true;
    button->Initialize(false, GuiUnlockButton::RepaintPrefsId);
    // Holds the popup back, so that stage 1 can be seen on its own.
    button->IsTutorialAllowed = false;
    button->Activate(true, std::type_index(typeid(Ostrel::Game::GuiRepaintUnlockedPopup)));
    EXPECT_TRUE(button->IsUnlocking());
    RunFor(0.3);
    // Bounded, so a sequence that never ends fails the next check instead of hanging the run.
    for (int32_t i = 0; i < 200 && button->IsUnlocking(); ++i)
        Frame();
    EXPECT_FALSE(button->IsUnlocking());
    EXPECT_EQ(button->TutorialStage, 1);
    EXPECT_EQ(Engine::Prefs::GetInt(GuiUnlockButton::RepaintPrefsId, 0), 1);
    EXPECT_TRUE(Shown(button->GetParts().Unlocked));
    EXPECT_FALSE(Shown(button->GetParts().Locked));
    // At stage 1 a press keeps the stage; the popup waits for the owner's leave.
    button->OnPress();
    EXPECT_EQ(button->TutorialStage, 1);
    // Once the owner allows it, the next frame opens the popup and moves the stage from 1 to 2.
    button->IsTutorialAllowed = true;
    Frame();
    EXPECT_EQ(button->TutorialStage, 2);
    EXPECT_NE(dynamic_cast<Ostrel::Game::GuiRepaintUnlockedPopup*>(m_Main->Top()), nullptr);
    EXPECT_TRUE(Shown(button->GetParts().TutorialHand));
    m_Main->Top()->Close();
    Frame();
    button->OnPress();
    EXPECT_EQ(button->TutorialStage, 0);
    // The default is 1 here, so a missing key would fail: stage 0 must really have been written.
    EXPECT_EQ(Engine::Prefs::GetInt(GuiUnlockButton::RepaintPrefsId, 1), 0);
    // Both presses reach the listener, including the one at stage 1 that left the stage alone.
    EXPECT_EQ(presses, (std::vector<bool>{true, true}));
}

TEST_F(GuiUnitWidgetsTest, EachButtonKeepsItsStageUnderItsOwnSavedKey)
{
    // The keys are part of the player's saved preferences: a stage stored under each comes back.
    for (const char* key : {"Captain", "Repaint", "Change Ship"})
    {
        GuiUnlockButton* button = StandaloneButton();
        // Stored before Initialize, which reads the stage back under the key it is given.
        Engine::Prefs::SetInt(key, 2);
        button->m_ButtonUnlocked = true;
        button->Initialize(true, key);
        EXPECT_EQ(button->TutorialStage, 2) << key;
    }
    // The loop uses literal keys and would pass even if a constant changed; these lines tie the
    // constants to the stored names.
    EXPECT_STREQ(GuiUnlockButton::CaptainPrefsId, "Captain");
    EXPECT_STREQ(GuiUnlockButton::RepaintPrefsId, "Repaint");
    EXPECT_STREQ(GuiUnlockButton::ChangeShipPrefsId, "Change Ship");
}

TEST_F(GuiUnitWidgetsTest, AStoredStageComesBackAndALockedPressCallsWithFalse)
{
    GuiUnlockButton* button = StandaloneButton();
    Engine::Prefs::SetInt(GuiUnlockButton::ChangeShipPrefsId, 2);
    button->m_ButtonUnlocked = true;
    button->Initialize(true, GuiUnlockButton::ChangeShipPrefsId);
    EXPECT_EQ(button->TutorialStage, 2);
    // Activated without a popup type. Because Initialize was told the button was already unlocked,
    // no sequence starts.
    button->OnActivate(std::nullopt);
    EXPECT_FALSE(button->IsUnlocking());
    Frame();
    EXPECT_TRUE(Shown(button->GetParts().TutorialHand));

    std::vector<bool> presses;
    button->AddListener([&presses](bool unlocked) { presses.push_back(unlocked); });
    button->m_ButtonUnlocked = false;
    // A locked button starts at stage 0 although 2 is still saved under this key.
    button->Initialize(false, GuiUnlockButton::ChangeShipPrefsId);
    EXPECT_EQ(button->TutorialStage, 0);
    button->OnActivate(std::nullopt);
    EXPECT_TRUE(Shown(button->GetParts().Locked));
    EXPECT_FALSE(button->IsUnlocking());
    button->OnPress();
    // A locked press is not swallowed: the listener is called with false, so the owner can react
    // to it.
    EXPECT_EQ(presses, std::vector<bool>{false});
}

} // namespace UiTests
