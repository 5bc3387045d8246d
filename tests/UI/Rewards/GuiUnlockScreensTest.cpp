/*
 * Drives the town and foundry unlock screens through the fixture's main GUI and checks what they
 * show, what they charge or grant, and when they close. A test prepares the port settings, the
 * balance and the faked services, opens a screen, hands it its data and then presses its buttons.
 * The outcome is read back from the player's balances, the calls recorded by the services and the
 * flyover pools. Port settings are edited in place in the loaded GameSettings, so a test that
 * depends on a star or coin price writes it before it opens the screen.
 */
#include "RewardsFixture.h"

#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Image.h"

namespace UiTests
{

namespace
{
const Ostrel::Shared::SettingsID SEABROOK("Port.02_Seabrook");
const Ostrel::Shared::SettingsID BLACKROCK("Port.04_Blackrock");
} // namespace

class GuiUnlockScreensTest : public RewardsFixture
{
protected:
    // The reference points into the loaded settings themselves, so a value written through it is
    // what a screen opened afterwards reads. The refused purchase test also relies on this when it
    // compares addresses with the screen's Settings().
    static PortSettings& Port(const Ostrel::Shared::SettingsID& id)
    {
        PortSettings* port = GameSettings::Instance()->Ports->Get(id);
        EXPECT_NE(port, nullptr);
        return *port;
    }

    // EXPECT is used here because the ASSERT macros return void and cannot stand in a function
    // that returns a value. The two frames after SetData give the per-frame balance check its turn
    // before a test reads or taps the buttons.
    GuiTownUnlockScreen* OpenTown(const Ostrel::Shared::SettingsID& id, std::function<void()> onUnlock = {})
    {
        auto* screen = m_Main->OpenScreen<GuiTownUnlockScreen>(true);
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr)
            screen->SetData(id, std::move(onUnlock));
        Frames(2);
        return screen;
    }

    // Flyovers of the kind that started within seconds (each frame's new ones).
    int32_t Started(GuiFlyovers::EType type, double seconds)
    {
        // Counting begins with the flyovers already out, so those launched by the click just
        // before this call are included.
        int32_t started = FlyoversOut(type);
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0)
        {
            // Only a rise between two frames is added: going from 4 out to 6 adds 2, and from 6 to
            // 5 adds 0. The sum is exact as long as no flyover returns in the same frame as
            // another starts.
            const int32_t before = FlyoversOut(type);
            Frame();
            started += std::max(0, FlyoversOut(type) - before);
        }
        return started;
    }

    // Takes the parents into account, so a button inside a hidden group counts as inactive. A null
    // component counts as inactive too.
    static bool Active(const Engine::Component* component)
    {
        return component != nullptr && component->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(GuiUnlockScreensTest, TooFewStarsShowTheLockWithTheStars)
{
    PortSettings& seabrook = Port(SEABROOK);
    seabrook.UnlockStars = 30;
    seabrook.UnlockCost = Coins(5000);
    m_Services->Stars = 12;
    GuiTownUnlockScreen* screen = OpenTown(SEABROOK);
    const GuiTownUnlockScreen::Parts& parts = screen->GetParts();
    // 12 stars are fewer than the 30 needed, so the lock group takes the place of the buy button.
    EXPECT_FALSE(Active(parts.BuyButton));
    EXPECT_TRUE(parts.LockedGroup->ActiveInHierarchy());
    EXPECT_EQ(parts.LockedMessage->Text(), "12 / 30");
    EXPECT_EQ(parts.MainCaption->Text(), "Seabrook");
    // The description is compared by its text ID, which keeps the check independent of the
    // wording; the caption above is compared as shown.
    EXPECT_EQ(parts.TownDescription->ID(), seabrook.Description);
    // The price is filled in although the buy button is hidden.
    EXPECT_EQ(parts.BuyPrice->Text(), "5 K");
    // The ordinary information, not the coal town's.
    EXPECT_TRUE(parts.InfoGroup1->ActiveInHierarchy());
    EXPECT_TRUE(parts.InfoGroup2->ActiveInHierarchy());
    EXPECT_FALSE(parts.InfoGroupCoal->ActiveInHierarchy());
}

TEST_F(GuiUnlockScreensTest, EnoughStarsShowTheBuyButtonThatFollowsTheBalance)
{
    PortSettings& seabrook = Port(SEABROOK);
    seabrook.UnlockStars = 30;
    seabrook.UnlockCost = Coins(5000);
    // Exactly the needed number of stars is enough: 30 of 30 unlocks the button.
    m_Services->Stars = 30;
    // One coin short of the price. The button is shown, because the stars suffice, but it cannot
    // be pressed and its price turns red.
    m_User->SetBalance(E_Currency::Soft, LargeNumber(4999));
    GuiTownUnlockScreen* screen = OpenTown(SEABROOK);
    const GuiTownUnlockScreen::Parts& parts = screen->GetParts();
    EXPECT_TRUE(Active(parts.BuyButton));
    EXPECT_FALSE(parts.LockedGroup->ActiveInHierarchy());
    EXPECT_FALSE(parts.BuyButton->Interactable());
    const Engine::Color red = parts.BuyPrice->GetColor();
    EXPECT_FLOAT_EQ(red.r, 0.9f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.b, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 0.9f);

    // The balance is read each frame while the screen is on top.
    m_User->SetBalance(E_Currency::Soft, LargeNumber(5000));
    Frame();
    EXPECT_TRUE(parts.BuyButton->Interactable());
    // Green tells the two states apart most clearly, since it is 0 in the red tint and 1 in the
    // normal colour.
    EXPECT_FLOAT_EQ(parts.BuyPrice->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(parts.BuyPrice->GetColor().g, 1.0f);
}

TEST_F(GuiUnlockScreensTest, TheCoalTownShowsOnlyTheCoalInformation)
{
    // Only the information groups are checked here, so the stars and price of this port stay as
    // loaded.
    GuiTownUnlockScreen* screen = OpenTown(BLACKROCK);
    const GuiTownUnlockScreen::Parts& parts = screen->GetParts();
    EXPECT_TRUE(parts.InfoGroupCoal->ActiveInHierarchy());
    EXPECT_FALSE(parts.InfoGroup1->ActiveInHierarchy());
    EXPECT_FALSE(parts.InfoGroup2->ActiveInHierarchy());
}

TEST_F(GuiUnlockScreensTest, ASuccessfulPurchaseAddsThePrestigeOnceAndCloses)
{
    PortSettings& seabrook = Port(SEABROOK);
    // No stars are needed, which matches the fake services' default of 0, so the buy button is
    // offered straight away.
    seabrook.UnlockStars = 0;
    seabrook.UnlockCost = Coins(5000);
    m_User->SetBalance(E_Currency::Soft, LargeNumber(8000));
    // Starting from 40 shows that the prestige is added to the old value and does not replace it.
    m_User->SetPlayerPrestige(40);
    int32_t unlocked = 0;
    GuiTownUnlockScreen* screen = OpenTown(SEABROOK, [&unlocked] { ++unlocked; });
    // A tap at the button's centre goes through the input path, so the button must really be
    // reachable on screen, which a direct call to OnBuy would not show.
    Tap(Centre(*screen->GetParts().BuyButton->GetGameObject().GetComponent<Engine::RectTransform>()));
    Frames(2);
    EXPECT_EQ(unlocked, 1);
    // 8000 - 5000 = 3000, so the price was taken once.
    EXPECT_EQ(m_User->Balance(E_Currency::Soft), LargeNumber(3000));
    // The generic settings' town-unlock prestige (100) with its text.
    EXPECT_EQ(m_User->PlayerPrestige(), 140);
    ASSERT_EQ(m_Services->Prestige.size(), 1u);
    // The service is told the new total, 40 + 100 = 140, and not the gain of 100.
    EXPECT_EQ(m_Services->Prestige[0], (std::pair<int64_t, int32_t>(140, 10030016)));
    EXPECT_EQ(m_Main->Top(), nullptr);
    // A second buy of the closed screen is not offered.
    EXPECT_EQ(screen->GetParts().BuyButton->OnClick.Count(), 0u);
}

TEST_F(GuiUnlockScreensTest, ARefusedPurchaseLeavesEverythingAsItWas)
{
    // These services replace the purchases before the screen is opened and answer no to a
    // confirmation request.
    auto purchases = std::make_shared<ScriptedPurchaseServices>();
    purchases->Confirm = false;
    GameServices::SetPurchases(purchases);
    PortSettings& seabrook = Port(SEABROOK);
    seabrook.UnlockStars = 0;
    // Two ways to be refused: 50 gems are covered by the 80 held but the player declines, while
    // 5000 coins cannot be paid from 10.
    const struct
    {
        const char* name;
        Currency cost;
        Currency balance;
    } cases[] = {
        {"declined gems", Gems(50), Gems(80)},
        {"too few coins", Coins(5000), Coins(10)},
    };
    for (const auto& test : cases)
    {
        seabrook.UnlockCost = test.cost;
        m_User->SetBalance(test.balance.Type(), test.balance.Amount());
        int32_t unlocked = 0;
        GuiTownUnlockScreen* screen = OpenTown(SEABROOK, [&unlocked] { ++unlocked; });
        // OnBuy is called directly because the button cannot be pressed while the balance is too
        // low, as in the coin case.
        screen->OnBuy();
        Frames(2);
        EXPECT_EQ(unlocked, 0) << test.name;
        EXPECT_EQ(m_User->Balance(test.balance.Type()), test.balance.Amount()) << test.name;
        EXPECT_EQ(m_User->PlayerPrestige(), 0) << test.name;
        EXPECT_TRUE(m_Services->Prestige.empty()) << test.name;
        // After a refusal the screen stays on top and keeps its town, so the player can try again.
        EXPECT_EQ(m_Main->Top(), screen) << test.name;
        EXPECT_EQ(screen->Settings(), &seabrook) << test.name;
        // Closing by hand clears the way for the next case, which opens the screen anew and
        // expects it on top.
        screen->Close();
    }
    // Only the gem purchase asked for confirmation; the coin purchase failed without a question.
    EXPECT_EQ(purchases->ConfirmRequests.size(), 1u);
}

TEST_F(GuiUnlockScreensTest, TheWelcomeShowsItsRewardPaysItOnceAndClosesAfterHalfASecond)
{
    PortSettings& seabrook = Port(SEABROOK);
    seabrook.WelcomeReward = Coins(1500);
    int32_t claimed = 0;
    auto* screen = m_Main->OpenScreen<GuiTownUnlockedScreen>(true);
    ASSERT_NE(screen, nullptr);
    screen->SetData(SEABROOK, [&claimed] { ++claimed; });
    EXPECT_FALSE(screen->IsClosedByBackButton());
    EXPECT_EQ(screen->GetParts().RewardAmount->Text(), "1.5 K");
    EXPECT_EQ(screen->GetParts().TownDescription->Text(), "Seabrook");
    // ASSERT stops the test here, because the next line reads the sprite's name through this
    // pointer.
    ASSERT_NE(screen->GetParts().RewardImage->GetSprite(), nullptr);
    EXPECT_EQ(screen->GetParts().RewardImage->GetSprite()->Name(), "Art/Icons/Coin");
    Frames(2);

    DisableQuit();
    // The back key must leave the welcome open, since the reward is still to be claimed.
    PressBack();
    EXPECT_EQ(m_Main->Top(), screen);
    // The second press comes while the screen is still waiting to close, and it must neither claim
    // nor call back again.
    screen->GetParts().ClaimButton->OnClick.Invoke();
    screen->GetParts().ClaimButton->OnClick.Invoke();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(m_Services->WelcomeClaims, std::vector<std::string>{"Port.02_Seabrook"});
    // The paid coins fly to their counter while the screen stays a moment.
    int32_t started = FlyoversOut(GuiFlyovers::EType::SoftCurrency);
    // A negative time means not closed yet. If the screen never closes, the value stays at -1 and
    // the lower bound below fails.
    double closedAt = -1.0;
    for (double t = 0.0; t < 0.7; t += 0.01)
    {
        const int32_t before = FlyoversOut(GuiFlyovers::EType::SoftCurrency);
        Frame(0.01);
        started += std::max(0, FlyoversOut(GuiFlyovers::EType::SoftCurrency) - before);
        if (closedAt < 0.0 && m_Main->Top() == nullptr)
            closedAt = t + 0.01;
    }
    EXPECT_EQ(started, 10);
    // The small tolerance absorbs the rounding of many summed steps of 0.01, and the upper limit
    // leaves about three frames of slack after half a second.
    EXPECT_GE(closedAt, 0.5 - 1e-6);
    EXPECT_LE(closedAt, 0.53);
    // The closed screen lets go of its town.
    EXPECT_EQ(screen->Settings(), nullptr);
}

TEST_F(GuiUnlockScreensTest, AWelcomeAlreadyPaidFliesNothing)
{
    // The claim is still recorded but answered with false, which the screen must take as nothing
    // paid.
    m_Services->PayWelcome = false;
    auto* screen = m_Main->OpenScreen<GuiTownUnlockedScreen>(true);
    ASSERT_NE(screen, nullptr);
    // An empty callback is allowed, so pressing the button must not depend on having one.
    screen->SetData(SEABROOK, {});
    screen->OnButton();
    RunFor(0.3);
    // The count covers the flyovers of all kinds, not just coins.
    EXPECT_EQ(m_Main->Flyovers()->ActiveCount(), 0);
    EXPECT_EQ(m_Services->WelcomeClaims.size(), 1u);
}

TEST_F(GuiUnlockScreensTest, TheFoundryLockShowsTheMissingStars)
{
    auto* screen = m_Main->OpenScreen<GuiFoundryUnlockScreen>(true);
    ASSERT_NE(screen, nullptr);
    // The screen stays open while the stars change, so SetData has to read them again on its
    // second call. 50 of 50 already removes the lock.
    for (const auto& [stars, locked, text] :
         std::vector<std::tuple<int32_t, bool, std::string>>{{12, true, "12 / 50"}, {50, false, ""}})
    {
        m_Services->Stars = stars;
        screen->SetData();
        EXPECT_EQ(screen->GetParts().LockedGroup->ActiveSelf(), locked) << stars;
        // The message is read only while the lock shows, so the empty text of the second case is
        // never compared.
        if (locked)
        {
            EXPECT_EQ(screen->GetParts().LockedMessage->Text(), text);
        }
    }
    EXPECT_TRUE(screen->IsClosedByBackButton());
    screen->GetParts().CloseButton->OnClick.Invoke();
    EXPECT_EQ(m_Main->Top(), nullptr);
}

TEST_F(GuiUnlockScreensTest, TheFoundryGiftShowsOneIconPerArtifact)
{
    // Ranks count from 0 here but are shown from 1, so rank 1 reads "Rank 2".
    FakeArtifact a("Artifact.Scythe", 0), b("Artifact.Plough", 1), c("Artifact.Horseshoe", 2);
    auto* screen = m_Main->OpenScreen<GuiFoundryUnlockedScreen>(true);
    ASSERT_NE(screen, nullptr);
    const struct
    {
        const char* name;
        std::vector<IArtifact*> items;
        std::array<bool, 3> shown;
    } cases[] = {
        {"three", {&a, &b, &c}, {true, true, true}},
        {"one", {&b}, {true, false, false}},
        {"none", {}, {false, false, false}},
    };
    // One screen is filled again and again with fewer items, so SetData must also hide and empty
    // the icons left from the case before.
    for (const auto& test : cases)
    {
        screen->SetData(test.items, CoalOf(20000), {});
        const GuiFoundryUnlockedScreen::Parts& parts = screen->GetParts();
        const std::array<GuiArtifactIconItem*, 3> icons = {parts.Item1, parts.Item2, parts.Item3};
        for (size_t i = 0; i < icons.size(); ++i)
        {
            EXPECT_EQ(icons[i]->GetParts().Group->ActiveSelf(), test.shown[i]) << test.name << i;
            // The list is indexed only for a shown icon. In the "one" case icons 1 and 2 expect
            // null, and the items past the end are not touched.
            EXPECT_EQ(icons[i]->Artifact(), test.shown[i] ? test.items[i] : nullptr) << test.name << i;
        }
        EXPECT_EQ(parts.RewardAmount->Text(), "20 K");
    }
    EXPECT_EQ(cases[1].items.size(), 1u);
    // The "one" case put the artifact of rank 1 into the first icon. The empty case that followed
    // hid the icon but left its text alone.
    EXPECT_EQ(screen->GetParts().Item1->GetParts().Rank->Text(), "Rank 2");
}

TEST_F(GuiUnlockScreensTest, ClaimingTheFoundryGiftGrantsItAndFliesItsKind)
{
    const struct
    {
        const char* name;
        Currency reward;
        GuiFlyovers::EType kind;
    } cases[] = {
        {"coal", CoalOf(20000), GuiFlyovers::EType::MultiCoalCurrency},
        {"gems", Gems(30), GuiFlyovers::EType::HardCurrency},
        {"coins", Coins(900), GuiFlyovers::EType::SoftCurrency},
    };
    for (const auto& test : cases)
    {
        FakeArtifact a("Artifact.Scythe", 0), b("Artifact.Plough", 1);
        auto* screen = m_Main->OpenScreen<GuiFoundryUnlockedScreen>(true);
        ASSERT_NE(screen, nullptr);
        int32_t claimed = 0;
        const LargeNumber before = m_User->Balance(test.reward.Type());
        // The services outlive the loop's artifacts, so the pointers recorded in the previous case
        // are dropped before the new ones are compared.
        m_Services->Registered.clear();
        screen->SetData(std::vector<IArtifact*>{&a, &b}, test.reward, [&claimed] { ++claimed; });
        EXPECT_FALSE(screen->IsClosedByBackButton());
        Frames(2);
        screen->GetParts().ClaimButton->OnClick.Invoke();
        EXPECT_EQ(claimed, 1) << test.name;
        // Unlike the town welcome, this screen closes at once on claiming.
        EXPECT_EQ(m_Main->Top(), nullptr) << test.name;
        EXPECT_EQ(m_User->Balance(test.reward.Type()), before + test.reward.Amount()) << test.name;
        // ASSERT guards the calls to back() below, which need at least one recorded change.
        ASSERT_FALSE(m_User->Changes().empty()) << test.name;
        EXPECT_EQ(m_User->Changes().back().Text, "FoundryUnlocked") << test.name << ": the credit's source";
        EXPECT_FALSE(m_User->Changes().back().Removed) << test.name;
        EXPECT_EQ(m_User->Changes().back().Amount.Amount(), test.reward.Amount()) << test.name;
        EXPECT_EQ(m_Services->Registered, (std::vector<IArtifact*>{&a, &b})) << test.name;
        EXPECT_EQ(Started(test.kind, 0.8), 10) << test.name;
        // If the whole count equals the count of this kind, no other kind is in the air.
        EXPECT_EQ(m_Main->Flyovers()->ActiveCount(), FlyoversOut(test.kind)) << test.name;
        // Nothing is granted again by the closed screen.
        screen->OnButton();
        EXPECT_EQ(m_User->Balance(test.reward.Type()), before + test.reward.Amount()) << test.name;
        // The flyovers get time to land, so that leftovers do not enter the next case's whole
        // count.
        RunFor(3.0);
    }
}

} // namespace UiTests
