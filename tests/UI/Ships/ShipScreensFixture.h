/*
 * Gives the ship screen tests a running main GUI, a rich player and a dock, with scripted answers
 * from the services around them. SetUp puts the fixture's own player, storage, purchases and
 * statistics behind the game's global services, so what a screen charges or stores can be read
 * back from these members. MakeDock has to run before a screen is shown, because it creates Dock
 * and Visual. After a press the outcome is found in Record, Storage, the currency amounts and the
 * records of the scripted services.
 */
#pragma once

#include "../UiFixture.h"

#include "Simulation/Data/DataDock.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiShipScreenBuilders.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStorage.h"
#include "engine/Core/Random.h"
#include "support/TestScreenHost.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UiTests
{

// The player as the ship screens see it, with the shop, the gift popup and the ads scripted.
class TestShipServices final : public Ostrel::Game::PlayerShipScreenServices
{
public:
    using PlayerShipScreenServices::PlayerShipScreenServices;

    bool IsVIP() const override { return Vip; }
    std::vector<Ostrel::Shared::SettingsID> ShipsInDiscount() const override { return InShop; }
    void OpenLimitedOfferShop(Ostrel::Game::GuiGame&) override { ++ShopOpened; }
    // The claim's mark, with what SeenAtClaim read at that moment.
    void MarkExclusiveShipGiftClaimed() override { Claims.push_back(SeenAtClaim()); }
    bool IsRewardedVideoAvailable() const override { return AdReady; }
    bool IsRewardedVideoReady() const override { return AdReady; }
    void ShowRewardedVideo(Ostrel::Game::EAdsPlacement placement,
                           std::function<void(bool)> onFinished) override
    {
        Placements.push_back(placement);
        PendingAd = std::move(onFinished);
    }
    // Answers the ad that is showing.
    void FinishAd(bool rewarded)
    {
        // The member is emptied before the callback runs, so an ad that the callback starts is not
        // wiped out afterwards. The explicit clear is needed because a moved-from std::function
        // may still hold something.
        auto answer = std::move(PendingAd);
        PendingAd = {};
        ASSERT_TRUE(answer);
        answer(rewarded);
    }

    bool Vip = false;
    bool AdReady = true;
    int32_t ShopOpened = 0;
    std::vector<int32_t> Claims;
    // Has a default because calling an empty std::function throws, and a test may reach the claim
    // without setting it.
    std::function<int32_t()> SeenAtClaim = [] { return 0; };
    std::vector<Ostrel::Shared::SettingsID> InShop;
    std::vector<Ostrel::Game::EAdsPlacement> Placements;
    std::function<void(bool)> PendingAd;
};

// The main GUI with the two ship screens, a player with coins and gems, scripted purchases, and
// one dock (index DockIndex) over its own record, as the shipped settings describe ships.
class ShipScreensFixture : public UiFixture
{
protected:
    // Base of the dock ids: MakeDock adds index + 1, so dock 0 gets 4097.
    static constexpr int32_t TOWN_ID = 4096;

    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_NE(Ostrel::Game::GameSettings::Instance(), nullptr);
        Engine::Random::InitState(11);
        Ostrel::Game::ShipBuilder::InstallStorage(&Storage);
        // This shared pointer shares ownership with an empty one, so it points at Player without
        // ever deleting it; Player is a member of the fixture.
        Ostrel::Game::GameServices::SetUser(
            std::shared_ptr<Ostrel::Game::IUserData>(std::shared_ptr<void>(), &Player));
        Ostrel::Game::GameServices::SetPurchases(Purchases);
        Ostrel::Game::GameServices::SetActiveTownStatistics(&Stats);
        Player.AddCurrency(Ostrel::Game::Currency::Soft(LargeNumber(1000000.0)), "");
        Player.AddCurrency(Ostrel::Game::Currency::Hard(LargeNumber(1000.0)), "");

        Main = Ostrel::Game::GuiScreenBuilders::BuildMainGui({});
        Host->ShipServices = Services;
        Main->SetHost(Host);
        Main->GameInit();
        Main->GameStart();
        // Frame() only runs the engine. This component passes each frame's time on to Main,
        // without which RunFor would not update the GUI.
        Main->GetGameObject().AddComponent<ManagerDriver>(Main);
    }

    void TearDown() override
    {
        Dock.reset();
        // The installed pointer is to a member of this fixture, so it is withdrawn before the
        // fixture goes away.
        Ostrel::Game::ShipBuilder::InstallStorage(nullptr);
        UiFixture::TearDown();
    }

    // The dock, waiting for its first ship or (active) with the given ship.
    void MakeDock(int32_t index, const char* ship = nullptr)
    {
        auto setup = std::make_shared<ProductionSetup>();
        setup->InitValues->ValuePerSec = LargeNumber(5.0);
        setup->InitValues->LoadTime = 10.0;
        setup->InitValues->TravelTime = 4.0;
        setup->InitValues->UnloadTime = 2.0;
        setup->InitValues->Workers = 3;
        setup->InitValues->Cost = Ostrel::Game::Currency::Soft(LargeNumber(10));
        static const std::vector<UpgradeProgress> flat = {UpgradeProgress{1, 1.0, 1.0}};
        setup->UpgradeProgress = flat;
        Setup = setup;
        Record = Ostrel::Game::DataDock();
        Record.Statistics = &Stats;
        Record.Status = ship != nullptr ? DockStatus::ACTIVE : DockStatus::WAITING_FOR_SHIP_ACTIVATION;
        if (ship != nullptr)
        {
            Record.Ship.ID = Ostrel::Shared::SettingsID(ship);
            Record.Ship.UID = 1;
            Record.Ship.NameID = Kind(ship).DefaultName;
        }
        Dock = std::make_unique<SimDock>(nullptr, Setup, TOWN_ID + index + 1, Record,
                                         Ostrel::Game::E_Currency::Soft, 10, 2, false);
        // The index decides which group of ships a new dock is offered, so it is set before the
        // dock starts.
        Dock->SetUnitIndex(index);
        Dock->GameInit();
        Dock->GameStart();
        Visual = std::make_unique<Ostrel::Game::DockShipRecord>(
            *Dock, Ostrel::Shared::SettingsID("Ship.101_Tiny_Sloop"), std::function<void()>(),
            Services.get());
    }

    // Hands out the settings entry itself, so a test that writes to it, for example a BuyCost of
    // 0, changes what a screen opened later offers.
    static ShipSettings& Kind(const char* id)
    {
        ShipSettings* kind =
            Ostrel::Game::GameSettings::Instance()->Ships->Get(Ostrel::Shared::SettingsID(id));
        EXPECT_NE(kind, nullptr) << id;
        return *kind;
    }
    static Ostrel::Game::GameUnlocks& Unlocks() { return Ostrel::Game::GameServices::Unlocks(); }
    static Ostrel::Game::GameBlackBoard& BlackBoard() { return Ostrel::Game::GameServices::BlackBoard(); }
    static Ostrel::Game::GenericSettings& Generic()
    {
        return *Ostrel::Game::GameSettings::Instance()->Generic;
    }

    LargeNumber Coins() const { return Player.SoftCurrency().Amount(); }
    LargeNumber Gems() const { return Player.HardCurrency().Amount(); }

    // Lets the dead time after an activation run out.
    void Settle() { RunFor(0.6); }

    // Player and Storage stand before Services because members are initialised in the order of
    // declaration and Services is built from both.
    Ostrel::Game::UserData Player;
    Ostrel::Game::UserStorage Storage;
    ::Statistics Stats;
    std::shared_ptr<Ostrel::Game::ScriptedPurchaseServices> Purchases =
        std::make_shared<Ostrel::Game::ScriptedPurchaseServices>();
    std::shared_ptr<TestShipServices> Services = std::make_shared<TestShipServices>(Player, Storage);
    std::shared_ptr<TestScreenHost> Host = std::make_shared<TestScreenHost>();
    Ostrel::Game::GuiGameMain* Main = nullptr;
    std::shared_ptr<const ProductionSetup> Setup;
    // The dock works on this record, so tests read here which ship it ended up with.
    Ostrel::Game::DataDock Record;
    std::unique_ptr<SimDock> Dock;
    std::unique_ptr<Ostrel::Game::DockShipRecord> Visual;
};

} // namespace UiTests
