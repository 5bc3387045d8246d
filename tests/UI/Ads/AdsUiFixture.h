#pragma once

#include "../UiFixture.h"

#include "Plugins/Ads/AdsManager.h"
#include "Plugins/Mail/MailClient.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Platform/AdsService.h"
#include "engine/Platform/LocalAds.h"

#include <chrono>
#include <memory>

namespace UiTests
{

// The player and the counters as the game root's ads host gives them; the same player is the
// economy's (rewards are paid to it).
class TestAdsHost final : public Ostrel::Game::IAdsHost
{
public:
    Ostrel::Game::UserData* Player() override { return player.get(); }
    ::Statistics* ActiveTownStatistics() override { return &town; }
    ::Statistics* GlobalStatistics() override { return &global; }
    void SavePlayer() override { ++saves; }

    std::shared_ptr<Ostrel::Game::UserData> player = std::make_shared<Ostrel::Game::UserData>();
    ::Statistics global;
    ::Statistics town{&global};
    int32_t saves = 0;
};

// The UI fixture with the ads manager on the local ads (options per test), a loaded player, and
// mails, ads and the widgets' seams reset around each test.
class AdsUiFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetAds();
        Ostrel::Game::AdsManager::SetHost(m_Host);
        Ostrel::Game::GameServices::SetUser(m_Host->player);
        Ostrel::Plugin::MailClient::Configure({});
    }

    void TearDown() override
    {
        EXPECT_TRUE(Ostrel::Plugin::MailClient::WaitForMails(std::chrono::seconds(20)));
        ResetAds();
        UiFixture::TearDown();
    }

    static void ResetAds()
    {
        Ostrel::Game::AdsManager::Reset();
        Ostrel::Plugin::MailClient::Reset();
        Ostrel::Game::GuiAdsServices::Reset();
        Engine::AdsService::Reset();
    }

    // The local ads with these options, and the ads manager started on them.
    std::shared_ptr<Engine::LocalAds> StartAds(const Engine::LocalAds::Options& options)
    {
        auto ads = std::make_shared<Engine::LocalAds>(options);
        Engine::AdsService::Install(ads);
        Ostrel::Game::AdsManager::Initialize();
        return ads;
    }

    static Ostrel::Game::GenericSettings& Generic()
    {
        return *Ostrel::Game::GameSettings::Instance()->Generic;
    }

    // The text a label shows now.
    static std::string Shown(const Ostrel::Shared::LocalizedText* text) { return text ? text->Text() : "?"; }
    static std::string Localized(int32_t id) { return Ostrel::Shared::TextDatabase::Localize(id); }

    std::shared_ptr<TestAdsHost> m_Host = std::make_shared<TestAdsHost>();
};

} // namespace UiTests
