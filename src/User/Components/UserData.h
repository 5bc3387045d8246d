#pragma once

#include "Shared/DateTime.h"
#include "Shared/OrderedMap.h"
#include "Shared/VersionInfo.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/IUserComponent.h"
#include "User/Components/UserShopData.h"
#include "engine/Core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

class UserStatistics;

// The player's profile, stored as "User.Data.json": the three balances, the prestige total with its
// rank ladder, the day counter, the stars and the piggy bank, the profile texts, a few sticky
// one-time flags, ad removal, the VIP end date and the shop records. Every earning and spending of
// game currency passes through AddCurrency and RemoveCurrency, which feed the analytics and the
// active town's statistics (GameServices). Nothing here asks for a save: the balances reach the
// file with the next save pass. The game root installs it as the economy's player data
// (GameServices::SetUser). Main thread only.
class UserData final : public IUserComponent, public IUserData
{
public:
    static constexpr std::string_view FILE_NAME = "User.Data.json";
    static constexpr std::string_view PLAYER_DEFAULT_NAME = "Seaman";
    // The most rank steps one AddPrestige takes; the rest waits for the next call.
    static constexpr int32_t MAX_RANK_STEPS_PER_CALL = 99;

    // The simulations of the towns that are available, for the rank-up reward.
    using AvailableTowns = std::function<std::vector<const ::SimPort*>()>;

    // A new player: the initial balances of the generic settings, "Seaman", created in this build.
    UserData();
    ~UserData() override;
    UserData(UserData&&) noexcept;
    UserData& operator=(UserData&&) noexcept;

    std::string_view FileName() const override { return FILE_NAME; }
    // The initial balances and "Seaman", then the document on top (keys present overwrite); the
    // older purchase counts move into the shop records, the cloud's country code is taken, the
    // derived shop values are recomputed. A damaged document raises its error.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // Once per start, after the load: initial balances for a player without prestige, the older
    // rank converted once, the rank bounds, the piggy bank and the day change (play days, today's
    // prestige). The global gameplay time of statistics seeds the play days of an older save.
    void Initialize(const UserStatistics& statistics);

    bool HasEnough(const Currency& cost) const override;
    void AddCurrency(const Currency& amount, std::string_view source) override;
    void AddProducedSoftCurrency(const LargeNumber& amount, std::string_view source);
    // A removal beyond the balance is logged as an error (callers check HasEnough first) and still
    // made: the balance may go below zero.
    void RemoveCurrency(const Currency& cost, std::string_view target) override;

    int64_t AddPrestige(int64_t value, std::string_view source) override;
    int64_t PlayerPrestige() const override { return m_Prestige; }
    // The taken rank becomes the ready rank; the ranks gained (0 when none).
    int32_t PrestigeRankUp();
    // Progress from the ready rank's start to the next rank, at most 1.
    double PrestigeRankProgress01() const;

    // The prestige at which rank begins (the generic settings' ladder).
    static int64_t GetNextRankPrestige(int32_t rank);
    static int64_t GetAdditionalPrestigeRankValue(int32_t level, int64_t increment, int32_t levelLimit);
    // The largest boosterless production per second over the available towns; 0 without one.
    static LargeNumber GetTotalProductionPerSecNoBoosters();
    // Coins worth ranks x the reward seconds of that production.
    static Currency GetPrestigeRankupReward(int32_t ranks);
    // Installs the towns for GetTotalProductionPerSecNoBoosters (empty: none).
    static void SetAvailableTowns(AvailableTowns towns);

    // Counts one star collection in the active town and adds n stars; reaching the piggy-bank
    // threshold with this call clears the piggy rewards.
    void AddStars(int32_t n);
    // -1 below the threshold; else the next piggy-bank level, whose threshold moves up.
    int32_t BreakPiggyBank();
    void InitPiggyBank();
    // The current piggy-bank row's rewards, made on first use.
    const std::vector<std::unique_ptr<GeneralReward>>& PiggyBankRewards();

    // VIP runs until a moment later than now (local).
    bool IsVIP() const;
    // Adds the VIP pass's duration, from now when VIP has run out, else to its end.
    void ExtendVIPStatus();
    void RemoveAds() { m_AdsRemoved = true; }

    const Currency& SoftCurrency() const { return m_SoftCurrency; }
    const Currency& HardCurrency() const { return m_HardCurrency; }
    const Currency& CoalCurrency() const { return m_CoalCurrency; }
    int64_t TodaysPrestige() const { return m_PrestigeToday; }
    int32_t PrestigeRank() const { return m_PlayerPrestigeRank; }
    int32_t PrestigeRankReady() const { return m_PlayerPrestigeRankReady; }
    int64_t PrevRankPrestige() const { return m_PrevRankPrestige; }
    int64_t NextRankPrestige() const { return m_NextRankPrestige; }
    int32_t PlayerRank() const { return m_PlayerRank; }
    const Shared::DateTime& Today() const { return m_Today; }
    int32_t PlayDays() const { return m_PlayDays; }
    int32_t Stars() const { return m_Stars; }
    int32_t PiggyBankLevel() const { return m_PiggyBankLevel; }
    int32_t PiggyBankMaxStars() const { return m_MaxPiggyStars; }
    bool AdsRemoved() const { return m_AdsRemoved; }
    const Shared::DateTime& VIPEndDate() const { return m_VIPEndDate; }
    const std::string& CountryCode() const { return m_CountryCode; }
    UserShopData& Shop() { return m_ShopData; }
    const UserShopData& Shop() const { return m_ShopData; }
    const std::string& Nickname() const { return m_Nickname; }
    void SetNickname(std::string nickname) { m_Nickname = std::move(nickname); }
    const Shared::VersionInfo& CreatedInVersion() const { return m_CreatedInVersion; }
    void SetCreatedInVersion(Shared::VersionInfo version) { m_CreatedInVersion = version; }
    // Sticky flags: once true they stay true.
    bool RateMeFinished() const { return m_RateMeFinished; }
    void SetRateMeFinished(bool value) { m_RateMeFinished = m_RateMeFinished || value; }
    bool RateMeRewardClaimed() const { return m_RateMeRewardClaimed; }
    void SetRateMeRewardClaimed(bool value) { m_RateMeRewardClaimed = m_RateMeRewardClaimed || value; }
    bool FreeRepaintUsed() const { return m_FreeRepaintUsed; }
    void SetFreeRepaintUsed(bool value) { m_FreeRepaintUsed = m_FreeRepaintUsed || value; }

    // Raised with the new prestige total by every AddPrestige.
    Engine::Event<int64_t> OnPrestigeChange;

    static void DescribeType(Shared::Json::TypeBuilder<UserData>& t);

private:
    // The balance of a kind, or null for a kind without one.
    Currency* Balance(E_Currency kind);
    void SetInitialBalances();
    // NextRankPrestige and PrevRankPrestige of the ready rank.
    void UpdateRankBounds();
    // The generic settings' piggy-bank row of the level (the last row beyond the table), or null
    // when there are none.
    const GenericSettings::PiggyBank* PiggyBankRow() const;

    Currency m_SoftCurrency = Currency::Soft(LargeNumber::ZERO);
    Currency m_HardCurrency = Currency::Hard(LargeNumber::ZERO);
    Currency m_CoalCurrency = Currency::Coal(LargeNumber::ZERO);
    int32_t m_PlayerRank = 0;
    int64_t m_Prestige = 0;
    int32_t m_PlayerPrestigeRank = 1;
    int32_t m_PlayerPrestigeRankReady = 1;
    Shared::DateTime m_Today;
    int32_t m_PlayDays = 0;
    int64_t m_PrestigeToday = 0;
    int32_t m_Stars = 0;
    int32_t m_PiggyBankLevel = 0;
    int32_t m_MaxPiggyStars = 0;
    std::string m_Nickname{PLAYER_DEFAULT_NAME};
    std::string m_CountryCode;
    bool m_RateMeFinished = false;
    bool m_RateMeRewardClaimed = false;
    bool m_FreeRepaintUsed = false;
    Shared::VersionInfo m_CreatedInVersion;
    bool m_AdsRemoved = false;
    Shared::DateTime m_VIPEndDate;
    UserShopData m_ShopData;
    Shared::OrderedMap<std::string, int32_t> m_ItemsBought;

    // Not saved.
    int64_t m_PrevRankPrestige = 0;
    int64_t m_NextRankPrestige = 1;
    std::vector<std::unique_ptr<GeneralReward>> m_PiggyRewards;
};

} // namespace Ostrel::Game
