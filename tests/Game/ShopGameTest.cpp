// The shop over the running first town, played by taps through the real input on the local store,
// and drawn headless through the window's drawing path on a 540 x 960 screen: the shop at its gems
// and its bundles, the gem confirmation, the not-enough offer with its pack highlighted, the done
// popup and the shop without a store. Then what lasts: VIP and ad removal over a restart, and a
// purchase killed between its grant and the store's consume, granted once at the next start. Each
// picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's
// docs/screens), there too.
#include "ScriptedPlayer.h"

#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/IAPManager.h"
#include "Features/Shop/ShopPopups.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiNotEnoughPopup.h"
#include "User/Components/UserData.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Button.h"
#include "engine/Platform/ForcedCrash.h"
#include "engine/Platform/LocalStore.h"
#include "engine/Platform/Network.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// Colours are red, green and blue packed into one 24-bit number. This is the green of a button
// that can be pressed; a disabled one is drawn paler, so counting this colour tells the two apart.
constexpr uint32_t GREEN_BUTTON = 0x7cc26b;
// The highlight's gold under the darkening of the offer above the shop.
constexpr uint32_t HIGHLIGHT_GOLD = 0xc2a247;

// The tests share one route: Play puts a local store in place and starts the game on it, taps
// reach the shop's widgets, and the results are read back from the player's data, the screen stack
// and the store's list of purchases not yet consumed.
class ShopGameTest : public ScriptedPlayerFixture
{
protected:
    // The base fixture is set up first, then the network, so that the game finds it online when
    // Play starts it. After a Restart the tests call Online again themselves before the next Play.
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        Online();
        SkipIntro();
    }
    static void Online()
    {
        Engine::Network::Install(std::make_shared<Engine::DesktopNetwork>(
            Engine::DesktopNetwork::Options{Engine::ConnectivityMode::Online}));
    }
    // The game running, online, its store ready.
    void Play(const Engine::LocalStore::Options& store = {})
    {
        // The store is installed before the game starts, so that the game registers with this one.
        // The fixture keeps its own pointer to ask it afterwards what was bought and consumed.
        m_Store = std::make_shared<Engine::LocalStore>(store);
        Engine::StoreService::Install(m_Store);
        StartAndRun();
        // Waits at most 300 frames and then goes on without a failure, because some tests start a
        // store that does not become available. A test that needs the store notices a missing one
        // only by its own checks.
        for (int32_t i = 0; i < 300 && !(OnlineStatus::Value() && IAPManager::IsAvailable()); ++i)
            Frame();
        Frames(30);
    }
    // Fetched anew at each call, so after a restart it gives the new user's data; a reference kept
    // from before the restart must not be used.
    static UserData& Data() { return *Ostrel::Game::Game::User()->Get<UserData>(); }
    static int64_t Gems() { return static_cast<int64_t>(Data().HardCurrency().Amount().ToDouble()); }
    // Finding the screen does not prove that it is open, so it must also be in the stack. It may
    // lie anywhere in it: a shop covered by a popup still counts as open. The result is nullptr
    // when it is not in the stack.
    static GuiIAPShopScreen* Shop()
    {
        auto* shop = Main().FindScreen<GuiIAPShopScreen>();
        for (GuiScreen* open : Main().Stack())
        {
            if (open == shop)
                return shop;
        }
        return nullptr;
    }
    // Gives nullptr both when no screen is open and when the top one is of another type, so a
    // check against nullptr covers both.
    template <class Screen>
    static Screen* Top()
    {
        return dynamic_cast<Screen*>(Main().Top());
    }
    // Goes through the shop's categories in turn and compares the settings' ID. It does not ask
    // whether the shop is open, but the shop screen must exist. An unknown ID gives nullptr.
    static GuiShopItem* Item(std::string_view id)
    {
        GuiIAPShopScreen* shop = Main().FindScreen<GuiIAPShopScreen>();
        for (IAPSettings::ECategory category : ShopRules::CATEGORIES)
        {
            for (GuiShopItem* item : shop->ShopItems(category))
            {
                if (item->Settings()->ID.ToString() == id)
                    return item;
            }
        }
        return nullptr;
    }
    // Taps the centre of the widget's buy button (also a disabled one, with evenDisabled).
    void TapBuy(std::string_view id, bool evenDisabled = false)
    {
        GuiShopItem* item = Item(id);
        ASSERT_NE(item, nullptr) << id;
        // The button is matched by its object and not by its name, so the tap lands on this item's
        // button even when other items show one like it.
        for (const Shown& button : ShownButtons(true, !evenDisabled))
        {
            if (button.Object == &item->GetParts().BuyButton->GetGameObject())
            {
                Tap(button.At);
                return;
            }
        }
        // A failure here, like the assertion above, ends only this helper. The test itself goes
        // on, so its next check may fail as well.
        ADD_FAILURE() << "the buy button of " << id << " is not shown: " << Describe();
    }
    // A limited offer (the VIP pass, the ad removal) started, as the offer scheduler would.
    static void StartOffer(std::string_view id)
    {
        auto* offer = dynamic_cast<IAPSettings_LimitedOffer*>(
            GameSettings::Instance()->IAP->Get(Ostrel::Shared::SettingsID(std::string(id))));
        UserShopData::LimitedOffer* run = Data().Shop().AddLimitedOffer(offer, true);
        ASSERT_NE(run, nullptr);
        // The end is set a full day ahead, 86400 seconds, so that the offer cannot run out while
        // the test plays.
        run->End = CachedDateTime::Now().AddSeconds(86400.0);
    }
    // The player's gems set to that many.
    static void SetGems(int64_t gems)
    {
        // The whole balance is taken away before the new one is added, so the result does not
        // depend on the gems a new player starts with.
        Data().RemoveCurrency(Data().HardCurrency(), "Test");
        Data().AddCurrency(Currency::Hard(LargeNumber(double(gems))), "Test");
    }

    std::shared_ptr<Engine::LocalStore> m_Store;
};

TEST_F(ShopGameTest, AGemPackFromTheGemCounterCoinsForGemsAndTheNotEnoughOffer)
{
    Play();
    // The starting gems are read and not assumed; the later checks count from here: 500 more after
    // the pack, then 20 fewer after the coins.
    const int64_t start = Gems();
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(15);
    ASSERT_NE(Shop(), nullptr);
    const Engine::PixelImage gems = Draw("shop-gems");
    EXPECT_GT(Count(gems, 20, 150, 520, 900, GREEN_BUTTON), 8000) << "the packs' buy buttons";
    EXPECT_EQ(Item("IAP.Gems_02")->GetParts().BuyButtonText->Text(), "$4.99");

    TapBuy("IAP.Gems_02");
    Frames(10);
    EXPECT_EQ(Gems(), start + 500);
    ASSERT_NE(Top<GuiPurchaseDonePopup>(), nullptr);
    Draw("shop-purchase-done");
    ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiPurchaseDonePopup")) << Describe();
    Frames(5);

    Shop()->ScrollToCategory(IAPSettings::ECategory::Bundle);
    Frames(5);
    const Engine::PixelImage bundles = Draw("shop-bundles");
    EXPECT_GT(Count(bundles, 20, 150, 520, 900, GREEN_BUTTON), 2000);

    Shop()->ScrollToCategory(IAPSettings::ECategory::Coin);
    Frames(5);
    const double coins = Data().SoftCurrency().Amount().ToDouble();
    TapBuy("IAP.Coins_01");
    ASSERT_NE(Top<SpendGemConfirmPopup>(), nullptr);
    Frames(5);
    Draw("shop-gem-confirm");
    ASSERT_TRUE(TapShown("Confirm")) << Describe();
    Frames(5);
    EXPECT_EQ(Gems(), start + 500 - 20);
    EXPECT_GE(Data().SoftCurrency().Amount().ToDouble(), coins) << "an hour of the income (none yet)";
    ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiPurchaseDonePopup")) << Describe();

    // Short of 100 gems with the shop open: the first pack above that is highlighted and offered.
    bool answered = false;
    // The price is 100 above the balance, so exactly 100 gems are missing. The pack of 80 would
    // not cover that and the pack of 500 does, which makes IAP.Gems_02 the first sufficient one.
    // The callback only records that an answer came, not which.
    ASSERT_TRUE(Main().NotEnoughHardCurrency(Currency::Hard(LargeNumber(double(Gems() + 100))),
                                             [&answered](bool) { answered = true; }));
    Frames(10);
    ASSERT_NE(Top<GuiNotEnoughPopup>(), nullptr);
    ASSERT_NE(Shop()->FirstSufficientGemPack(), nullptr);
    EXPECT_EQ(Shop()->FirstSufficientGemPack()->Settings()->ID.ToString(), "IAP.Gems_02");
    EXPECT_TRUE(Shop()->FirstSufficientGemPack()->Highlighted());
    EXPECT_TRUE(Shop()->FirstSufficientGemPack()->GetParts().Highlight->ActiveInHierarchy());
    const Engine::PixelImage offer = Draw("shop-not-enough");
    // The frame around the 500 pack (the middle of the top row), none around the 80 pack.
    EXPECT_GT(Count(offer, 180, 190, 345, 430, HIGHLIGHT_GOLD, 24), 400) << "the highlighted pack";
    // The same colour is counted over the neighbouring pack. The limit is a small number and not
    // zero, so a few pixels that happen to be near the gold do not fail the test.
    EXPECT_LT(Count(offer, 20, 190, 175, 430, HIGHLIGHT_GOLD, 24), 60);
    ASSERT_TRUE(TapShown("Close", 1.0 / 30.0, "GuiNotEnoughPopup")) << Describe();
    Frames(5);
    // Closing the offer must also answer the caller, or whoever asked for the gems would wait for
    // ever.
    EXPECT_TRUE(answered);
    EXPECT_NE(Shop(), nullptr) << "the shop the player opened stays";
}

TEST_F(ShopGameTest, AGemSpendShortOfGemsOffersAPackAndIsPaidOnceThePackIsBought)
{
    Play();
    SetGems(5);
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(15);
    Shop()->ScrollToCategory(IAPSettings::ECategory::Coin);
    Frames(5);
    // 20 gems for coins, 15 short: the offer over the shop, the 80 pack highlighted.
    TapBuy("IAP.Coins_01");
    Frames(10);
    ASSERT_NE(Top<GuiNotEnoughPopup>(), nullptr) << Describe();
    ASSERT_NE(Shop()->FirstSufficientGemPack(), nullptr);
    // Only 15 gems are missing here, so the smallest pack of 80 is enough, unlike the 100 missing
    // in the test before.
    EXPECT_EQ(Shop()->FirstSufficientGemPack()->Settings()->ID.ToString(), "IAP.Gems_01");
    EXPECT_EQ(Gems(), 5) << "nothing spent while offered";

    ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiNotEnoughPopup")) << Describe();
    Frames(10);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.Gems_01"), 1);
    // 5 and 80 make 85: the pack is granted, but the 20 gems are taken only after the
    // confirmation, which leaves 65.
    EXPECT_EQ(Gems(), 5 + 80) << "the pack, the spend still asking";
    ASSERT_NE(Top<SpendGemConfirmPopup>(), nullptr) << "the spend asks over the thanks: " << Describe();
    ASSERT_TRUE(TapShown("Confirm")) << Describe();
    Frames(5);
    EXPECT_EQ(Gems(), 5 + 80 - 20);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.Gems_01"), 1) << "the pack bought once";
    // A purchase left in this list would be handled again at the next start, so an empty list
    // shows that the grant was followed by the consume.
    EXPECT_TRUE(m_Store->Unconsumed().empty());
}

// The counter's gem pack while the store answers with a failure, in the modes of MARIGOLD_STORE.
class ShopStoreFailureTest : public ShopGameTest, public testing::WithParamInterface<const char*>
{
};

// The checks up to the missing done popup hold in the three modes. After them the modes part: an
// unavailable store has a disabled button and no popup, the other two have a popup that tells of
// the failure.
TEST_P(ShopStoreFailureTest, AGemPackTheStoreFailsGrantsNothingAndShowsTheFailure)
{
    const bool unavailable = std::string_view(GetParam()) == "unavailable";
    Play(Engine::LocalStore::ParseOptions(GetParam()));
    const int64_t start = Gems();
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(15);
    ASSERT_NE(Shop(), nullptr);
    // In the unavailable mode the disabled button is tapped on purpose, to show that the tap does
    // not reach the store.
    TapBuy("IAP.Gems_01", unavailable);
    Frames(10);
    EXPECT_EQ(Gems(), start);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.Gems_01"), 0);
    EXPECT_TRUE(m_Store->Unconsumed().empty());
    EXPECT_EQ(Top<GuiPurchaseDonePopup>(), nullptr);
    if (unavailable)
    {
        EXPECT_EQ(m_Store->PurchaseCount(), 0) << "a disabled button asks no store";
        EXPECT_EQ(Item("IAP.Gems_01")->GetParts().BuyButtonText->ID(), 20700012);
        return;
    }
    auto* popup = Top<GuiGenericPopup>();
    ASSERT_NE(popup, nullptr) << Describe();
    EXPECT_EQ(popup->GetParts().Caption->Text(), "Purchase failed");
    EXPECT_EQ(popup->GetParts().Text->Text(), "The purchase could not be completed. Nothing was charged.");
    ASSERT_NE(IAPManager::Instance(), nullptr);
    // A purchase still marked as pending would stand in the way of the next one, so a failure must
    // clear the mark too.
    EXPECT_FALSE(IAPManager::Instance()->Pending()) << "the next purchase may ask";
}

// The mode becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores; a mode with a hyphen would need another naming function.
INSTANTIATE_TEST_SUITE_P(Modes, ShopStoreFailureTest, testing::Values("decline", "fail", "unavailable"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ShopGameTest, WithoutTheStoreTheRealMoneyButtonsAreDisabled)
{
    Play({.RegistrationFails = true});
    ASSERT_FALSE(IAPManager::IsAvailable());
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(15);
    ASSERT_NE(Shop(), nullptr);
    const Engine::PixelImage image = Draw("shop-store-failed");
    // The two counts belong together: little bright green alone would also be true of an empty
    // picture, and the pale green shows that the buttons are drawn, but disabled.
    EXPECT_LT(Count(image, 20, 200, 520, 640, GREEN_BUTTON), 400) << "no pack can be bought";
    EXPECT_GT(Count(image, 20, 200, 520, 640, 0xb5d6a7, 20), 3000) << "the packs' pale buttons";
    EXPECT_FALSE(Item("IAP.Gems_01")->GetParts().BuyButton->Interactable());
    EXPECT_EQ(Item("IAP.Gems_01")->GetParts().BuyButtonText->ID(), 20700012);
}

TEST_F(ShopGameTest, VipAndAdRemovalLastOverARestart)
{
    Play();
    // Both offers run before the shop is opened, so that it has them to show.
    StartOffer("IAP.VIP");
    StartOffer("IAP.RemoveAds");
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(10);
    Shop()->ScrollToCategory(IAPSettings::ECategory::RemoveAds);
    // The list springs back from beyond its end before the taps.
    Frames(45);
    // The list is not scrolled between the two purchases, so both buttons must be in view from the
    // same position. The done popup is closed each time because it would cover the next button.
    for (const char* id : {"IAP.RemoveAds", "IAP.VIP"})
    {
        TapBuy(id);
        Frames(10);
        ASSERT_NE(Top<GuiPurchaseDonePopup>(), nullptr)
            << id << " removed " << Data().AdsRemoved() << " pending " << IAPManager::Instance()->Pending()
            << " top " << (Main().Top() ? Main().Top()->GetGameObject().Name() : "") << " bought "
            << Data().Shop().GetPurchasesCount(id);
        ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiPurchaseDonePopup")) << Describe();
        Frames(5);
    }
    // Checked before quitting, so that a failure after the restart points to saving or loading and
    // not to the purchase.
    ASSERT_TRUE(Data().IsVIP());
    ASSERT_TRUE(Data().AdsRemoved());
    Quit();
    Restart();
    Online();
    Play();
    EXPECT_TRUE(Data().IsVIP());
    EXPECT_TRUE(Data().AdsRemoved());
}

TEST_F(ShopGameTest, ADocksFinishNowShortOfGemsIsPaidOnceThePackIsBoughtFromTheOffer)
{
    // The second dock clears its debris for half a minute more; the player has no gems.
    WriteFirstTownSave(
        [this](DataTown& town, UserData&)
        {
            town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
            town.Port.m_Docks[0]->Level = 60;
            town.Port.m_Docks[1]->Status = DockStatus::CLEARING_DEBRIS;
            // The clearing must still be running when the offer is up, so the steps before it have
            // to fit into these 30 seconds of game time.
            town.Port.m_Docks[1]->DebrisClearTimeEnd = Now.AddSeconds(30.0);
        });
    Play();
    SetGems(0);
    Town& town = *Ostrel::Game::Game::Instance()->ActiveTown();
    ::SimDock& dock = *town.SimPort()->Docks().at(1);
    ASSERT_EQ(dock.Status(), DockStatus::CLEARING_DEBRIS);
    // The price is read before the tap and used again for the final balance. It must be above zero
    // with no gems in hand, otherwise the tap would not lead to the offer.
    const Currency cost = dock.FinishDebrisClearCost();
    ASSERT_EQ(cost.Type(), E_Currency::Hard);
    ASSERT_GT(cost.Amount(), LargeNumber(0));
    ASSERT_EQ(Gems(), 0);
    SceneUI::DockUI* panel = nullptr;
    // The list of panels may hold empty entries, and the right panel is the one that shows this
    // very dock.
    for (DockPanel* shown : town.Port()->DockUI())
    {
        if (shown != nullptr && shown->Dock() == &dock)
            panel = dynamic_cast<SceneUI::DockUI*>(shown);
    }
    ASSERT_NE(panel, nullptr);
    const Engine::GameObject& finish = panel->m_ClearDebrisProgress->Btn->GetGameObject();
    ASSERT_TRUE(ScrollTo(finish.Name(), 20, "Clearing")) << Describe();
    bool tapped = false;
    // The button is compared by object, since another dock's panel may have one of the same name.
    // The flag keeps it to a single tap.
    for (const Shown& button : ShownButtons())
    {
        if (button.Object == &finish && !tapped)
        {
            Tap(button.At);
            tapped = true;
        }
    }
    ASSERT_TRUE(tapped) << "the finish-now button is not shown: " << Describe();
    Frames(10);
    ASSERT_NE(Top<GuiNotEnoughPopup>(), nullptr) << Describe();
    // Unlike in the tests above, the player has not opened the shop here; the offer itself brings
    // it up.
    ASSERT_NE(Shop(), nullptr) << "the shop opens under the offer";
    ASSERT_NE(Shop()->FirstSufficientGemPack(), nullptr);
    EXPECT_EQ(Shop()->FirstSufficientGemPack()->Settings()->ID.ToString(), "IAP.Gems_01");
    EXPECT_EQ(dock.Status(), DockStatus::CLEARING_DEBRIS) << "nothing finished while offered";

    ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiNotEnoughPopup")) << Describe();
    Frames(10);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.Gems_01"), 1);
    // The spend may ask for a confirmation or go through directly; the checks below hold in both
    // cases.
    if (Top<SpendGemConfirmPopup>() != nullptr)
    {
        ASSERT_TRUE(TapShown("Confirm")) << Describe();
    }
    for (int32_t i = 0; i < 120 && dock.Status() == DockStatus::CLEARING_DEBRIS; ++i)
        Frame();
    EXPECT_NE(dock.Status(), DockStatus::CLEARING_DEBRIS) << "the clearing finished";
    // The status alone could also change because the time ran out. The balance shows that the
    // finish was paid for, and only once.
    EXPECT_EQ(Gems(), 80 - static_cast<int64_t>(cost.Amount().ToDouble())) << "the pack, less the finish";
    EXPECT_TRUE(m_Store->Unconsumed().empty());
}

TEST_F(ShopGameTest, APurchaseKilledBetweenItsGrantAndTheConsumeIsGrantedOnceAtTheNextStart)
{
    // The handler does nothing, so the forced crash returns and the test process lives on to start
    // the game again.
    Engine::ForcedCrash::SetHandler([] {});
    Play({.CrashBeforeConsume = true});
    const int64_t start = Gems();
    ASSERT_TRUE(TapShown("Hard Cash")) << Describe();
    Frames(10);
    TapBuy("IAP.Gems_01");
    Frames(10);
    ASSERT_EQ(Gems(), start + 80);
    // A new store object is asked here and not m_Store: it sees the purchase because the record
    // outlives the object, as it must for the next start to find it.
    ASSERT_EQ(Engine::LocalStore().Unconsumed().size(), 1u);
    // Killed: no quit, no further save.
    Restart();
    Online();
    Play();
    // The start finds the purchase unconsumed although its gems are already saved. It must add
    // nothing, so the balance stays at 80 more and not 160, and only the consume is made up for.
    EXPECT_EQ(Gems(), start + 80);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.Gems_01"), 1);
    EXPECT_TRUE(Engine::LocalStore().Unconsumed().empty());
}

} // namespace
} // namespace GameTests
