#pragma once

// The shop over the main GUI and a player (FeaturesFixture): the catalogue made as the root makes
// it, over the local store in the options a test chooses, the shop's screens installed, the spend
// flow answered by the shop, the store's records in a fresh data folder.

#include "../ScreensFixture.h"

#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/IAPManager.h"
#include "Features/Shop/ShopPart.h"
#include "Features/Shop/ShopPopups.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/GuiServices.h"
#include "Utils/GameOptions.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/ForcedCrash.h"
#include "engine/Platform/LocalStore.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace FeaturesTests
{

class ShopFixture : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Ostrel::Game::GameOptions::GemConfirm = true;
        Ostrel::Game::ShopPart::Install(Main, *Player);
        Ostrel::Game::GameServices::SetPurchases(Ostrel::Game::ShopPart::MakePurchaseServices());
        // As the root: no tutorial fade, so the back key reaches the screens.
        Ostrel::Game::GuiServices::SetTutorialFadeQuery([] { return false; });
        SetGems(0);
        // No league screens over the shop.
        Ostrel::Game::GameServices::Unlocks().SetLeaderboardUnlocked(false);
    }
    void TearDown() override
    {
        Ostrel::Game::ShopPart::Uninstall(Main);
        Manager.reset();
        Ostrel::Game::GameOptions::GemConfirm = true;
        FeaturesFixture::TearDown();
    }

    // A new local store (as at a start of the game) and a catalogue over it, started.
    void StartStore(const Engine::LocalStore::Options& options = {})
    {
        Manager.reset();
        Store = std::make_shared<Engine::LocalStore>(options);
        Engine::StoreService::Install(Store);
        Manager = std::make_unique<Ostrel::Game::IAPManager>();
        Ostrel::Game::ShopPart::Install(Main, *Player);
        Manager->Initialize();
        Frames(options.DelayFrames + 1);
    }
    // Online, the main GUI started, the store ready.
    void StartShop(const Engine::LocalStore::Options& options = {})
    {
        GoOnline();
        StartGame();
        StartStore(options);
        ASSERT_TRUE(Ostrel::Game::IAPManager::IsAvailable());
    }

    Ostrel::Game::GuiIAPShopScreen& OpenShop()
    {
        auto* shop = Main->OpenScreen<Ostrel::Game::GuiIAPShopScreen>(true);
        EXPECT_NE(shop, nullptr);
        Frames(2);
        return *shop;
    }
    // The shown widget of the product, or nullptr.
    static Ostrel::Game::GuiShopItem* Item(Ostrel::Game::GuiIAPShopScreen& shop, std::string_view id)
    {
        for (IAPSettings::ECategory category : Ostrel::Game::ShopRules::CATEGORIES)
        {
            for (Ostrel::Game::GuiShopItem* item : shop.ShopItems(category))
            {
                if (item->Settings()->ID.ToString() == id)
                    return item;
            }
        }
        return nullptr;
    }
    static IAPSettings& Product(std::string_view id)
    {
        return *Ostrel::Game::GameSettings::Instance()->IAP->Get(Ostrel::Shared::SettingsID(std::string(id)));
    }
    // Whether a screen of that class is open (anywhere in the stack).
    template <class Screen>
    bool IsOpen() const
    {
        for (Ostrel::Game::GuiScreen* screen : Main->Stack())
        {
            if (dynamic_cast<Screen*>(screen) != nullptr)
                return true;
        }
        return false;
    }
    int64_t Gems() const { return static_cast<int64_t>(Data().HardCurrency().Amount().ToDouble()); }
    void SetGems(double gems)
    {
        Data().RemoveCurrency(Data().HardCurrency(), "Test");
        Data().AddCurrency(Ostrel::Game::Currency::Hard(LargeNumber(gems)), "Test");
    }
    int32_t Bought(std::string_view id) const { return Data().Shop().GetPurchasesCount(id); }

    TestSupport::TempDir m_Dir;
    std::shared_ptr<Engine::LocalStore> Store;
    std::unique_ptr<Ostrel::Game::IAPManager> Manager;
};

} // namespace FeaturesTests
