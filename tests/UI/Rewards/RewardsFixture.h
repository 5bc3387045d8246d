/*
 * Builds the main GUI with three counter boxes for the flyovers to aim at, connects it to a test
 * host and drives it every frame. The player's balances go into GameServices and the faked reward
 * services onto the host, while the fixture keeps shared pointers to both, so a test can change an
 * answer and read what was recorded. SetUp connects services, host and GUI before GameInit and
 * GameStart run. The fake artifact gives gift screens an item of a chosen rank without a player
 * inventory.
 */
#pragma once

#include "../UiFixture.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/UserBalances.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/Rewards/GuiRewardBuilders.h"
#include "UI/GuiGame/Rewards/GuiRewardServices.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Transform.h"
#include "support/TestScreenHost.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UiTests
{

using namespace Ostrel::Game;

// An artifact of the shipped settings at a rank, with no booster unless one is given.
class FakeArtifact final : public IArtifact
{
public:
    // The settings are looked up by ID, so GameSettings must be loaded before an artifact is made.
    FakeArtifact(const char* id, int32_t rank) : m_ID(id), m_Rank(rank)
    {
        m_Settings = GameSettings::Instance()->Artifacts->Get(m_ID);
    }

    const ArtifactSettings* Settings() const override { return m_Settings; }
    const Ostrel::Shared::SettingsID& SettingsID() const override { return m_ID; }
    int32_t Rank() const override { return m_Rank; }
    ::Booster* Booster() const override { return m_Booster.get(); }
    // A negative rank matches any rank: an artifact of rank 1 matches -1 and 1, but not 0.
    // Settings are compared by address.
    bool IsSameTypeAndRank(const ArtifactSettings* settings, int32_t rank) const override
    {
        return settings == m_Settings && (rank < 0 || rank == m_Rank);
    }
    // The fakes share this ID, so tests tell them apart by pointer.
    int32_t ID() const override { return 0; }
    int32_t Count() const override { return m_Count; }
    // The count stops at zero: 1 with -3 added gives 0, not -2.
    void AddCount(int32_t count) override { m_Count = std::max(0, m_Count + count); }
    // Stays false even after RegisterNewArtifact, which only records the pointer.
    bool IsRegistered() const override { return false; }
    bool IsAssigned() const override { return false; }

    int32_t m_Count = 1;

    // Owned here; Booster() lends a plain pointer, which is null until a test sets one.
    std::unique_ptr<::Booster> m_Booster;

private:
    Ostrel::Shared::SettingsID m_ID;
    const ArtifactSettings* m_Settings = nullptr;
    int32_t m_Rank;
};

// Services whose answers the test sets, recording what the screens asked.
class FakeRewardServices final : public IGuiRewardServices
{
public:
    int32_t PlayerStars() const override { return Stars; }
    // The call is recorded whatever the answer, and paying once does not turn PayWelcome off. A
    // test that expects a single claim therefore checks the screen's own guard against a second
    // press.
    bool ClaimWelcomeReward(const Ostrel::Shared::SettingsID& townID) override
    {
        WelcomeClaims.push_back(townID.ToString());
        return PayWelcome;
    }
    // Only the address is kept, so the artifact must live as long as the list is read through.
    void RegisterNewArtifact(IArtifact& artifact) override { Registered.push_back(&artifact); }
    void OnPrestigeChanged(int64_t prestige, int32_t textId) override
    {
        Prestige.emplace_back(prestige, textId);
    }

    int32_t Stars = 0;
    bool PayWelcome = true;
    std::vector<std::string> WelcomeClaims;
    std::vector<IArtifact*> Registered;
    std::vector<std::pair<int64_t, int32_t>> Prestige;
};

// The main GUI with the reward and unlock screens, driven every frame, the player's balances in a
// plain record and the screens' services faked.
class RewardsFixture : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The same balance object is shared with the game, so a SetBalance in a test is seen by an
        // open screen.
        GameServices::SetUser(m_User);
        m_Counters = MakeCanvas("Counters");
        // The boxes sit 200 units apart in one row, giving each currency its own place to fly to.
        GuiFlyoverTargets targets;
        targets.Coins =
            &Box("Coins", m_Counters->GetTransform(), {-200.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        targets.Gems =
            &Box("Gems", m_Counters->GetTransform(), {0.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        targets.Coal =
            &Box("Coal", m_Counters->GetTransform(), {200.0f, 440.0f}, {40.0f, 40.0f})->GetTransform();
        m_Main = GuiScreenBuilders::BuildMainGui(targets);
        m_Host->RewardServices = m_Services;
        m_Main->SetHost(m_Host);
        m_Main->GameInit();
        m_Main->GameStart();
        // The driver is added after GameStart, so it cannot update the GUI before that has
        // started.
        m_Main->GetGameObject().AddComponent<ManagerDriver>(m_Main);
        Frame();
    }

    // The back key in the next frame (a tutorial director exists, without a fade).
    void PressBack()
    {
        GuiServices::SetTutorialFadeQuery([] { return false; });
        Engine::Application::PressBackKey();
        Frame();
    }

    static Currency Coins(double amount) { return Currency::Soft(LargeNumber(amount)); }
    static Currency Gems(double amount) { return Currency::Hard(LargeNumber(amount)); }
    static Currency CoalOf(double amount) { return Currency::Coal(LargeNumber(amount)); }

    // The texts are created while the booster is still held here, then ownership moves into the
    // reward.
    static std::unique_ptr<RewardBooster> MakeBooster(int32_t count)
    {
        const BoosterSettings* settings =
            GameSettings::Instance()->Boosters->Get(Ostrel::Shared::SettingsID("Booster.Global_2x_1h"));
        auto booster = std::make_unique<::Booster>(*settings);
        booster->CreateTexts();
        return std::make_unique<RewardBooster>(std::move(booster), count);
    }

    static bool Visible(const Ostrel::Shared::LocalizedText* text)
    {
        return text != nullptr && text->GetGameObject().ActiveInHierarchy();
    }

    // Counts the flyovers out right now, not all that were ever started. A kind without a pool
    // counts as 0.
    int32_t FlyoversOut(GuiFlyovers::EType type) const
    {
        auto* pool = m_Main->Flyovers()->Pool(type);
        return pool != nullptr ? pool->HandedOutCount() : 0;
    }

    std::shared_ptr<UserBalances> m_User = std::make_shared<UserBalances>();
    std::shared_ptr<FakeRewardServices> m_Services = std::make_shared<FakeRewardServices>();
    std::shared_ptr<UiTests::TestScreenHost> m_Host = std::make_shared<UiTests::TestScreenHost>();
    Engine::GameObject* m_Counters = nullptr;
    GuiGameMain* m_Main = nullptr;
};

} // namespace UiTests
